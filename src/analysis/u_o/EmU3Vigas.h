#pragma once

class EtapasElemento;

// U stair with three support beams: flights 1 and 3 strips on the landing of flight 1, flight 2 a
// plate with three values; at the end half its edge load goes to the upper reaction of flight 1
// and the lower reaction of flight 3.
int CalculaEmU3Vigas(EtapasElemento& etapas);
