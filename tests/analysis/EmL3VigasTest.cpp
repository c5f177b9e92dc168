#include "analysis/core/EmL3Vigas.h"

#include "analysis/Escadas.h"
#include "analysis/FolhaMemoria.h"
#include "analysis/core/CoeficientesLaje.h"
#include "analysis/core/EtapasElemento.h"
#include "analysis/core/Flexao.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Parametros.h"
#include "model/ModuleVAR.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Row k as written: values, then areas and lengths when the row was completed.
QStringList CamposEmOrdem(int k, bool completa)
{
    QStringList r;
    for (int j = 1; j <= 4; ++j)
        r << QStringLiteral("tsRESREAMOMVAL%1%2").arg(k).arg(j);
    if (completa) {
        for (int p = 1; p <= 3; ++p)
            r << QStringLiteral("tsRESARMAS%1%2").arg(k).arg(p);
        // The plate writes its width length last.
        const int ordem[2][3] = {{2, 3, 1}, {1, 2, 3}};
        for (int p : ordem[k - 1])
            r << QStringLiteral("tsRESARMCOMP%1%2").arg(k).arg(p);
    }
    return r;
}

const QString Pergunta2 = QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?");

TEST(EmL3Vigas, PlacaEFaixaComAReacaoDaPlaca)
{
    struct Campo {
        const char* campo;
        const char* texto;
    };
    struct Caso {
        const char* nome;
        float LX, LH1, HM1;
        const char* carga;
        std::vector<Campo> campos;
    };
    const Caso casos[] = {
        {"razão 0,5", 1.2f, 2.4f, 0.2242f, "500",
            {
                {"tsRESREAMOMVAL11", "168"},
                {"tsRESREAMOMVAL12", "384"},
                {"tsRESREAMOMVAL13", "84,71"},
                {"tsRESREAMOMVAL14", "55,6"},
                {"tsRESARMAS11", "3,36"},
                {"tsRESARMAS12", "3,36"},
                {"tsRESARMAS13", "3,36"},
                // The strip's lengths one position on; the width in position 1.
                {"tsRESARMCOMP11", "120"},
                {"tsRESARMCOMP12", "491"},
                {"tsRESARMCOMP13", "218"},
                // Position 1 spread along the 2.88 m flight, 2 and 3 across the width.
                {"tsRESARMNB11", "40 25 16"},
                {"tsRESARMNB12", "17 11 7"},
                // 500 x 1.20 on the landing of flight 1, plus row 1's value 1.
                {"tsRESREAMOMVAL21", "768"},
                {"tsRESREAMOMVAL22", "721,11"},
                {"tsRESREAMOMVAL23", "50,63"},
                {"tsRESREAMOMVAL24", "90"},
                {"tsRESARMAS21", "3,36"},
                {"tsRESARMAS22", "3,36"},
                {"tsRESARMAS23", "0,9"},
                // Flight 2's own landing of 1.50 m in its lengths.
                {"tsRESARMCOMP21", "392"},
                {"tsRESARMCOMP22", "200"},
                {"tsRESARMCOMP23", "120"},
                {"tsRESARMNB21", "17 11 7"},
                {"tsRESARMNB22", "17 11 7"},
                {"tsRESARMNB23", "21 13 9"},
            }},
        // Area 3 copies area 2, not a distribution area of 0.9.
        {"áreas distintas", 1.2f, 2.4f, 0.1f, "4000",
            {
                {"tsRESREAMOMVAL11", "1344"},
                {"tsRESREAMOMVAL12", "3072"},
                {"tsRESREAMOMVAL13", "677,65"},
                {"tsRESREAMOMVAL14", "444,79"},
                {"tsRESARMAS11", "2,31"},
                {"tsRESARMAS12", "1,5"},
                {"tsRESARMAS13", "1,5"},
                {"tsRESARMNB11", "40 30 16"},
                {"tsRESARMNB12", "13 7"},
                {"tsRESARMESP12", "10 20"},
                {"tsRESREAMOMVAL21", "6144"},
            }},
        // Width 1.875 times the span: the coefficients of the row 1.5.
        {"razão acima de 1,5", 1.5f, 0.8f, 0.2242f, "500",
            {
                {"tsRESREAMOMVAL11", "90"},
                {"tsRESREAMOMVAL12", "210"},
                {"tsRESREAMOMVAL13", "39,22"},
                {"tsRESREAMOMVAL14", "9,62"},
                {"tsRESARMCOMP11", "150"},
                {"tsRESREAMOMVAL21", "690"},
                {"tsRESARMCOMP23", "150"},
            }},
    };
    ComLocale l(LocaleVirgula());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Escada("021", caso.LX);
        Lance(1, caso.LH1, 1.6f, 1.2f, caso.HM1);
        Lance(2, 1.2f, 0.8f, 1.5f, 0.2242f);
        Calculo c;
        Calcula(c, QString::fromLatin1(caso.carga));
        EXPECT_EQ(c.resposta, 0);
        EXPECT_TRUE(Roteiro().caixas.empty());
        for (const Campo& campo : caso.campos) {
            const QString nome = QLatin1String(campo.campo);
            const QString texto = c.folha.listas.contains(nome) ? Itens(c.folha, nome) : c.folha.Texto(nome);
            EXPECT_EQ(texto, QString::fromUtf8(campo.texto)) << campo.campo;
        }
        // Position 3 of the plate repeats position 2 entry by entry.
        for (const char* lista : {"tsRESARMNB1", "tsRESARMFI1", "tsRESARMESP1"}) {
            const QString p2 = QLatin1String(lista) + '2', p3 = QLatin1String(lista) + '3';
            EXPECT_EQ(c.folha.listas.value(p3), c.folha.listas.value(p2)) << lista;
            EXPECT_EQ(c.folha.Texto(p3), c.folha.Texto(p2)) << lista;
        }
        EXPECT_EQ(Escritos(c.folha), CamposEmOrdem(1, true) + CamposEmOrdem(2, true));
        EXPECT_EQ(c.folha.escritas.last(), QStringLiteral("tsRESARMCOMP23"));
        EXPECT_EQ(ModeloEscada.DiametroBarra, 4.0f);
    }
}

// The plate's check takes M1 as computed (84.7059), not as shown (84.71): a mean thickness equal to
// what 84.71 needs is enough without a question, one equal to what M1 needs raises it.
TEST(EmL3Vigas, VerificacaoDaPlacaUsaOMomentoCalculado)
{
    ComLocale l(LocalePonto());
    ParametrosDeExemplo();
    const TParametrosCalculo& pc = ParametrosCalculo;
    auto t = [&pc](double M) {
        return float(Flexao::CalculaAlturaMinima(
                         pc.Fyk, pc.GamaS, pc.Fck, pc.GamaC, M, pc.GamaF, 0, pc.Cobertura, pc.FatorSecaoMin)
            / 100);
    };
    double M1, M2, M3, R1, R2;
    CoeficientesLajeTabela(1.2f, 2.4f, 500, M1, M2, M3, R1, R2);
    ASSERT_NEAR(M1, 84.7059, 1e-4);
    ASSERT_LT(t(float(M1)), t(84.71));

    struct Caso {
        const char* nome;
        float HM1;
        size_t perguntas;
    };
    const Caso casos[] = {
        {"espessura do momento mostrado", t(84.71), 0},
        {"espessura do momento calculado", t(float(M1)), 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Escada("021");
        // A minimum thickness below both, so only the moment decides.
        ParametrosCalculo.AlturaMin = 3;
        Lance(1, 2.4f, 1.6f, 1.2f, caso.HM1);
        Lance(2, 1.2f, 0.8f, 1.2f, 0.2242f);
        Calculo c;
        Calcula(c, QStringLiteral("500"));
        EXPECT_EQ(Roteiro().caixas.size(), caso.perguntas);
        EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL13"), QStringLiteral("84.71"));
    }
}

TEST(EmL3Vigas, PerguntasPorLance)
{
    const int Sim = Mensagens::Sim, Nao = Mensagens::Nao;
    struct Caso {
        const char* nome;
        const char* codigo;
        const char* carga;
        float hm1, hm2;
        std::initializer_list<int> respostas;
        int resposta;
        QStringList perguntas; // the flight each question names
        QStringList escritos;
        const char* nova;
    };
    // 7 cm is below the minimum of 8 cm; under 711 the moments need less than 7 cm. Under 5000 the
    // plate needs 8.07 cm: 9 cm for a ramp, and the 8 cm minimum beats the stair's slab.
    const Caso casos[] = {
        {"nenhuma", "021", "711", 0.2242f, 0.2242f, {}, 0, {}, CamposEmOrdem(1, true) + CamposEmOrdem(2, true), ""},
        {"Sim no 1º", "021", "711", 0.07f, 0.07f, {Sim}, Sim, {"1"}, CamposEmOrdem(1, false), "8"},
        {"Sim no 1º, escada", "021", "5000", 0.07f, 0.2242f, {Sim}, Sim, {"1"}, CamposEmOrdem(1, false), "8"},
        {"Sim no 1º, rampa", "121", "5000", 0.07f, 0.2242f, {Sim}, Sim, {"1"}, CamposEmOrdem(1, false), "9"},
        {"Não no 1º", "121", "711", 0.07f, 0.2242f, {Nao}, Nao, {"1"}, CamposEmOrdem(1, true) + CamposEmOrdem(2, true),
            ""},
        {"Não no 1º, Sim no 2º", "021", "711", 0.07f, 0.07f, {Nao, Sim}, Sim, {"1", "2"},
            CamposEmOrdem(1, true) + CamposEmOrdem(2, false), "8"},
        {"Não nos dois", "021", "711", 0.07f, 0.07f, {Nao, Nao}, Nao, {"1", "2"},
            CamposEmOrdem(1, true) + CamposEmOrdem(2, true), ""},
        {"só no 2º, Não", "121", "711", 0.2242f, 0.07f, {Nao}, Nao, {"2"},
            CamposEmOrdem(1, true) + CamposEmOrdem(2, true), ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Escada(caso.codigo);
        Lance(1, 2.4f, 1.6f, 1.2f, caso.hm1);
        Lance(2, 1.2f, 0.8f, 1.2f, caso.hm2);
        Calculo c;
        Calcula(c, QString::fromLatin1(caso.carga), caso.respostas);
        EXPECT_EQ(c.resposta, caso.resposta);
        ASSERT_EQ(Roteiro().caixas.size(), size_t(caso.perguntas.size()));
        for (size_t i = 0; i < Roteiro().caixas.size(); ++i) {
            EXPECT_EQ(Roteiro().caixas[i].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(Roteiro().caixas[i].texto,
                EtapasElemento::LinhaLance(caso.perguntas[int(i)].toInt()) + QChar(13) + Pergunta2);
        }
        EXPECT_EQ(Escritos(c.folha), caso.escritos);
        EXPECT_EQ(c.nova, QLatin1String(caso.nova));
        if (caso.resposta != Sim) {
            EXPECT_EQ(ModeloEscada.HM[1], caso.hm1);
            EXPECT_EQ(ModeloEscada.HM[2], caso.hm2);
        }
    }
}

// Stair and ramp share the scheme: the same rows, with or without questions.
TEST(EmL3Vigas, EscadaERampaDaoAsMesmasLinhas)
{
    for (float hm : {0.2242f, 0.07f}) {
        SCOPED_TRACE(hm);
        Calculo cs[2];
        const char* codigos[2] = {"021", "121"};
        for (int i = 0; i < 2; ++i) {
            Escada(codigos[i]);
            Lance(1, 2.4f, 1.6f, 1.2f, hm);
            Lance(2, 1.2f, 0.8f, 1.5f, hm);
            Calcula(cs[i], QStringLiteral("711"), {Mensagens::Nao, Mensagens::Nao});
        }
        EXPECT_EQ(cs[0].resposta, cs[1].resposta);
        EXPECT_EQ(cs[0].folha.textos, cs[1].folha.textos);
        EXPECT_EQ(cs[0].folha.listas, cs[1].folha.listas);
        EXPECT_EQ(cs[0].folha.escritas, cs[1].folha.escritas);
    }
}

} // namespace
