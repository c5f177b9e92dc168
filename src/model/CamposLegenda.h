#pragma once

// The five texts of the project's title block: the box (and project database field), the report
// table's field and the caption under which the engineer types it.
struct CampoLegenda {
    const char* caixa;
    const char* relatorio;
    const char* legenda; // UTF-8
};

inline constexpr CampoLegenda CamposLegenda[] = {
    {"tsESTPROJ", "PROJ", "Nome do Projeto"},
    {"tsESTCLI", "CLI", "Cliente"},
    {"tsESTEND", "END", "Endereço da Obra"},
    {"tsESTRESP", "RESP", "Responsável"},
    {"tsESTOBS", "OBS", "Observações"},
};
