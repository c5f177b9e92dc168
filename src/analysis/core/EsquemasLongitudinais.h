#pragma once
#include <QString>

class EtapasElemento;

// Reactions, kgf/m, of a strip of two parts (load q in kgf/m², length L in m) on its two supports:
// the whole load split so that each support takes the share of the other part's length. Both 0
// when the strip has no length.
void CalculaReacoesLancePatamar(double q1, double L1, double q2, double L2, double& R1, double& R2);

// Single flight simply supported at its two ends, spanning along its length: row 1.
int CalculaSemPatamarLongitudinal(EtapasElemento& etapas);
// Single flight and its landing as one strip between a lower and an upper beam: row 1.
int CalculaComPatamarLongitudinal(EtapasElemento& etapas);

// A flight and the landing as one strip between a lower and an upper beam: row k from flight k.
struct LancePatamar {
    int k;
    float LP; // landing part of the strip, m; the bar lengths take flight k's own
    int principalDistribuicao; // the area the distribution steel follows (1 or 2)
    const char* formatoPositivo; // how the positive moment is read back for area 1
    QString linha; // first line of the thickness question
};
// Values, thickness check, areas, bar lists and bar lengths of the strip. False when a new
// thickness was accepted: the scheme ends at once.
bool CalculaLancePatamar(EtapasElemento& etapas, const LancePatamar& faixa);
