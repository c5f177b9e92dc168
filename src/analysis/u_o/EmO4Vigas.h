#pragma once

class EtapasElemento;

// O stair with four support beams: flights 1 and 3 plates (four and three values), flights 2 and 4
// strips; at the end the lower reactions of flights 2 and 4 take half the edge load of plate 3.
int CalculaEmO4Vigas(EtapasElemento& etapas);
