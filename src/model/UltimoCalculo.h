#pragma once
#include "model/RegistrosProjeto.h"

#include <QByteArray>

#include <vector>

// The last calculation that showed its results, as one record: all it read (the concept, the geometry mode, the
// geometry and loads the project holds, the settings in force a calculation reads) and the bars chosen for it.
// Only a calculation that shows results replaces it; its bars are the project's only while the project still
// reads the same.
namespace UltimoCalculo {

// What a calculation would read now, as a digest.
QByteArray Entradas();

// A calculation on those inputs showed these bars: it is the last calculation from now on.
void Registra(QByteArray entradas, std::vector<ArquivoProjeto::Arranjo> barras);
// The bars the results show for each position, after every choice of the engineer.
void DefineBarras(std::vector<ArquivoProjeto::Arranjo> barras);

// Whether the results of the last calculation are those of a project that reads these inputs (now, by default).
bool Vale(const QByteArray& entradas = Entradas());
// The bars of the last calculation while they are those of a project that reads these inputs; none otherwise.
std::vector<ArquivoProjeto::Arranjo> Barras(const QByteArray& entradas = Entradas());

// A new project, or a concept applied: nothing calculated.
void Esquece();

} // namespace UltimoCalculo
