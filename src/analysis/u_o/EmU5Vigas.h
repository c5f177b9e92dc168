#pragma once

class EtapasElemento;

// U stair with five support beams: flights 1 to 3 each a strip with the landing of flight 1, in rows
// 1 to 3.
int CalculaEmU5Vigas(EtapasElemento& etapas);
