#pragma once

class EtapasElemento;

// Two flights side by side on five support beams: each flight a strip with the landing of flight 1,
// in rows 1 and 3; the landing across both flights and their separation a one-way span, in row 2.
int CalculaLancesAdjacentes5Vigas(EtapasElemento& etapas);
