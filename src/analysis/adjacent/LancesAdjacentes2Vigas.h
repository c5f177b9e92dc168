#pragma once

class EtapasElemento;

// Two flights side by side on two support beams: each flight a strip with the landing of flight 1
// carrying also half the landing's width, in rows 1 and 3; the landing across both flights and their
// separation a two-way plate, in row 2. No element reads another's values.
int CalculaLancesAdjacentes2Vigas(EtapasElemento& etapas);
