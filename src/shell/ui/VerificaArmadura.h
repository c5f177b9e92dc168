#pragma once
#include "controls/ui/ResultadoValidacao.h"

namespace TS_Buttons {

// Checks the results cell being edited (bar count, spacing, position number, support name),
// stores an accepted value and keeps the outputs disabled while a value is refused.
ResultadoValidacao VerificaArmaduraResultado();

} // namespace TS_Buttons
