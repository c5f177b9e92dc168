#pragma once

class EtapasElemento;

// O stair with six support beams: flights 1 to 4 each a strip in rows 1 to 4; flights 1 to 3 with
// the landing of flight 1, flight 4 with its own.
int CalculaEmO6Vigas(EtapasElemento& etapas);
