#pragma once

class EtapasElemento;

// Single flight cantilevered across its width from one long edge: row 1. The landing, when there
// is one, only lengthens the bars along the flight.
int CalculaSemPatamarBalanco(EtapasElemento& etapas);
int CalculaComPatamarBalanco(EtapasElemento& etapas);
