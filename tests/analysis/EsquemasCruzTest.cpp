#include "analysis/core/EsquemasCruz.h"

#include "analysis/Escadas.h"
#include "analysis/FolhaMemoria.h"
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

const char* const Codigos[] = {"002", "102", "012", "112"};

// A flight of 18 x 24 steps on a 12 cm slab, with a 1.20 m landing.
void Lance(const char* codigo, float LX, float LH, float LV, float HM)
{
    ParametrosDeExemplo();
    ModeloEscada = {};
    ModeloEscada.CodigoConcepcao = QString::fromLatin1(codigo);
    ModeloEscada.TIP1 = ModeloEscada.CodigoConcepcao.left(1);
    ModeloEscada.LX = LX;
    ModeloEscada.LH[1] = LH;
    ModeloEscada.LV[1] = LV;
    ModeloEscada.ALFA[1] = float(std::atan(double(LV) / LH) * 180 / M_PI);
    ModeloEscada.LP[1] = 1.2f;
    ModeloEscada.E[1] = 0.18f;
    ModeloEscada.S[1] = 0.24f;
    ModeloEscada.HM[1] = HM;
    ModeloEscada.H = 0.12f;
}

struct Calculo {
    FolhaMemoria folha;
    int resposta = -1;
    QString nova;
};

void Calcula(Calculo& c, const QString& carga, std::initializer_list<int> respostas = {})
{
    Roteiro().caixas.clear();
    Roteiro().respostas = respostas;
    EtapasElemento etapas(c.folha, carga);
    const bool semPatamar = ModeloEscada.CodigoConcepcao.endsWith(QLatin1String("02"));
    c.resposta = semPatamar ? CalculaSemPatamarCruz(etapas) : CalculaComPatamarCruz(etapas);
    c.nova = etapas.NovaEspessura();
}

QString Campo(const char* prefixo, int n)
{
    return QLatin1String(prefixo) + QLatin1Char('1') + QString::number(n);
}

TEST(EsquemasCruz, LajeCruzDivideACargaPelasQuartasPotencias)
{
    struct Caso {
        double l1, l2, q;
    };
    const Caso casos[] = {{1.2, 3, 800}, {2, 2, 1000}, {3, 2, 650}, {1.05, 4.37, 1234.56}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.l1 << " x " << c.l2);
        double M1, M2, X1, X2, R2, R1;
        CalculaLajeCruz(5, 5, c.l1, c.l2, 8, 8, 0, 0, c.q, M1, M2, X1, X2, R2, R1);
        // The two shares make up the load.
        EXPECT_NEAR(2 * R1 / c.l1 + 2 * R2 / c.l2, c.q, 1e-9 * c.q);
        // Equal reduction factors in both directions.
        EXPECT_NEAR(M1 / M2, (c.l2 * c.l2) / (c.l1 * c.l1), 1e-12 * M1 / M2);
        EXPECT_NEAR(R1 / R2, std::pow(c.l2 / c.l1, 3), 1e-12 * R1 / R2);
        EXPECT_EQ(X1, 0);
        EXPECT_EQ(X2, 0);
    }

    double M1, M2, X1, X2, R2, R1;
    // A square panel: q·l²·7/192 (l²/27.43) both ways.
    CalculaLajeCruz(5, 5, 2, 2, 8, 8, 0, 0, 1000, M1, M2, X1, X2, R2, R1);
    EXPECT_NEAR(M1, 4000.0 * 7 / 192, 1e-9);
    EXPECT_NEAR(M2, 4000.0 * 7 / 192, 1e-9);
    EXPECT_NEAR(R1, 500, 1e-9);
    EXPECT_NEAR(R2, 500, 1e-9);

    // Other coefficients: shares 2·3⁴ : 1·2⁴ of 97, divisors in the moments, factors in X.
    CalculaLajeCruz(1, 2, 2, 3, 10, 12, 0.5, 0.25, 970, M1, M2, X1, X2, R2, R1);
    const double q1 = 970.0 * 162 / 178, q2 = 970.0 * 16 / 178;
    EXPECT_NEAR(R1, q1 * 2 / 2, 1e-9);
    EXPECT_NEAR(R2, q2 * 3 / 2, 1e-9);
    EXPECT_NEAR(M1, q1 * 4 / 10 * (1 - 20.0 / 30 * 2 * 36 / 178), 1e-9);
    EXPECT_NEAR(M2, q2 * 9 / 12 * (1 - 20.0 / 36 * 1 * 36 / 178), 1e-9);
    EXPECT_NEAR(X1, 0.5 * q1 * 4, 1e-9);
    EXPECT_NEAR(X2, 0.25 * q2 * 9, 1e-9);

    // No span: zeros, not 0 / 0.
    CalculaLajeCruz(5, 5, 0, 0, 8, 8, 0, 0, 1000, M1, M2, X1, X2, R2, R1);
    for (double r : {M1, M2, X1, X2, R2, R1})
        EXPECT_EQ(r, 0);
}

TEST(EsquemasCruz, QuatroCodigosEscrevemAMesmaLinha)
{
    struct Caso {
        const char* nome;
        float LX, LH, LV, HM;
        const char* carga;
        const char* valores[6];
        const char* areas[3];
        const char* contagens[2]; // position 1; position 2, and 3 with it
        const char* bitolas[2];
        const char* comprimentos[3];
    };
    const Caso casos[] = {
        {"worked example, L = 3.00", 1.2f, 2.4f, 1.8f, 0.24f, "800",
            {"29,95", "29,95", "468,02", "468,02", "122,15", "19,54"}, {"3,6", "3,6", "3,6"}, {"41 31 16", "17 13 7"},
            {"6,3 8 10", "6,3 8 10"}, {"120", "503", "222"}},
        {"square panel", 2, 1.6f, 1.2f, 0.24f, "1000", {"500", "500", "500", "500", "145,83", "145,83"},
            {"3,6", "3,6", "3,6"}, {"28 21 11", "28 21 11"}, {"6,3 8 10", "6,3 8 10"}, {"200", "403", "188"}},
        // Position 1 counts along the flight, positions 2 and 3 across the width.
        {"longer flight", 1.2f, 3.6f, 2.7f, 0.24f, "800", {"9,06", "9,06", "477,58", "477,58", "134,83", "9,59"},
            {"3,6", "3,6", "3,6"}, {"61 46 24", "17 13 7"}, {"6,3 8 10", "6,3 8 10"}, {"120", "653", "272"}},
        {"wider than long", 3.6f, 2.4f, 1.8f, 0.24f, "800",
            {"809,58", "809,58", "468,51", "468,51", "257,03", "370,13"}, {"3,6", "3,6", "3,6"},
            {"41 31 16", "49 37 19"}, {"6,3 8 10", "6,3 8 10"}, {"360", "503", "222"}},
        // Each direction designed for its own moment.
        {"thin slab", 3, 4.8f, 3.6f, 0.09f, "1000", {"176,47", "176,47", "1411,76", "1411,76", "851,21", "212,8"},
            {"3,34", "1,35", "3,34"}, {"81 49 31", "25 16"}, {"6,3 8 10", "5 6,3"}, {"300", "803", "322"}},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Calculo calculos[4];
        for (int i = 0; i < 4; ++i) {
            Lance(Codigos[i], c.LX, c.LH, c.LV, c.HM);
            Calcula(calculos[i], QLatin1String(c.carga));
            EXPECT_EQ(calculos[i].resposta, 0);
            EXPECT_TRUE(Roteiro().caixas.empty());
            EXPECT_EQ(ModeloEscada.HM[1], c.HM);
            EXPECT_EQ(ModeloEscada.DiametroBarra, 4.0f);
            if (i > 0) {
                SCOPED_TRACE(Codigos[i]);
                EXPECT_EQ(calculos[i].folha.escritas, calculos[0].folha.escritas);
                EXPECT_EQ(calculos[i].folha.textos, calculos[0].folha.textos);
                EXPECT_EQ(calculos[i].folha.listas, calculos[0].folha.listas);
            }
        }
        const FolhaMemoria& f = calculos[0].folha;
        for (int j = 1; j <= 6; ++j)
            EXPECT_EQ(f.Texto(Campo("tsRESREAMOMVAL", j)), QLatin1String(c.valores[j - 1])) << j;
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(f.Texto(Campo("tsRESARMAS", p)), QLatin1String(c.areas[p - 1]));
            EXPECT_EQ(f.Texto(Campo("tsRESARMCOMP", p)), QLatin1String(c.comprimentos[p - 1]));
            const int lista = p == 1 ? 0 : 1;
            EXPECT_EQ(Itens(f, Campo("tsRESARMNB", p)), QLatin1String(c.contagens[lista]));
            EXPECT_EQ(Itens(f, Campo("tsRESARMFI", p)), QLatin1String(c.bitolas[lista]));
        }
        // Position 3 holds position 2's arrangements, entry by entry, and its choice.
        for (const char* lista : {"tsRESARMNB", "tsRESARMFI", "tsRESARMESP"}) {
            EXPECT_EQ(f.listas.value(Campo(lista, 3)), f.listas.value(Campo(lista, 2))) << lista;
            EXPECT_EQ(f.Texto(Campo(lista, 3)), f.Texto(Campo(lista, 2))) << lista;
        }
        // Values, areas, lengths in that order; the last write is length 3.
        QStringList numeros;
        for (const QString& campo : f.escritas)
            if (!campo.startsWith(QLatin1String("tsRESARMNB")) && !campo.startsWith(QLatin1String("tsRESARMFI"))
                && !campo.startsWith(QLatin1String("tsRESARMESP")))
                numeros << campo;
        QStringList esperados;
        for (int j = 1; j <= 6; ++j)
            esperados << Campo("tsRESREAMOMVAL", j);
        for (int p = 1; p <= 3; ++p)
            esperados << Campo("tsRESARMAS", p);
        for (int p = 1; p <= 3; ++p)
            esperados << Campo("tsRESARMCOMP", p);
        EXPECT_EQ(numeros, esperados);
        EXPECT_EQ(f.escritas.last(), QStringLiteral("tsRESARMCOMP13"));
    }
}

// The thickness check's moment as the plate gives it, with a setting low enough that only the
// required thickness asks.
struct Verificacao {
    const char* nome;
    float LX, LH, LV;
    bool ladoLongo; // the moment along the flight governs
};

float Exigida(const Verificacao& v, double q)
{
    double M1, M2, X1, X2, R2, R1;
    CalculaLajeCruz(5, 5, v.LX, Hipotenusa(v.LH, v.LV), 8, 8, 0, 0, q, M1, M2, X1, X2, R2, R1);
    EXPECT_EQ(M2 > M1, v.ladoLongo);
    const TParametrosCalculo& pc = ParametrosCalculo;
    const float M = float(v.ladoLongo ? M2 : M1);
    return float(
        Flexao::CalculaAlturaMinima(pc.Fyk, pc.GamaS, pc.Fck, pc.GamaC, M, pc.GamaF, 0, pc.Cobertura, pc.FatorSecaoMin)
        / 100);
}

TEST(EsquemasCruz, VerificaOMaiorMomentoComTodasAsDecimais)
{
    const Verificacao casos[] = {
        // M1 = 122.152..., written as 122.15.
        {"worked example", 1.2f, 2.4f, 1.8f, false},
        {"wider than long", 3.6f, 2.4f, 1.8f, true},
    };
    ComLocale l(LocaleVirgula());
    for (const Verificacao& v : casos) {
        SCOPED_TRACE(v.nome);
        // Exactly the thickness the unrounded moment requires: asked. The two-decimal moment, or
        // the other direction's, would need less and ask nothing.
        Lance("002", v.LX, v.LH, v.LV, 0);
        ParametrosCalculo.AlturaMin = 1;
        const float t = Exigida(v, 800);
        ModeloEscada.HM[1] = t;
        Calculo c;
        Calcula(c, QStringLiteral("800"), {Mensagens::Nao});
        EXPECT_EQ(c.resposta, Mensagens::Nao);
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("Atenção"));
        EXPECT_EQ(Roteiro().caixas[0].texto,
            EtapasElemento::LinhaLaje() + QChar(13)
                + QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?"));

        // A hair thicker: nothing asked.
        Lance("002", v.LX, v.LH, v.LV, std::nextafter(t, 1.0f));
        ParametrosCalculo.AlturaMin = 1;
        Calculo d;
        Calcula(d, QStringLiteral("800"));
        EXPECT_EQ(d.resposta, 0);
        EXPECT_TRUE(Roteiro().caixas.empty());
    }
}

// A 3.00 x 6.00 m plate under 1000 kgf/m² on a 5 cm slab: 851.21 kgfm across needs 8.09 cm.
TEST(EsquemasCruz, RespostaAPerguntaDaEspessura)
{
    ComLocale l(LocaleVirgula());
    QStringList novas;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(Codigos[i]);
        for (int sim = 0; sim < 2; ++sim) {
            Lance(Codigos[i], 3, 4.8f, 3.6f, 0.05f);
            Calculo c;
            Calcula(c, QStringLiteral("1000"), {sim ? Mensagens::Sim : Mensagens::Nao});
            ASSERT_EQ(Roteiro().caixas.size(), 1u);
            const FolhaMemoria& f = c.folha;
            EXPECT_EQ(f.Texto("tsRESREAMOMVAL15"), QStringLiteral("851,21"));
            if (sim) {
                EXPECT_EQ(c.resposta, Mensagens::Sim);
                QStringList valores;
                for (int j = 1; j <= 6; ++j)
                    valores << Campo("tsRESREAMOMVAL", j);
                EXPECT_EQ(f.escritas, valores);
                novas << c.nova;
                continue;
            }
            EXPECT_EQ(c.resposta, Mensagens::Nao);
            EXPECT_EQ(ModeloEscada.HM[1], 0.05f);
            EXPECT_TRUE(c.nova.isEmpty());
            // Designed at 5 cm: across, the section fails; along, 212.8 kgfm is carried.
            EXPECT_EQ(f.Texto("tsRESARMAS11"), QStringLiteral("0"));
            EXPECT_EQ(f.Texto("tsRESARMAS12"), QStringLiteral("1,47"));
            EXPECT_EQ(f.Texto("tsRESARMAS13"), QStringLiteral("0"));
            EXPECT_EQ(f.NumeroItens("tsRESARMNB11"), 0);
            EXPECT_GT(f.NumeroItens("tsRESARMNB12"), 0);
            // Position 3 is refused by area 1, whatever position 2 found.
            EXPECT_EQ(f.NumeroItens("tsRESARMNB13"), 0);
            EXPECT_EQ(f.Texto("tsRESARMNB13"), QString());
            EXPECT_EQ(f.Texto("tsRESARMCOMP11"), QStringLiteral("300"));
            EXPECT_EQ(f.escritas.last(), QStringLiteral("tsRESARMCOMP13"));
        }
    }
    // In code order. Stair: (0.0809 - 0.09) x cos(atn(0.75)) below the 8 cm setting; ramp: 8.09 cm rounded, plus 1.
    EXPECT_EQ(novas, QStringList({"8", "9", "8", "9"}));
}

} // namespace
