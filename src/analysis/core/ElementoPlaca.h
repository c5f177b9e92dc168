#pragma once
#include <QString>

class EtapasElemento;

// Flight f as a two-way plate of spans LX by LHf designed into row k. With four values the row
// shows R1/2, R2, M1, M2; with three values R2, M1, M2, and half of R1, to two decimals, is kept
// for the scheme.
struct Placa {
    int k; // results row
    int f; // flight
    bool tresValores = false;
};

struct ValoresPlaca {
    float G; // governing moment of the check: the larger moment as computed
    float meiaCarga; // R1/2 to two decimals
};

// The plate's values, written into row k.
ValoresPlaca EscreveValoresPlaca(EtapasElemento& etapas, const Placa& placa);
// Thickness check, areas, bar lists and bar lengths. False when a new thickness was accepted:
// the scheme ends at once.
bool DimensionaPlaca(EtapasElemento& etapas, const Placa& placa, const ValoresPlaca& valores);
// Both. meiaCarga, when given, receives R1/2 to two decimals.
bool CalculaPlaca(EtapasElemento& etapas, const Placa& placa, float* meiaCarga = nullptr);
