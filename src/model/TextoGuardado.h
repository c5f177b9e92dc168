#pragma once
#include <QString>

#include <string_view>

// The rule for every text the program stores, in a project or in the settings file: no control character, and
// no more characters than its field takes.
namespace TextoGuardado {

// A text field of the project.
struct Campo {
    const char* tabela;
    const char* nome;
    int tamanho; // the most characters, a line break counting as two
    bool linhas; // line breaks belong to the text
    const char* legenda; // UTF-8: the field as the engineer knows it
};

// The project's texts that the engineer types or chooses, each as long as the box or caption that takes it.
inline constexpr Campo Campos[] = {
    {"tsEST", "tsESTJDESC", 20, false, "Descrição do Revestimento"},
    {"tsEST", "tsESTKDESC", 20, false, "Descrição das Sobrecargas"},
    {"tsEST", "tsESTLDESC", 20, false, "Descrição das Ações Variáveis"},
    {"tsEST", "tsESTPROJ", 55, false, "Nome do Projeto"},
    {"tsEST", "tsESTCLI", 55, false, "Cliente"},
    {"tsEST", "tsESTEND", 55, false, "Endereço da Obra"},
    {"tsEST", "tsESTRESP", 55, false, "Responsável"},
    {"tsEST", "tsESTOBS", 165, true, "Observações"},
    {"tsREAMOM", "tsREAMOMID", 40, false, "Nome do Apoio"},
    {"tsARM", "tsARMN", 3, false, "Número"},
    {"tsARM", "tsARMFI", 10, false, "Bitola"},
};

// The field of that name, found while compiling: a name not in the list does not compile.
consteval const Campo& Do(std::string_view nome)
{
    for (const Campo& c : Campos)
        if (nome == c.nome)
            return c;
    throw "campo de texto desconhecido";
}

// Whether the text holds a control character (C0 but the tab, DEL, C1); line breaks count only where the
// text has no lines of its own.
bool ComControle(const QString& texto, bool linhas = false);
// The text without its control characters.
QString SemControle(const QString& texto, bool linhas = false);

} // namespace TextoGuardado
