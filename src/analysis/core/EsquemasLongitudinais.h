#pragma once
#include <QString>

#include <initializer_list>

class EtapasElemento;

// Reactions, kgf/m, of a strip of two parts (load q in kgf/m², length L in m) on its two supports:
// the whole load split so that each support takes the share of the other part's length. Both 0
// when the strip has no length.
void CalculaReacoesLancePatamar(double q1, double L1, double q2, double L2, double& R1, double& R2);

// Bar length terms of flight k, m: its inclined length, the slab thickness projected by its
// inclination, and the slab thickness less two covers.
struct Termos {
    double L;
    double hs;
    double cv;
};
Termos TermosDoLance(int k);
// Bottom bars along the flight, cm, anchored into the landing LP.
double ComprimentoInferior(const Termos& t, float LP);
// Top bars over the upper support, cm, a third of the flight into the span.
double ComprimentoSuperior(const Termos& t, float LP);

// Row 1 of a one-way slab of span S, m, on two supports: the reactions q·S/2 (values 1 and 2) and
// the moment q·S²/8 (value 3) written in the given order, the thickness check on the moment, then
// the main area, its distribution area and the main area again. False when a new thickness was
// accepted: the scheme ends at once.
bool VaoSimples(EtapasElemento& etapas, double S, std::initializer_list<int> ordemValores);

// Single flight simply supported at its two ends, spanning along its length: row 1.
int CalculaSemPatamarLongitudinal(EtapasElemento& etapas);
// Single flight and its landing as one strip between a lower and an upper beam: row 1.
int CalculaComPatamarLongitudinal(EtapasElemento& etapas);

// A flight and the landing as one strip between a lower and an upper beam: row k from flight k.
struct LancePatamar {
    int k; // results row
    float LP; // landing part of the strip forces, m; the bar lengths take the flight's own
    int principalDistribuicao; // the area the distribution steel follows (1 or 2)
    const char* formatoPositivo; // how the positive moment is read back for area 1
    QString linha; // first line of the thickness question
    double acrescimoInferior = 0; // added to the reaction on the lower beam, kgf/m
    int f = 0; // flight whose geometry and mean thickness the strip uses; 0: flight k
    bool superiorSimples = false; // the upper reaction is held in single precision before it is written
    int valorPositivo = 3, valorNegativo = 4; // the values positions 1 and 2 are designed for
};
// Values, thickness check, areas, bar lists and bar lengths of the strip. False when a new
// thickness was accepted: the scheme ends at once.
bool CalculaLancePatamar(EtapasElemento& etapas, const LancePatamar& faixa);
// Areas, bar lists and bar lengths of a strip whose values are written and checked.
void DimensionaLancePatamar(EtapasElemento& etapas, const LancePatamar& faixa);
