#pragma once
#include "model/RegistrosProjeto.h"

#include <QByteArray>
#include <QStringList>

#include <vector>

class JanelaResultados;
class QComboBox;

// The bars of the calculation shown: the engineer's choice of a position's gauge, count and spacing in any
// results window, and the last calculation's record of the choices made in the window that shows it.
namespace BarrasDoCalculo {

// The lists of row k, position p of the window answer the engineer: a gauge chosen brings its arrangement, and
// every choice goes into the record while the window shows the last calculation.
void Liga(JanelaResultados& janela, int k, int p, QComboBox* nb, QComboBox* fi, QComboBox* esp);

// The gauge chosen in the list of row k, position p: the count and the spacing of its arrangement, each checked
// and stored as if the engineer had typed it.
void BitolaClick(JanelaResultados& janela, int k, int p);

// The bars each position shows: count, gauge in the file's form, spacing.
std::vector<ArquivoProjeto::Arranjo> Barras(const JanelaResultados& janela);

// The bars given, chosen as the engineer chooses them: the gauge as clicked, then count and spacing typed; an
// empty text leaves that list as it is. A gauge no list offers leaves its position as calculated; those
// positions come back as "tab, Armadura Nn: gauge".
QStringList Escolhe(JanelaResultados& janela, const std::vector<ArquivoProjeto::Arranjo>& barras);

// The window shows the results of a calculation that read those inputs: it is the last calculation now.
void Registra(JanelaResultados& janela, const QByteArray& entradas);

// The window that shows the last calculation's results while they are the project's; none otherwise.
JanelaResultados* Mostrados();

// The results stop being the project's: their window closes, and the outputs stop with it.
void FechaResultados();

} // namespace BarrasDoCalculo
