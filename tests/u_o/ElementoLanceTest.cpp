#include "analysis/u_o/ElementoLance.h"

#include "analysis/Escadas.h"
#include "analysis/core/Flexao.h"
#include "comum/Ambiente.h"

#include <gtest/gtest.h>

namespace {

int Faixa(EtapasElemento& e, int k, int f)
{
    CalculaLancePatamar(e, FaixaDoLance(k, f, ModeloEscada.LP[f], EtapasElemento::LinhaLance(f)));
    return e.Resposta();
}

int Faixa11(EtapasElemento& e)
{
    return Faixa(e, 1, 1);
}

TEST(ElementoLance, FaixaDeReferencia)
{
    ComLocale l(LocaleVirgula());
    Escada("030");
    Lance(1, 2, 1.5f, 1, 0.2f);
    Calculo c;
    Calcula(c, Faixa11, QStringLiteral("100"));
    EXPECT_EQ(c.resposta, 0);
    EXPECT_TRUE(Roteiro().caixas.empty());
    struct Caso {
        const char* campo;
        const char* texto;
    };
    const Caso casos[] = {
        {"tsRESREAMOMVAL11", "100"},
        {"tsRESREAMOMVAL12", "250"},
        {"tsRESREAMOMVAL13", "28,13"}, // 400 / 14.22
        {"tsRESREAMOMVAL14", "50"},
        // The minimum steel on a mean thickness of 20 cm.
        {"tsRESARMAS11", "3"},
        {"tsRESARMAS12", "3"},
        {"tsRESARMAS13", "0,9"},
        // The slab thickness H, not the mean thickness.
        {"tsRESARMCOMP11", "423"},
        {"tsRESARMCOMP12", "185"},
        {"tsRESARMCOMP13", "120"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(c.folha.Texto(caso.campo), QString::fromUtf8(caso.texto)) << caso.campo;
    // Positions 1 and 2 over the 120 cm width, position 3 along the 250 cm flight.
    EXPECT_EQ(c.folha.listas.value("tsRESARMNB11").join(' '), QStringLiteral("13 9 6"));
    EXPECT_EQ(c.folha.listas.value("tsRESARMFI11").join(' '), QStringLiteral("6,3 8 10"));
    EXPECT_EQ(c.folha.listas.value("tsRESARMESP11").join(' '), QStringLiteral("10 15 25"));
    // The default: the last entry spaced at one of the usual spacings.
    EXPECT_EQ(c.folha.Texto("tsRESARMNB11"), QStringLiteral("6"));
    EXPECT_EQ(c.folha.Texto("tsRESARMESP11"), QStringLiteral("25"));
    EXPECT_EQ(c.folha.listas.value("tsRESARMNB13").join(' '), QStringLiteral("26 18 11"));
    EXPECT_EQ(Escritos(c.folha), Campos(1, true));
}

// Row 3 from the geometry and thickness of flight 2 (the layout of a second flight beside a landing).
TEST(ElementoLance, LinhaDiferenteDoLance)
{
    ComLocale l(LocalePonto());
    Escada("030");
    Lance(1, 3, 2, 1.5f, 0.07f);
    Lance(2, 2, 1.5f, 1, 0.2f);
    Calculo c;
    Calcula(
        c, [](EtapasElemento& e) { return Faixa(e, 3, 2); }, QStringLiteral("100"));
    EXPECT_EQ(c.resposta, 0); // flight 1's thin slab is not checked
    EXPECT_EQ(Escritos(c.folha), Campos(3, true));
    EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL32"), QStringLiteral("250"));
    EXPECT_EQ(c.folha.Texto("tsRESARMCOMP31"), QStringLiteral("423"));
    EXPECT_EQ(c.folha.listas.value("tsRESARMNB33").join(' '), QStringLiteral("26 18 11"));
}

// The thickness a moment needs, m, as the check computes it.
float Necessaria(double M)
{
    const TParametrosCalculo& p = ParametrosCalculo;
    return float(
        Flexao::CalculaAlturaMinima(p.Fyk, p.GamaS, p.Fck, p.GamaC, M, p.GamaF, 0.1f, p.Cobertura, p.FatorSecaoMin)
        / 100);
}

TEST(ElementoLance, VerificacaoDaEspessura)
{
    ComLocale l(LocalePonto());
    const int Sim = Mensagens::Sim, Nao = Mensagens::Nao;
    // q 3000 over 4 m: a negative moment of 6000 kgfm/m.
    ParametrosDeExemplo();
    const float d = Necessaria(6000);
    struct Caso {
        const char* nome;
        const char* codigo;
        float HM;
        float alturaMin;
        int resposta; // the scripted answer; 0 when no question is expected
        const char* nova;
        const char* area2 = ""; // negative steel and its bar counts after a No or no question
        const char* barras2 = "";
    };
    // d is 18.99 cm: a stair of 16 x 24 steps needs (d - 8) x cos(atan(16/24)) = 9.15 cm of slab.
    const Caso casos[] = {
        {"necessária igual à média", "030", d, 8, Nao, "", "11.98", "13 9 6 6"},
        {"necessária abaixo da média", "030", d + 0.001f, 8, 0, "", "11.89", "13 9 6 6"},
        {"mínimo acima da média, Não", "030", d + 0.001f, 30, Nao, "", "11.89", "13 9 6 6"},
        // Restored to 10 cm, the section cannot carry the moment: no steel, no bars.
        {"Não: a média de volta", "030", 0.1f, 8, Nao, "", "0", ""},
        {"escada, Sim: a perpendicular", "030", 0.1f, 8, Sim, "10"},
        {"rampa, Sim: a necessária", "130", 0.1f, 8, Sim, "20"},
        {"escada, Sim: o mínimo maior", "030", 0.1f, 30, Sim, "30"},
        {"rampa, Sim: o mínimo acima de 18.99", "130", 0.1f, 19, Sim, "19"},
        {"rampa, Sim: o mínimo abaixo", "130", 0.1f, 18, Sim, "20"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Escada(caso.codigo);
        ParametrosCalculo.AlturaMin = caso.alturaMin;
        Lance(1, 4, 2.5f, 1.2f, caso.HM);
        Calculo c;
        Calcula(c, Faixa11, QStringLiteral("3000"), {caso.resposta});
        EXPECT_EQ(c.resposta, caso.resposta);
        ASSERT_EQ(Roteiro().caixas.size(), caso.resposta ? 1u : 0u);
        if (caso.resposta) {
            EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(Roteiro().caixas[0].texto, Pergunta(1));
        }
        EXPECT_EQ(c.nova, QString::fromLatin1(caso.nova));
        EXPECT_EQ(Escritos(c.folha), Campos(1, caso.resposta != Sim));
        if (caso.resposta == Sim) {
            EXPECT_EQ(ModeloEscada.HM[1], std::max(caso.HM, d));
        } else {
            EXPECT_EQ(ModeloEscada.HM[1], caso.HM);
            EXPECT_EQ(c.folha.Texto("tsRESARMAS12"), QString::fromLatin1(caso.area2));
            EXPECT_EQ(c.folha.listas.value("tsRESARMNB12").join(' '), QString::fromLatin1(caso.barras2));
        }
    }
}

// A flight and landing of no length: reactions of 0, never a division by zero.
TEST(ElementoLance, FaixaSemComprimento)
{
    ComLocale l(LocalePonto());
    Escada("030");
    Lance(1, 0, 0, 0, 0.2f);
    ModeloEscada.ALFA[1] = 0;
    Calculo c;
    Calcula(c, Faixa11, QStringLiteral("500"));
    EXPECT_EQ(c.resposta, 0);
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(c.folha.Texto(QStringLiteral("tsRESREAMOMVAL1%1").arg(j)), QStringLiteral("0")) << j;
    EXPECT_EQ(c.folha.Texto("tsRESARMCOMP11"), QStringLiteral("9"));
}

} // namespace
