#pragma once

class EtapasElemento;

// L stair with four support beams: each flight a strip of the flight and the corner landing, flight
// 1 in row 1 and then flight 2 in row 2.
int CalculaEmL4Vigas(EtapasElemento& etapas);
