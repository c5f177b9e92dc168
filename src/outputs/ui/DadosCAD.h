#pragma once
#include "model/ResultadoArquivo.h"

// Writes the CAD exchange file and starts the drawing.
ResultadoArquivo GeraDadosCAD(const QString& caminho);
