#include "outputs/ArquivoDetalhamento.h"

#include "comum/Ambiente.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

// The windows' fields as a table: every field a concept's file reads, "0" unless set.
struct Campos {
    QHash<QString, QString> textos;

    explicit Campos(const QString& codigo)
    {
        const char* tipos[] = {"tsRESARMN", "tsRESARMNB", "tsRESARMFI", "tsRESARMESP", "tsRESARMCOMP"};
        for (const char* nome : {"tsGEOLX", "tsGEOH", "tsGEOSL", "tsCFGCONCFCK", "tsCFGTIPOACO", "tsCFGBITOUNID",
                 "tsCFGCOBMIN", "tsCFGBASVIGDES"})
            textos[QString::fromLatin1(nome)] = QStringLiteral("0");
        for (int k = 1; k <= 4; ++k) {
            for (const char* nome :
                {"tsGEOCALLH", "tsGEOCALLV", "tsGEOCALHM", "tsGEOCALE", "tsGEOCALS", "tsGEOCALN", "tsGEOCALALFA"})
                textos[QString::fromLatin1(nome) + QString::number(k)] = QStringLiteral("0");
            // The landing of adjacent flights has two positions.
            const int posicoes = codigo.right(2).toInt() >= 50 && k == 2 ? 2 : 3;
            for (int p = 1; p <= posicoes; ++p)
                for (const char* tipo : tipos)
                    textos[QString::fromLatin1(tipo) + QString::number(k) + QString::number(p)] = QStringLiteral("0");
        }
    }

    ArquivoDetalhamento::LeitorCampo leitor() const
    {
        return [this](const QString& nome) -> std::optional<QString> {
            if (!textos.contains(nome))
                return std::nullopt;
            return textos.value(nome);
        };
    }
};

// Lines by their 1-based number.
QString linha(const QStringList& l, int n)
{
    return l.value(n - 1, QStringLiteral("<ausente>"));
}

TEST(ArquivoDetalhamento, NumerosNaFormaMaisCurtaComPontoETextosComoDigitados)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        const char* campo;
        const char* texto;
        int linha;
        const char* escrito;
    };
    const Caso casos[] = {
        {"tsGEOLX", "1,2", 2, "1.2"},
        {"tsGEOLX", "1,00", 2, "1"},
        {"tsGEOLX", "0,5", 2, "0.5"},
        {"tsGEOLX", "1,234", 2, "1.23"}, // at the field's two decimals
        {"tsGEOH", "12", 3, "12"},
        {"tsGEOH", "12,4", 3, "12"},
        {"tsGEOCALLH1", "3,60", 6, "3.6"},
        {"tsGEOCALN1", "14", 26, "14"},
        {"tsCFGCOBMIN", "1,55", 38, "1.6"},
        {"tsCFGTIPOACO", "CA-60", 36, "CA-60"},
        {"tsCFGBITOUNID", "Polegada", 37, "Polegada"},
        {"tsRESARMESP11", "12,5", 43, "12.5"},
        {"tsRESARMFI12", "6,3", 47, "6.3"},
        {"tsRESARMN11", "N1,2,3", 40, "N1.2,3"}, // the first separator only
        {"tsRESARMN11", "", 40, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo + std::string(" = ") + c.texto);
        Campos campos(QStringLiteral("020"));
        campos.textos[QString::fromLatin1(c.campo)] = QString::fromUtf8(c.texto);
        const QStringList linhas = ArquivoDetalhamento::Monta(QStringLiteral("020"), 0, campos.leitor()).linhas;
        ASSERT_EQ(linhas.size(), ArquivoDetalhamento::NumeroLinhas);
        EXPECT_EQ(linha(linhas, c.linha), QString::fromUtf8(c.escrito));
    }
}

TEST(ArquivoDetalhamento, OpcaoDeDegrausNasLinhas4E30ESeparacaoDosLancesAdjacentes)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        const char* codigo;
        int opcao;
        const char* linha4;
        const char* linha30;
    };
    const Caso casos[] = {
        {"000", 0, "0", "0"},
        {"020", 1, "1", "1"},
        {"131", 2, "2", "2"},
        {"050", 2, "0.3", "2"},
        {"152", 0, "0.3", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Campos campos(QString::fromLatin1(c.codigo));
        campos.textos[QStringLiteral("tsGEOSL")] = QStringLiteral("0,3");
        const QStringList linhas
            = ArquivoDetalhamento::Monta(QString::fromLatin1(c.codigo), c.opcao, campos.leitor()).linhas;
        ASSERT_EQ(linhas.size(), ArquivoDetalhamento::NumeroLinhas);
        EXPECT_EQ(linha(linhas, 4), QString::fromLatin1(c.linha4));
        EXPECT_EQ(linha(linhas, 30), QString::fromLatin1(c.linha30));
    }
}

// Each flight column and each bar position marked: the slots show which one fills them.
TEST(ArquivoDetalhamento, CadaSlotTomaSuaColunaESuaLinhaDeResultados)
{
    struct Caso {
        const char* codigo;
        const char* lances; // line 5
        const char* colunas; // rise of slots 1-4 (lines 10-13): its flight column
        const char* grade; // length of grid positions 1-3 of slots 1-4: row and position
    };
    const Caso casos[] = {
        {"013", "1", "1 0 0 0", "11 12 13 0 0 0 0 0 0 0 0 0"},
        {"021", "2", "1 2 0 0", "11 12 13 21 22 23 0 0 0 0 0 0"},
        {"032", "3", "1 2 3 0", "11 12 13 21 22 23 31 32 33 0 0 0"},
        {"041", "4", "1 2 3 4", "11 12 13 21 22 23 31 32 33 41 42 43"},
        {"051", "3", "1 0 2 0", "11 12 13 21 0 22 31 32 33 0 0 0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QString codigo = QString::fromLatin1(c.codigo);
        Campos campos(codigo);
        for (auto it = campos.textos.begin(); it != campos.textos.end(); ++it)
            if (it.key().startsWith(QLatin1String("tsGEOCALLV")))
                it.value() = it.key().right(1);
            else if (it.key().startsWith(QLatin1String("tsRESARMCOMP")))
                it.value() = it.key().right(2);
        const QStringList linhas = ArquivoDetalhamento::Monta(codigo, 0, campos.leitor()).linhas;
        ASSERT_EQ(linhas.size(), ArquivoDetalhamento::NumeroLinhas);
        EXPECT_EQ(linha(linhas, 5), QString::fromLatin1(c.lances));
        EXPECT_EQ(linhas.mid(9, 4).join(u' '), QString::fromLatin1(c.colunas));
        QStringList comprimentos;
        for (int n = 44; n <= 99; n += 5)
            comprimentos << linha(linhas, n);
        EXPECT_EQ(comprimentos.join(u' '), QString::fromLatin1(c.grade));
    }
}

TEST(ArquivoDetalhamento, CampoAusenteNaoDaArquivo)
{
    Campos campos(QStringLiteral("020"));
    campos.textos.remove(QStringLiteral("tsRESARMNB23"));
    campos.textos.remove(QStringLiteral("tsRESARMESP23"));
    const ArquivoDetalhamento::Linhas l = ArquivoDetalhamento::Monta(QStringLiteral("020"), 0, campos.leitor());
    EXPECT_TRUE(l.linhas.isEmpty());
    EXPECT_EQ(l.campoAusente, QStringLiteral("tsRESARMNB23"));
}

} // namespace
