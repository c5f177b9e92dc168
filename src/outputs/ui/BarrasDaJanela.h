#pragma once
#include "model/RegistrosProjeto.h"

#include <QStringList>

#include <vector>

class JanelaResultados;
class QComboBox;

// The bars a results window shows: the engineer's choice of a position's gauge, count and spacing in any results
// window, a record's bars chosen again in a new window, and what the window says of bars it cannot hand in.
namespace BarrasDaJanela {

// The lists of row k, position p of the window answer the engineer: a gauge chosen brings its arrangement, a
// count or spacing typed is checked. Each action of the engineer on the bars of the window of the last calculation
// (a key, a gauge choice, a replay) is judged once, when it has filled every field it fills: the record of the last
// calculation takes what the window shows, the window says why its results cannot be handed in, and the outputs
// follow.
void Liga(JanelaResultados& janela, int k, int p, QComboBox* nb, QComboBox* fi, QComboBox* esp);

// The gauge chosen in the list of row k, position p: the count and the spacing of its arrangement, each checked
// and stored as if the engineer had typed it, even when the list already showed that text.
void BitolaClick(JanelaResultados& janela, int k, int p);

// The bars given (of each arrangement, those `qual` names) chosen as the engineer chooses them, as one action: the
// gauge as clicked, then count and spacing typed; an empty text leaves that list as it is. A gauge no list offers
// leaves its position as calculated; those positions come back as "tab, Armadura Nn: gauge".
QStringList Reproduz(JanelaResultados& janela, const std::vector<ArquivoProjeto::Arranjo>& arranjos,
    ArquivoProjeto::Armadura ArquivoProjeto::Arranjo::*qual);

// The window of the last calculation as its results allow: every count and spacing outside the limits in red, the
// lists of a position without bars greyed, and why the results cannot be handed in, position by position, with what
// the engineer can do; of a refused value, what Save does with it, as the save commands stand (`salvar`: on). The
// save commands call it whenever they change.
void Explica(JanelaResultados& janela, bool salvar);
// The same again, the save commands as the window last said them.
void Explica(JanelaResultados& janela);

} // namespace BarrasDaJanela
