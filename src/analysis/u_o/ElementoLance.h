#pragma once
#include "analysis/core/EsquemasLongitudinais.h"

#include <QString>

// The strip of flight f designed into row k of a multi-flight scheme, its forces over the landing
// LPr: the bar lengths take the flight's own landing, the distribution steel follows the negative
// steel and the upper reaction is held in single precision.
LancePatamar FaixaDoLance(int k, int f, float LPr, const QString& linha);
