#pragma once

// The five texts of the project's title block, top to bottom: the box (and project database field), the report
// table's field, the caption under which the engineer types it, its longest text, whether it runs over several
// lines, and the text a new project starts with.
struct CampoLegenda {
    const char* caixa;
    const char* relatorio;
    const char* legenda; // UTF-8
    int limite; // characters, a line break counting as two
    bool linhas;
    const char* inicial; // UTF-8
};

inline constexpr CampoLegenda CamposLegenda[] = {
    {"tsESTPROJ", "PROJ", "Nome do Projeto", 55, false, "Projeto de Escada"},
    {"tsESTCLI", "CLI", "Cliente", 55, false, "Cliente"},
    {"tsESTEND", "END", "Endereço da Obra", 55, false, "-"},
    {"tsESTRESP", "RESP", "Responsável", 55, false, "-"},
    {"tsESTOBS", "OBS", "Observações", 165, true, "Sem observações."},
};
