#pragma once
#include "model/RegistrosProjeto.h"

#include <QByteArray>

#include <vector>

// The last calculation as one record: all it read (the concept, the geometry mode, the geometry and loads the
// project holds, the 19 settings in force) and the bars chosen for it. Every calculation replaces it; its bars
// are the project's only while the project still reads the same.
namespace UltimoCalculo {

// What a calculation would read now, as a digest.
QByteArray Entradas();

// A calculation starts on what the project holds now and replaces the record, with no results yet. The bars
// of the record replaced when it read the same: the new results show them.
std::vector<ArquivoProjeto::Arranjo> Inicia();
// The bars the results show for each position, after the calculation and after every choice of the engineer.
void DefineBarras(std::vector<ArquivoProjeto::Arranjo> barras);

// Whether the results of the last calculation are those of the project as it is now.
bool Vale();
// The bars of the last calculation while they are the project's; none otherwise.
std::vector<ArquivoProjeto::Arranjo> Barras();

// A new project, or a concept applied: nothing calculated.
void Esquece();

} // namespace UltimoCalculo
