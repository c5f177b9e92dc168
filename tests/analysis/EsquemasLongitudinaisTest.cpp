#include "analysis/core/EsquemasLongitudinais.h"

#include "analysis/Escadas.h"
#include "analysis/FolhaMemoria.h"
#include "analysis/core/CalculaEsforcos.h"
#include "analysis/core/EtapasElemento.h"
#include "analysis/core/Flexao.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Parametros.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// One flight of 16 x 24 steps, 1.20 m wide with a 1.20 m landing, slab 12 cm.
void Lance(const char* codigo, float LH, float LV, float HM)
{
    ParametrosDeExemplo();
    ModeloEscada = {};
    ModeloEscada.CodigoConcepcao = QString::fromLatin1(codigo);
    ModeloEscada.TIP1 = ModeloEscada.CodigoConcepcao.left(1);
    ModeloEscada.LH[1] = LH;
    ModeloEscada.LV[1] = LV;
    ModeloEscada.ALFA[1] = float(std::atan(double(LV) / LH) * 180 / M_PI);
    ModeloEscada.LP[1] = 1.2f;
    ModeloEscada.E[1] = 0.16f;
    ModeloEscada.S[1] = 0.24f;
    ModeloEscada.HM[1] = HM;
    ModeloEscada.LX = 1.2f;
    ModeloEscada.H = 0.12f;
}

TEST(EsquemasLongitudinais, ExemploResolvido)
{
    struct Caso {
        const char* codigo;
        const char* valores[4];
        const char* areas[3];
        const char* contagens[3]; // the count list of each position
        const char* comprimentos[3];
    };
    const Caso casos[] = {
        {"000", {"840", "840", "504", ""}, {"3,36", "0,9", "3,36"}, {"17 11 7", "40 25 16", "17 11 7"},
            {"491", "120", "218"}},
        {"010", {"840", "2019,11", "283,54", "504"}, {"3,36", "3,36", "0,9"}, {"17 11 7", "17 11 7", "40 25 16"},
            {"491", "218", "120"}},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Mean thickness of the 12 cm slab: 0.12 / cos(33.69°) + 0.16 / 2.
        Lance(c.codigo, 2.4f, 1.6f, 0.2242f);
        Roteiro().caixas.clear();
        FolhaMemoria folha;
        EtapasElemento etapas(folha, QStringLiteral("700"));
        EXPECT_EQ(CalculaEsforcos(ModeloEscada.CodigoConcepcao, etapas), 0);
        EXPECT_TRUE(Roteiro().caixas.empty());
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(folha.Texto(QStringLiteral("tsRESREAMOMVAL1%1").arg(j)), QLatin1String(c.valores[j - 1])) << j;
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(folha.Texto(QStringLiteral("tsRESARMAS1%1").arg(p)), QLatin1String(c.areas[p - 1]));
            EXPECT_EQ(Itens(folha, QStringLiteral("tsRESARMNB1%1").arg(p)), QLatin1String(c.contagens[p - 1]));
            EXPECT_EQ(Itens(folha, QStringLiteral("tsRESARMESP1%1").arg(p)), QStringLiteral("7,5 12,5 20"));
            EXPECT_EQ(folha.Texto(QStringLiteral("tsRESARMFI1%1").arg(p)), QStringLiteral("10"));
            EXPECT_EQ(folha.Texto(QStringLiteral("tsRESARMCOMP1%1").arg(p)), QLatin1String(c.comprimentos[p - 1]));
        }
        EXPECT_EQ(ModeloEscada.HM[1], 0.2242f);
        EXPECT_EQ(ModeloEscada.DiametroBarra, 4.0f);
    }
}

TEST(EsquemasLongitudinais, ReacoesDeUmaFaixaDeDuasPartes)
{
    struct Caso {
        double q1, L1, q2, L2, R1, R2;
    };
    const Caso casos[] = {
        {2, 3, 4, 1, 2.5, 7.5},
        // Equal loads: the lower beam takes q x LP, the upper q x L.
        {700, 2.884, 700, 1.2, 840, 2018.8},
        {3, 2, 5, 0, 0, 6},
        // No length: no load, no reaction (not 0 / 0).
        {5, 0, 5, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.q1 << " " << c.L1 << " " << c.q2 << " " << c.L2);
        double R1 = -1, R2 = -1;
        CalculaReacoesLancePatamar(c.q1, c.L1, c.q2, c.L2, R1, R2);
        EXPECT_NEAR(R1, c.R1, 1e-9);
        EXPECT_NEAR(R2, c.R2, 1e-9);
    }
}

// A flight 8 m long under 1000 kgf/m²: 8000 kgfm needs 21.7 cm, the 15 cm slab cannot carry it.
TEST(EsquemasLongitudinais, EscadaERampaEscrevemAsMesmasLinhas)
{
    struct Caso {
        int resposta;
        const char* escada; // new thickness after a Yes
        const char* rampa;
    };
    const Caso casos[] = {{Mensagens::Nao, "", ""}, {Mensagens::Sim, "12", "23"}};
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        FolhaMemoria folhas[2];
        QString novas[2];
        const char* codigos[2] = {"000", "100"};
        for (int i = 0; i < 2; ++i) {
            Lance(codigos[i], 8, 5, 0.15f);
            ModeloEscada.E[1] = 0.175f;
            ModeloEscada.S[1] = 0.28f;
            Roteiro().caixas.clear();
            Roteiro().respostas = {c.resposta};
            EtapasElemento etapas(folhas[i], QStringLiteral("1000"));
            EXPECT_EQ(CalculaEsforcos(ModeloEscada.CodigoConcepcao, etapas), c.resposta);
            ASSERT_EQ(Roteiro().caixas.size(), 1u);
            EXPECT_TRUE(Roteiro().caixas[0].texto.startsWith(EtapasElemento::LinhaLaje() + QChar(13)));
            novas[i] = etapas.NovaEspessura();
        }
        EXPECT_EQ(folhas[0].escritas, folhas[1].escritas);
        EXPECT_EQ(folhas[0].textos, folhas[1].textos);
        EXPECT_EQ(folhas[0].listas, folhas[1].listas);
        EXPECT_EQ(novas[0], QLatin1String(c.escada));
        EXPECT_EQ(novas[1], QLatin1String(c.rampa));
        const FolhaMemoria& f = folhas[0];
        EXPECT_EQ(f.Texto("tsRESREAMOMVAL13"), QStringLiteral("8000"));
        if (c.resposta == Mensagens::Sim) {
            // Nothing after the values.
            EXPECT_EQ(f.escritas, QStringList({"tsRESREAMOMVAL11", "tsRESREAMOMVAL12", "tsRESREAMOMVAL13"}));
        } else {
            // The 15 cm slab carries nothing: no bottom or top bars, the distribution steel still 0.9.
            EXPECT_EQ(f.Texto("tsRESARMAS11"), QStringLiteral("0"));
            EXPECT_EQ(f.Texto("tsRESARMAS12"), QStringLiteral("0,9"));
            EXPECT_EQ(f.Texto("tsRESARMAS13"), QStringLiteral("0"));
            EXPECT_EQ(f.NumeroItens("tsRESARMNB11"), 0);
            EXPECT_EQ(f.NumeroItens("tsRESARMNB13"), 0);
            EXPECT_EQ(f.Texto("tsRESARMNB13"), QString());
            EXPECT_GT(f.NumeroItens("tsRESARMNB12"), 0);
            EXPECT_EQ(ModeloEscada.HM[1], 0.15f);
        }
    }
}

TEST(EsquemasLongitudinais, ComPatamarVerificaOMomentoNegativo)
{
    // 6.5 cm carries the positive 283.54 but not the negative 504, which needs 6.57 cm.
    Lance("010", 2.4f, 1.6f, 0.065f);
    ParametrosCalculo.AlturaMin = 5;
    Roteiro().respostas = {Mensagens::Nao};
    FolhaMemoria folha;
    EtapasElemento etapas(folha, QStringLiteral("700"));
    EXPECT_EQ(CalculaEsforcos(QStringLiteral("110"), etapas), Mensagens::Nao);
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].texto.section(QChar(13), 0, 0), EtapasElemento::LinhaLaje());
    // Designed with the slab as entered.
    EXPECT_DOUBLE_EQ(etapas.Area(1, 2), NumberBox::ValorNumerico(Flexao::CalculaAs(504, 6.5f, 150, 5000), "0.00"));
    EXPECT_EQ(folha.Texto("tsRESARMCOMP13"), QStringLiteral("120"));
}

} // namespace
