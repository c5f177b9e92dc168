#pragma once

// The five texts of the project's title block: the box (and project database field), the report
// table's field, the caption under which the engineer types it and the text the box starts with.
struct CampoLegenda {
    const char* caixa;
    const char* relatorio;
    const char* legenda; // UTF-8
    const char* inicial; // UTF-8
};

inline constexpr CampoLegenda CamposLegenda[] = {
    {"tsESTPROJ", "PROJ", "Nome do Projeto", "Projeto de Escada"},
    {"tsESTCLI", "CLI", "Cliente", "Cliente"},
    {"tsESTEND", "END", "Endereço da Obra", "-"},
    {"tsESTRESP", "RESP", "Responsável", "-"},
    {"tsESTOBS", "OBS", "Observações", "Sem observações."},
};
