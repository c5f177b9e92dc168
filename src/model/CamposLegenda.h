#pragma once
#include "model/TextoGuardado.h"

// The five texts of the project's title block, top to bottom: the stored text's field (the box is named after it
// and captioned as the field is known), the report table's field and the text a new project starts with.
struct CampoLegenda {
    const TextoGuardado::Campo& texto;
    const char* relatorio;
    const char* inicial; // UTF-8
};

inline constexpr CampoLegenda CamposLegenda[] = {
    {TextoGuardado::Do("tsESTPROJ"), "PROJ", "Projeto de Escada"},
    {TextoGuardado::Do("tsESTCLI"), "CLI", "Cliente"},
    {TextoGuardado::Do("tsESTEND"), "END", "-"},
    {TextoGuardado::Do("tsESTRESP"), "RESP", "-"},
    {TextoGuardado::Do("tsESTOBS"), "OBS", "Sem observações."},
};
