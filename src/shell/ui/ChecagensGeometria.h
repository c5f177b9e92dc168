#pragma once
#include "controls/ui/ResultadoValidacao.h"

// The checks of the geometry step and the moves between its panels.
namespace TS_Buttons {

// Shows a failed flight check; code 21 is a question. Answers Mensagens::Sim or Nao (6 or 7).
int AvisaErroValidacao(const ResultadoValidacao& resultado);
ResultadoValidacao ValidaDadosObrigatorios();
ResultadoValidacao ValidaLances();
ResultadoValidacao VerificaGeometriaCalculada();

bool ObrigParaCompl();
bool ComplParaGeo();
// False when the step data were refused: the calculated panel is not shown.
bool AplicaDadosComplementares();
bool VerificaGeometria();
void MostraCargas();

} // namespace TS_Buttons
