#pragma once

class EtapasElemento;

// L stair with three support beams: flight 1 a plate panel of the width by its horizontal length
// in row 1, then flight 2 a strip of the flight and the corner landing in row 2, whose lower beam
// also takes flight 1's edge reaction.
int CalculaEmL3Vigas(EtapasElemento& etapas);
