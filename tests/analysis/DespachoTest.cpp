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
// Two flights of 17.5 x 28 steps; the moments are the test's.
double Momentos[3];

void DuasLajes(float hm1, float hm2, double m1, double m2)
{
    ParametrosDeExemplo();
    ModeloEscada.TIP1 = QStringLiteral("0");
    for (int k = 1; k <= 2; ++k) {
        ModeloEscada.E[k] = 0.175f;
        ModeloEscada.S[k] = 0.28f;
        ModeloEscada.LH[k] = 2.8f;
        ModeloEscada.LV[k] = 1.75f;
    }
    ModeloEscada.HM[1] = hm1;
    ModeloEscada.HM[2] = hm2;
    Momentos[1] = m1;
    Momentos[2] = m2;
}

int EsquemaDeTeste(EtapasElemento& e)
{
    for (int k = 1; k <= 2; ++k) {
        e.EscreveValor(k, 1, e.Carga() * 1.4);
        e.EscreveValor(k, 3, Momentos[k]);
        if (!e.VerificaEspessura(k, e.Valor(k, 3), EtapasElemento::LinhaLance(k)))
            return e.Resposta();
        e.AreaFlexao(k, 1, k, e.Valor(k, 3));
        e.AreaDistribuicao(k, 2, 1);
        e.ListasBarras(k, k, {{1, 120}, {2, 300}});
        e.EscreveComprimento(k, 1, Hipotenusa(ModeloEscada.LH[k], ModeloEscada.LV[k]) * 100);
    }
    return e.Resposta();
}

QString Pergunta(int lance)
{
    return QStringLiteral("A altura mínima da laje do %1º Lance é insuficiente !!!").arg(lance) + QChar(13)
        + QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?");
}

bool LinhaCompleta(const FolhaMemoria& f, int k)
{
    const QString n = QString::number(k);
    return !f.Texto("tsRESARMCOMP" + n + "1").isEmpty() && !f.Texto("tsRESARMNB" + n + "1").isEmpty()
        && !f.Texto("tsRESARMAS" + n + "2").isEmpty();
}

TEST(Despacho, CodigoForaDaTabelaNaoEscreveNada)
{
    FolhaMemoria folha;
    EtapasElemento etapas(folha, QStringLiteral("500"));
    EXPECT_EQ(CalculaEsforcos(QStringLiteral("060"), etapas), 0);
    EXPECT_EQ(CalculaEsforcos(QStringLiteral("20"), etapas), 0);
    EXPECT_TRUE(folha.escritas.isEmpty());
    // Stair and ramp share one slot.
    const Esquema antes = TrocaEsquema(QStringLiteral("000"), EsquemaDeTeste);
    EXPECT_EQ(EsquemaDoCodigo(QStringLiteral("100")), &EsquemaDeTeste);
    TrocaEsquema(QStringLiteral("000"), antes);
}

TEST(Despacho, NaoEDepoisNadaDaSeteComAsDuasLinhas)
{
    ComLocale l(LocaleVirgula());
    DuasLajes(0.05f, 0.15f, 504, 504);
    Roteiro().respostas = {Mensagens::Nao};
    FolhaMemoria folha;
    EtapasElemento etapas(folha, QStringLiteral("500"));
    EXPECT_EQ(EsquemaDeTeste(etapas), Mensagens::Nao);
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(Roteiro().caixas[0].texto, Pergunta(1));
    EXPECT_TRUE(LinhaCompleta(folha, 1));
    EXPECT_TRUE(LinhaCompleta(folha, 2));
    // Row 1 designed with the thickness as entered.
    EXPECT_EQ(ModeloEscada.HM[1], 0.05f);
    EXPECT_DOUBLE_EQ(etapas.Area(1, 1), NumberBox::ValorNumerico(Flexao::CalculaAs(504, 5, 150, 5000), "0.00"));
    // Row 2: the minimum area and its default arrangement, 7 bars of 8 mm at 20.
    EXPECT_EQ(folha.Texto("tsRESARMAS21"), QStringLiteral("2,25"));
    EXPECT_EQ(folha.Texto("tsRESARMNB21"), QStringLiteral("7"));
    EXPECT_EQ(folha.Texto("tsRESARMESP21"), QStringLiteral("20"));
    EXPECT_EQ(folha.Texto("tsRESARMAS22"), QStringLiteral("0,9"));
    EXPECT_EQ(folha.Texto("tsRESARMCOMP21"), QStringLiteral("330"));
    EXPECT_EQ(folha.Texto("tsRESREAMOMVAL21"), QStringLiteral("700"));
}

TEST(Despacho, SimNoSegundoElementoDaSeisComALinhaUmCompleta)
{
    DuasLajes(0.2054f, 0.2054f, 504, 8000);
    Roteiro().respostas = {Mensagens::Sim};
    FolhaMemoria folha;
    EtapasElemento etapas(folha, QStringLiteral("500"));
    EXPECT_EQ(EsquemaDeTeste(etapas), Mensagens::Sim);
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].texto, Pergunta(2));
    EXPECT_TRUE(LinhaCompleta(folha, 1));
    EXPECT_FALSE(folha.Texto("tsRESREAMOMVAL23").isEmpty());
    EXPECT_TRUE(folha.Texto("tsRESARMAS21").isEmpty());
    // Raised to 21.7 cm: (0.217 - 0.0875) x cos(atn(0.175 / 0.28)) = 10.98 cm, so 11 + 1.
    EXPECT_EQ(etapas.NovaEspessura(), QStringLiteral("12"));
}

TEST(Despacho, QuandoAPerguntaEFeita)
{
    struct Caso {
        const char* nome;
        float hm;
        double m;
        bool pergunta;
    };
    ParametrosDeExemplo();
    const float exata = float(Flexao::CalculaAlturaMinima(5000, 1.15f, 150, 1.4f, 504, 1.4f, 0, 1.5f, 0.06f) / 100);
    const Caso casos[] = {
        {"espessura folgada", 0.15f, 504, false},
        {"abaixo da altura mínima, momento pequeno", 0.07f, 100, true},
        {"igual à exigida", exata, 504, true},
        {"abaixo da exigida", 0.06f, 504, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DuasLajes(c.hm, 0.15f, c.m, 0);
        Roteiro().caixas.clear();
        FolhaMemoria folha;
        EtapasElemento etapas(folha, QStringLiteral("500"));
        EXPECT_EQ(etapas.VerificaEspessura(1, c.m, EtapasElemento::LinhaLaje()), true);
        EXPECT_EQ(Roteiro().caixas.size(), c.pergunta ? 1u : 0u);
        EXPECT_EQ(etapas.Resposta(), c.pergunta ? Mensagens::Nao : 0);
        EXPECT_EQ(ModeloEscada.HM[1], c.hm);
    }
}

TEST(Despacho, NovaEspessura)
{
    struct Caso {
        double T;
        float minima;
        const char* texto;
    } casos[] = {{12.0, 8, "13"}, {12.4, 8, "13"}, {7.3, 8, "8"}, {-2, 8, "8"}, {9.6, 8, "11"}};
    for (const Caso& c : casos)
        EXPECT_EQ(EtapasElemento::TextoEspessura(c.T, c.minima), QString::fromLatin1(c.texto)) << c.T;

    // A ramp keeps the raised mean thickness itself: 21.7 cm.
    DuasLajes(0.15f, 0.15f, 8000, 0);
    ModeloEscada.TIP1 = QStringLiteral("1");
    Roteiro().respostas = {Mensagens::Sim};
    FolhaMemoria folha;
    EtapasElemento etapas(folha, QStringLiteral("500"));
    EXPECT_FALSE(etapas.VerificaEspessura(1, 8000, EtapasElemento::LinhaLaje()));
    EXPECT_EQ(etapas.NovaEspessura(), QStringLiteral("23"));
}

TEST(Despacho, ValoresEscritosComDuasCasasELidosAssim)
{
    ComLocale l(LocaleVirgula());
    FolhaMemoria folha;
    EtapasElemento etapas(folha, QStringLiteral("612,345"));
    EXPECT_DOUBLE_EQ(etapas.Carga(), 612.35);
    etapas.EscreveValor(1, 3, 123.456);
    EXPECT_EQ(folha.Texto("tsRESREAMOMVAL13"), QStringLiteral("123,46"));
    EXPECT_DOUBLE_EQ(etapas.Valor(1, 3), 123.46);
    etapas.EscreveValor(1, 4, 2.5);
    EXPECT_EQ(folha.Texto("tsRESREAMOMVAL14"), QStringLiteral("2,5"));
    etapas.EscreveComprimento(1, 1, 329.5);
    EXPECT_EQ(folha.Texto("tsRESARMCOMP11"), QStringLiteral("330"));
}

TEST(Despacho, HipotenusaEProjecao)
{
    EXPECT_NEAR(Hipotenusa(3, 4), 5, 1e-12);
    EXPECT_NEAR(ProjecaoSeno(0.1f, 30), 0.1f * std::sin(30 * 3.1415 / 180), 1e-12);
}

} // namespace
