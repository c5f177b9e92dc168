#pragma once
#include "controls/ui/ResultadoValidacao.h"

namespace TS_Buttons {

// Checks the settings box that has the focus against its limits, while the settings window is active.
ResultadoValidacao VerificaCfg();
// The settings window's hover reset.
void EstadoBotoesCfg();

} // namespace TS_Buttons
