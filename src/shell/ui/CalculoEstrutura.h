#pragma once
#include "controls/ui/ResultadoValidacao.h"

// The calculation run from the loads window.
namespace TS_Buttons {

// The loads check: codes 23 to 27; the results arrow and saving follow it.
ResultadoValidacao VerificaCarregamentos();
// Checks the loads, runs the calculation under the wait window and shows the results;
// true when results were produced.
bool CalculaEstrutura();
// The calculation alone: true for the answers 0 and 7.
bool ExecutaCalculo();

} // namespace TS_Buttons
