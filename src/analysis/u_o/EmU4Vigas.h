#pragma once

class EtapasElemento;

// U stair with four support beams: flights 1 and 3 plates with four values, flight 2 a strip on the
// landing of flight 1 whose lower and upper reactions take half the edge load of plates 1 and 3.
int CalculaEmU4Vigas(EtapasElemento& etapas);
