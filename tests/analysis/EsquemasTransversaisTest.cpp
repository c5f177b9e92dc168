#include "analysis/core/EsquemasTransversais.h"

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

struct Codigo {
    const char* codigo;
    int (*esquema)(EtapasElemento&);
};
const Codigo codigos[] = {
    {"001", CalculaSemPatamarTransversal},
    {"101", CalculaSemPatamarTransversal},
    {"011", CalculaComPatamarTransversal},
    {"111", CalculaComPatamarTransversal},
};

TEST(EsquemasTransversais, ExemploResolvidoIgualEmTodosOsCodigos)
{
    ComLocale l(LocaleVirgula());
    FolhaMemoria primeira;
    for (const Codigo& c : codigos) {
        SCOPED_TRACE(c.codigo);
        LanceUnico(c.codigo, 1.2f);
        Roteiro().caixas.clear();
        FolhaMemoria f;
        EtapasElemento etapas(f, QStringLiteral("500"));
        EXPECT_EQ(c.esquema(etapas), 0);
        EXPECT_TRUE(Roteiro().caixas.empty());

        EXPECT_EQ(f.Texto("tsRESREAMOMVAL11"), QStringLiteral("300"));
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL12"), QStringLiteral("300"));
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL13"), QStringLiteral("90"));
        EXPECT_FALSE(f.textos.contains("tsRESREAMOMVAL14"));
        // 90 kgfm needs less than the minimum 0.15 % of 24 cm; position 3 shows the main area.
        EXPECT_EQ(f.Texto("tsRESARMAS11"), QStringLiteral("3,6"));
        EXPECT_EQ(f.Texto("tsRESARMAS12"), QStringLiteral("0,9"));
        EXPECT_EQ(f.Texto("tsRESARMAS13"), QStringLiteral("3,6"));
        // Main bars over the inclined 300 cm; positions 2 and 3 over the 120 cm width.
        EXPECT_EQ(Itens(f, "tsRESARMNB11"), QStringLiteral("41 31 16"));
        EXPECT_EQ(Itens(f, "tsRESARMNB12"), QStringLiteral("17 13 7"));
        EXPECT_EQ(Itens(f, "tsRESARMNB13"), QStringLiteral("17 13 7"));
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(Itens(f, QStringLiteral("tsRESARMFI1%1").arg(p)), QStringLiteral("6,3 8 10"));
            EXPECT_EQ(Itens(f, QStringLiteral("tsRESARMESP1%1").arg(p)), QStringLiteral("7,5 10 20"));
            EXPECT_EQ(f.Texto(QStringLiteral("tsRESARMFI1%1").arg(p)), QStringLiteral("10"));
            EXPECT_EQ(f.Texto(QStringLiteral("tsRESARMESP1%1").arg(p)), QStringLiteral("20"));
        }
        EXPECT_EQ(f.Texto("tsRESARMNB11"), QStringLiteral("16"));
        EXPECT_EQ(f.Texto("tsRESARMNB13"), QStringLiteral("7"));
        // Width; 100 x (3 + 2 x 0.072 + 1.8 + 0.09); 100 x (1.2 + 1 - 0.072 + 0.09).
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

TEST(EsquemasTransversais, OrdemDosValores)
{
    struct Caso {
        int (*esquema)(EtapasElemento&);
        QStringList valores;
    };
    const Caso casos[] = {
        {CalculaSemPatamarTransversal, {"tsRESREAMOMVAL11", "tsRESREAMOMVAL12", "tsRESREAMOMVAL13"}},
        {CalculaComPatamarTransversal, {"tsRESREAMOMVAL13", "tsRESREAMOMVAL12", "tsRESREAMOMVAL11"}},
    };
    for (const Caso& c : casos) {
        LanceUnico("001", 1.2f);
        FolhaMemoria f;
        EtapasElemento etapas(f, QStringLiteral("500"));
        c.esquema(etapas);
        EXPECT_EQ(f.escritas.mid(0, 4), c.valores + QStringList {"tsRESARMAS11"});
    }
}

// 8 m wide under 1000 kgf/m²: 8000 kgfm, which the 15 cm mean thickness cannot carry.
TEST(EsquemasTransversais, RespostaAPerguntaDaEspessura)
{
    struct Caso {
        const char* codigo;
        int resposta;
        const char* nova; // new thickness after a Yes
    };
    const Caso casos[] = {
        {"001", Mensagens::Sim, "12"},
        {"101", Mensagens::Sim, "23"},
        {"011", Mensagens::Nao, ""},
        {"111", Mensagens::Nao, ""},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        LanceUnico(c.codigo, 8);
        ModeloEscada.HM[1] = 0.15f;
        ModeloEscada.E[1] = 0.175f;
        ModeloEscada.S[1] = 0.28f;
        Roteiro().caixas.clear();
        Roteiro().respostas = {c.resposta};
        FolhaMemoria f;
        EtapasElemento etapas(f, QStringLiteral("1000"));
        const int r = c.codigo[1] == '0' ? CalculaSemPatamarTransversal(etapas) : CalculaComPatamarTransversal(etapas);
        EXPECT_EQ(r, c.resposta);
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(Roteiro().caixas[0].texto,
            EtapasElemento::LinhaLaje() + QChar(13)
                + QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?"));
        EXPECT_EQ(etapas.NovaEspessura(), QLatin1String(c.nova));
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL13"), QStringLiteral("8000"));
        if (c.resposta == Mensagens::Sim) {
            EXPECT_EQ(f.escritas.size(), 3);
            continue;
        }
        // Designed as entered: the main area is 0, so positions 1 and 3 get nothing, while
        // position 2 is laid out for 0.9 cm²/m over the 800 cm width.
        EXPECT_EQ(ModeloEscada.HM[1], 0.15f);
        EXPECT_EQ(f.Texto("tsRESARMAS11"), QStringLiteral("0"));
        EXPECT_EQ(f.Texto("tsRESARMAS12"), QStringLiteral("0,9"));
        EXPECT_EQ(f.Texto("tsRESARMAS13"), QStringLiteral("0"));
        EXPECT_EQ(f.NumeroItens("tsRESARMNB11"), 0);
        EXPECT_EQ(f.NumeroItens("tsRESARMNB13"), 0);
        EXPECT_EQ(f.Texto("tsRESARMNB13"), QString());
        EXPECT_FALSE(f.habilitados.value("tsRESARMFI13", true));
        EXPECT_EQ(Itens(f, "tsRESARMNB12"), QStringLiteral("108 81 41"));
        EXPECT_EQ(f.Texto("tsRESARMCOMP11"), QStringLiteral("800"));
        EXPECT_EQ(f.escritas.last(), QStringLiteral("tsRESARMCOMP13"));
    }
}

} // namespace
