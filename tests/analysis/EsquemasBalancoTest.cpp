#include "analysis/core/EsquemasBalanco.h"

#include "analysis/Escadas.h"
#include "analysis/FolhaMemoria.h"
#include "analysis/core/EtapasElemento.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Parametros.h"
#include "model/ModuleVAR.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Esquema = int (*)(EtapasElemento&);

Esquema EsquemaDe(const char* codigo)
{
    return codigo[1] == '0' ? CalculaSemPatamarBalanco : CalculaComPatamarBalanco;
}

TEST(EsquemasBalanco, ExemploResolvidoIgualEmTodosOsCodigos)
{
    const char* codigos[] = {"003", "103", "013", "113"};
    ComLocale l(LocaleVirgula());
    FolhaMemoria primeira;
    for (const char* codigo : codigos) {
        SCOPED_TRACE(codigo);
        LanceUnico(codigo, 1.2f);
        Roteiro().caixas.clear();
        FolhaMemoria f;
        EtapasElemento etapas(f, QStringLiteral("500"));
        EXPECT_EQ(EsquemaDe(codigo)(etapas), 0);
        EXPECT_TRUE(Roteiro().caixas.empty());

        EXPECT_EQ(f.Texto("tsRESREAMOMVAL11"), QStringLiteral("600"));
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL12"), QStringLiteral("540"));
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL13"), QStringLiteral("360"));
        EXPECT_FALSE(f.textos.contains("tsRESREAMOMVAL14"));
        // 360 kgfm needs less than the minimum 0.15 % of 24 cm; two distribution areas.
        EXPECT_EQ(f.Texto("tsRESARMAS11"), QStringLiteral("3,6"));
        EXPECT_EQ(f.Texto("tsRESARMAS12"), QStringLiteral("0,9"));
        EXPECT_EQ(f.Texto("tsRESARMAS13"), QStringLiteral("0,9"));
        // Main bars over the inclined 300 cm; positions 2 and 3 each over the 120 cm width.
        EXPECT_EQ(Itens(f, "tsRESARMNB11"), QStringLiteral("41 31 16"));
        EXPECT_EQ(Itens(f, "tsRESARMNB12"), QStringLiteral("17 13 7"));
        EXPECT_EQ(Itens(f, "tsRESARMNB13"), QStringLiteral("17 13 7"));
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(Itens(f, QStringLiteral("tsRESARMFI1%1").arg(p)), QStringLiteral("6,3 8 10"));
            EXPECT_EQ(Itens(f, QStringLiteral("tsRESARMESP1%1").arg(p)), QStringLiteral("7,5 10 20"));
            EXPECT_EQ(f.Texto(QStringLiteral("tsRESARMFI1%1").arg(p)), QStringLiteral("10"));
        }
        EXPECT_EQ(f.Texto("tsRESARMNB11"), QStringLiteral("16"));
        EXPECT_EQ(f.Texto("tsRESARMNB12"), QStringLiteral("7"));
        EXPECT_EQ(f.Texto("tsRESARMCOMP11"), QStringLiteral("120"));
        EXPECT_EQ(f.Texto("tsRESARMCOMP12"), QStringLiteral("503"));
        EXPECT_EQ(f.Texto("tsRESARMCOMP13"), QStringLiteral("222"));
        EXPECT_EQ(f.escritas.last(), QStringLiteral("tsRESARMCOMP13"));
        EXPECT_EQ(ModeloEscada.HM[1], 0.24f);
        EXPECT_EQ(ModeloEscada.DiametroBarra, 4.0f);

        if (primeira.textos.isEmpty())
            primeira = f;
        EXPECT_EQ(f.textos, primeira.textos);
        EXPECT_EQ(f.listas, primeira.listas);
    }
}

TEST(EsquemasBalanco, Valor2SaiDoMomentoComoMostrado)
{
    struct Caso {
        const char* codigo;
        QStringList valores; // in the order written
    };
    const Caso casos[] = {
        {"003", {"tsRESREAMOMVAL11", "tsRESREAMOMVAL13", "tsRESREAMOMVAL12"}},
        {"013", {"tsRESREAMOMVAL13", "tsRESREAMOMVAL12", "tsRESREAMOMVAL11"}},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // 1.15² x 517.3 / 2 = 342.0646 shows 342.06; x 3 / 2 gives 513.09, not 513.10.
        LanceUnico(c.codigo, 1.15f);
        FolhaMemoria f;
        EtapasElemento etapas(f, QStringLiteral("517,3"));
        EsquemaDe(c.codigo)(etapas);
        // The width is single precision: 517.3 x 1.1499999762 = 594.894988.
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL11"), QStringLiteral("594,89"));
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL13"), QStringLiteral("342,06"));
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL12"), QStringLiteral("513,09"));
        EXPECT_EQ(f.escritas.mid(0, 3), c.valores);
    }
}

// 4 m wide under 1000 kgf/m²: 8000 kgfm at the fixed edge, which 15 cm cannot carry.
TEST(EsquemasBalanco, RespostaAPerguntaDaEspessura)
{
    struct Caso {
        const char* codigo;
        int resposta;
        const char* nova; // new thickness after a Yes
    };
    const Caso casos[] = {
        {"013", Mensagens::Sim, "12"},
        {"113", Mensagens::Sim, "23"},
        {"003", Mensagens::Nao, ""},
        {"103", Mensagens::Nao, ""},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        LanceUnico(c.codigo, 4);
        ModeloEscada.HM[1] = 0.15f;
        ModeloEscada.E[1] = 0.175f;
        ModeloEscada.S[1] = 0.28f;
        Roteiro().caixas.clear();
        Roteiro().respostas = {c.resposta};
        FolhaMemoria f;
        EtapasElemento etapas(f, QStringLiteral("1000"));
        EXPECT_EQ(EsquemaDe(c.codigo)(etapas), c.resposta);
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].texto.section(QChar(13), 0, 0), EtapasElemento::LinhaLaje());
        EXPECT_EQ(etapas.NovaEspessura(), QLatin1String(c.nova));
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL13"), QStringLiteral("8000"));
        if (c.resposta == Mensagens::Sim) {
            EXPECT_EQ(f.escritas.size(), 3);
            continue;
        }
        // Designed as entered: no main bars; both distribution positions over the 400 cm width.
        EXPECT_EQ(ModeloEscada.HM[1], 0.15f);
        EXPECT_EQ(f.Texto("tsRESARMAS11"), QStringLiteral("0"));
        EXPECT_EQ(f.Texto("tsRESARMAS12"), QStringLiteral("0,9"));
        EXPECT_EQ(f.Texto("tsRESARMAS13"), QStringLiteral("0,9"));
        EXPECT_EQ(f.NumeroItens("tsRESARMNB11"), 0);
        EXPECT_EQ(f.Texto("tsRESARMNB11"), QString());
        EXPECT_EQ(Itens(f, "tsRESARMNB12"), QStringLiteral("55 41 21"));
        EXPECT_EQ(Itens(f, "tsRESARMNB13"), QStringLiteral("55 41 21"));
        EXPECT_EQ(f.Texto("tsRESARMCOMP11"), QStringLiteral("400"));
        EXPECT_EQ(f.escritas.last(), QStringLiteral("tsRESARMCOMP13"));
    }
}

} // namespace
