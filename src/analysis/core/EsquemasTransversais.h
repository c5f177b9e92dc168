#pragma once

class EtapasElemento;

// Single flight spanning across its width, simply supported along its two long edges: row 1.
// The landing, when there is one, only lengthens the bars along the flight.
int CalculaSemPatamarTransversal(EtapasElemento& etapas);
int CalculaComPatamarTransversal(EtapasElemento& etapas);
