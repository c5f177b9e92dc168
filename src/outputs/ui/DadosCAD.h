#pragma once
#include "arquivos/ResultadoArquivo.h"

// Hands the calculated stair to the CAD platform: writes the exchange file at the path, types the start
// command, minimises the main window and shows the toolbox. A failure types nothing, leaves the main
// window as it is and is shown in a critical box titled "ERRO " and its number.
ResultadoArquivo GeraDadosCAD(const QString& caminho);

// The exchange file in the program directory, where the detailing writes it.
QString CaminhoDadosCAD();
// Whether that file holds what the windows would write now: results on screen that may be handed in, and nothing the
// file holds (bars, position numbers, geometry, settings, the concept) changed since it was written. The toolbox's
// drawings read it.
bool DadosCADEmDia();
