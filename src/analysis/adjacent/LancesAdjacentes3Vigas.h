#pragma once

class EtapasElemento;

// Two flights side by side on three support beams: each flight a strip with the landing of flight
// 1, in rows 1 and 3; the landing across both flights and their separation a two-way plate, in
// row 2, whose half edge load is added to the upper beam of flight 1 and the lower beam of flight 2.
int CalculaLancesAdjacentes3Vigas(EtapasElemento& etapas);
