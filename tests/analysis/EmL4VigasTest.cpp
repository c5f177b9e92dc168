#include "analysis/Escadas.h"
#include "analysis/FolhaMemoria.h"
#include "analysis/core/CalculaEsforcos.h"
#include "analysis/core/EtapasElemento.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Parametros.h"
#include "model/ModuleVAR.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

QStringList Campos(int k, int ultimoValor, bool completa)
{
    QStringList r;
    for (int j = 1; j <= ultimoValor; ++j)
        r << QStringLiteral("tsRESREAMOMVAL%1%2").arg(k).arg(j);
    if (completa) {
        for (int p = 1; p <= 3; ++p)
            r << QStringLiteral("tsRESARMAS%1%2").arg(k).arg(p);
        for (int p = 1; p <= 3; ++p)
            r << QStringLiteral("tsRESARMCOMP%1%2").arg(k).arg(p);
    }
    return r;
}

TEST(EmL4Vigas, DuasFaixasComOPatamarDoPrimeiroLance)
{
    ComLocale l(LocaleVirgula());
    Escada("020");
    Lance(1, 2.4f, 1.6f, 1.2f, 0.2242f);
    // Flight 2's own landing enters its bar lengths only.
    Lance(2, 1.2f, 0.8f, 1.5f, 0.2242f);
    Calculo c;
    Calcula(c, QStringLiteral("711"));
    EXPECT_EQ(c.resposta, 0);
    EXPECT_TRUE(Roteiro().caixas.empty());

    struct Caso {
        const char* campo;
        const char* texto;
    };
    const Caso casos[] = {
        // Reactions: both strips carry the 1.20 m landing of flight 1.
        {"tsRESREAMOMVAL11", "853,2"},
        {"tsRESREAMOMVAL12", "2050,84"},
        {"tsRESREAMOMVAL21", "853,2"},
        {"tsRESREAMOMVAL22", "1025,42"},
        // Moments from each flight's own horizontal length.
        {"tsRESREAMOMVAL13", "288"},
        {"tsRESREAMOMVAL14", "511,92"},
        {"tsRESREAMOMVAL23", "72"},
        {"tsRESREAMOMVAL24", "127,98"},
        {"tsRESARMAS11", "3,36"},
        {"tsRESARMAS12", "3,36"},
        {"tsRESARMAS13", "0,9"},
        {"tsRESARMAS23", "0,9"},
        // Lengths: with LP 1.2 in row 1, with flight 2's LP 1.5 in row 2.
        {"tsRESARMCOMP11", "491"},
        {"tsRESARMCOMP12", "218"},
        {"tsRESARMCOMP13", "120"},
        {"tsRESARMCOMP21", "392"},
        {"tsRESARMCOMP22", "200"},
        {"tsRESARMCOMP23", "120"},
        // Main bars spread over the width, distribution bars along each inclined flight.
        {"tsRESARMNB11", "7"},
        {"tsRESARMNB23", "9"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(c.folha.Texto(caso.campo), QString::fromUtf8(caso.texto)) << caso.campo;
    for (const char* lista : {"tsRESARMNB11", "tsRESARMNB12", "tsRESARMNB21", "tsRESARMNB22"})
        EXPECT_EQ(Itens(c.folha, lista), QStringLiteral("17 11 7")) << lista;
    EXPECT_EQ(Itens(c.folha, "tsRESARMNB13"), QStringLiteral("40 25 16"));
    EXPECT_EQ(Itens(c.folha, "tsRESARMNB23"), QStringLiteral("21 13 9"));

    EXPECT_EQ(Escritos(c.folha), Campos(1, 4, true) + Campos(2, 4, true));
    EXPECT_EQ(c.folha.escritas.last(), QStringLiteral("tsRESARMCOMP23"));
}

TEST(EmL4Vigas, PerguntasPorLance)
{
    const int Sim = Mensagens::Sim, Nao = Mensagens::Nao;
    struct Caso {
        const char* nome;
        float hm1, hm2;
        std::initializer_list<int> respostas;
        int resposta;
        QStringList perguntas; // the flight each question names
        QStringList escritos;
    };
    // 7 cm is below the minimum of 8 cm; the moments themselves need only 6.6 cm.
    const Caso casos[] = {
        {"nenhuma", 0.2242f, 0.2242f, {}, 0, {}, Campos(1, 4, true) + Campos(2, 4, true)},
        {"Sim no 1º", 0.07f, 0.07f, {Sim}, Sim, {"1"}, Campos(1, 4, false)},
        {"Não no 1º", 0.07f, 0.2242f, {Nao}, Nao, {"1"}, Campos(1, 4, true) + Campos(2, 4, true)},
        {"Não no 1º, Sim no 2º", 0.07f, 0.07f, {Nao, Sim}, Sim, {"1", "2"}, Campos(1, 4, true) + Campos(2, 4, false)},
        {"Não nos dois", 0.07f, 0.07f, {Nao, Nao}, Nao, {"1", "2"}, Campos(1, 4, true) + Campos(2, 4, true)},
        {"só no 2º, Não", 0.2242f, 0.07f, {Nao}, Nao, {"2"}, Campos(1, 4, true) + Campos(2, 4, true)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Escada("120");
        Lance(1, 2.4f, 1.6f, 1.2f, caso.hm1);
        Lance(2, 1.2f, 0.8f, 1.2f, caso.hm2);
        Calculo c;
        Calcula(c, QStringLiteral("711"), caso.respostas);
        EXPECT_EQ(c.resposta, caso.resposta);
        ASSERT_EQ(Roteiro().caixas.size(), size_t(caso.perguntas.size()));
        for (size_t i = 0; i < Roteiro().caixas.size(); ++i) {
            EXPECT_EQ(Roteiro().caixas[i].titulo, QStringLiteral("Atenção"));
            EXPECT_EQ(Roteiro().caixas[i].texto,
                EtapasElemento::LinhaLance(caso.perguntas[int(i)].toInt()) + QChar(13)
                    + QStringLiteral("Deseja calcular os esforços novamente com a nova espessura calculada ?"));
        }
        EXPECT_EQ(Escritos(c.folha), caso.escritos);
        if (caso.resposta == Sim) {
            // The minimum thickness beats both stair and ramp bases here.
            EXPECT_EQ(c.nova, QStringLiteral("8"));
        } else {
            EXPECT_EQ(ModeloEscada.HM[1], caso.hm1);
            EXPECT_EQ(ModeloEscada.HM[2], caso.hm2);
        }
    }
}

// Two equal flights: they differ only where the second reads its positive moment in whole kgfm.
TEST(EmL4Vigas, SegundoLanceLeOMomentoPositivoInteiro)
{
    ComLocale l(LocaleVirgula());
    Escada("020");
    Lance(1, 2.61f, 1.74f, 1.2f, 0.09f);
    Lance(2, 2.61f, 1.74f, 1.2f, 0.09f);
    Calculo c;
    Calcula(c, QStringLiteral("800"));
    EXPECT_EQ(c.resposta, 0);
    EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL13"), QStringLiteral("383,24"));
    EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL23"), QStringLiteral("383,24"));
    // Area of 383.24 kgfm against that of 383 kgfm.
    EXPECT_EQ(c.folha.Texto("tsRESARMAS11"), QStringLiteral("1,43"));
    EXPECT_EQ(c.folha.Texto("tsRESARMAS21"), QStringLiteral("1,42"));
    for (const char* campo : {"tsRESREAMOMVAL1", "tsRESARMAS1", "tsRESARMCOMP1"})
        for (int j = 1; j <= 4; ++j) {
            const QString nome = QLatin1String(campo) + QString::number(j);
            if (nome != QLatin1String("tsRESARMAS11")) {
                const QString nome2 = QString(nome).replace(nome.size() - 2, 1, '2');
                EXPECT_EQ(c.folha.Texto(nome), c.folha.Texto(nome2)) << qPrintable(nome);
            }
        }
}

// The same strip as a single flight with landing, except the distribution steel: a fifth of the
// negative steel here, of the positive there.
TEST(EmL4Vigas, DistribuicaoSegueAArmaduraNegativa)
{
    ComLocale l(LocaleVirgula());
    Calculo cs[2];
    const char* codigos[2] = {"020", "010"};
    for (int i = 0; i < 2; ++i) {
        Escada(codigos[i]);
        Lance(1, 4, 2.5f, 1.2f, 0.13f);
        Lance(2, 4, 2.5f, 1.2f, 0.13f);
        Calcula(cs[i], QStringLiteral("1000"));
        EXPECT_EQ(cs[i].resposta, 0);
    }
    const FolhaMemoria &l4 = cs[0].folha, &reta = cs[1].folha;
    EXPECT_EQ(l4.Texto("tsRESREAMOMVAL14"), QStringLiteral("2000"));
    EXPECT_EQ(l4.Texto("tsRESARMAS11"), QStringLiteral("2,95"));
    EXPECT_EQ(l4.Texto("tsRESARMAS12"), QStringLiteral("5,51"));
    EXPECT_EQ(l4.Texto("tsRESARMAS13"), QStringLiteral("1,1"));
    EXPECT_EQ(reta.Texto("tsRESARMAS13"), QStringLiteral("0,9"));
    for (const QString& campo : Campos(1, 4, true))
        if (campo != QLatin1String("tsRESARMAS13")) {
            EXPECT_EQ(l4.Texto(campo), reta.Texto(campo)) << qPrintable(campo);
        }
    for (const char* lista : {"tsRESARMNB11", "tsRESARMESP11", "tsRESARMNB12", "tsRESARMESP12"})
        EXPECT_EQ(l4.listas.value(lista), reta.listas.value(lista)) << lista;
    EXPECT_TRUE(reta.escritas.filter("tsRESREAMOMVAL2").isEmpty());
}

} // namespace
