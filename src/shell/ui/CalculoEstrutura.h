#pragma once
#include "shell/ui/ResultadoValidacao.h"

// The calculation run from the loads window.
namespace TS_Buttons {

// The loads check: codes 23 to 27; the results arrow and saving follow it.
ResultadoValidacao VerificaCarregamentos();
bool CalculaEstrutura();

} // namespace TS_Buttons
