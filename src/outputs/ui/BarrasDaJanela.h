#pragma once
#include "model/RegistrosProjeto.h"

#include <QStringList>

#include <vector>

class JanelaResultados;
class QComboBox;

// The bars a results window shows: the engineer's choice of a position's gauge, count and spacing in any results
// window, the bars each position shows, and a record's bars chosen again in a new window.
namespace BarrasDaJanela {

// The lists of row k, position p of the window answer the engineer: a gauge chosen brings its arrangement, and
// every change of a list is seen by the record of the last calculation while the window shows it.
void Liga(JanelaResultados& janela, int k, int p, QComboBox* nb, QComboBox* fi, QComboBox* esp);

// The gauge chosen in the list of row k, position p: the count and the spacing of its arrangement, each checked
// and stored as if the engineer had typed it, even when the list already showed that text.
void BitolaClick(JanelaResultados& janela, int k, int p);

// The bars each position shows (count, gauge in the file's form, spacing), as the arrangements' shown bars.
std::vector<ArquivoProjeto::Arranjo> Mostradas(const JanelaResultados& janela);

// The bars given (of each arrangement, those `qual` names) chosen as the engineer chooses them: the gauge as
// clicked, then count and spacing typed; an empty text leaves that list as it is. A gauge no list offers leaves
// its position as calculated; those positions come back as "tab, Armadura Nn: gauge".
QStringList Reproduz(JanelaResultados& janela, const std::vector<ArquivoProjeto::Arranjo>& arranjos,
    ArquivoProjeto::Armadura ArquivoProjeto::Arranjo::*qual);

// The window says why its results cannot be handed in when a position has no bars: a section that cannot carry
// its moment with the slab's thickness, or no gauge that gives a spacing inside the limits.
void MostraMotivos(JanelaResultados& janela);

} // namespace BarrasDaJanela
