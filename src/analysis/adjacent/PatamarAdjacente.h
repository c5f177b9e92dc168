#pragma once

class EtapasElemento;

// The landing of two adjacent flights, across both flights and their separation SL, in row k.

// Bar lists on the slab thickness H, position 1 across the width LX and position 2 across the
// separation alone, and the bar lengths 2 x LX + SL and LX.
void BarrasPatamar(EtapasElemento& etapas, int k);

// The landing as a two-way plate of spans LX by 2 x LX + SL.
struct PlacaPatamar {
    double M1, M2, M3, R1, R2;
    float G; // governing moment of the check: the larger moment as computed, M2 when equal
};
PlacaPatamar CalculaPlacaPatamar(EtapasElemento& etapas);

// Thickness check on flight 1 with the governing moment, areas on H from M2 shown in value jM2
// and M1 shown in value jM2 + 1, then the bars. False when a new thickness was accepted.
bool DimensionaPlacaPatamar(EtapasElemento& etapas, int k, int jM2, float G);
