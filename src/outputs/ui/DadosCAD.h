#pragma once
#include "model/ResultadoArquivo.h"

// Hands the calculated stair to the CAD platform: writes the exchange file at the path, types the start
// command, minimises the main window and shows the toolbox. A failure types nothing, leaves the main
// window as it is and is shown in a critical box titled "ERRO " and its number.
ResultadoArquivo GeraDadosCAD(const QString& caminho);
