#include "analysis/u_o/EmU4Vigas.h"

#include "comum/Ambiente.h"
#include "u_o/Linhas.h"

#include <gtest/gtest.h>

namespace {

const int Sim = Mensagens::Sim, Nao = Mensagens::Nao;

const QStringList Placa {"238.9", "546.05", "120.45", "79.06"};

// Under 711 with equal flights: plates 1 and 3 with four values, the strip between them on
// 853.2 + 238.9 and 2050.84 + 238.9.
TEST(EmU4Vigas, LinhasEAcoplamentos)
{
    ComLocale l(LocalePonto());
    for (const char* codigo : {"031", "131"}) {
        SCOPED_TRACE(codigo);
        PreparaLances(codigo, 3);
        Calculo c;
        Calcula(c, CalculaEmU4Vigas, QStringLiteral("711"));
        EXPECT_EQ(c.resposta, 0);
        EXPECT_TRUE(Roteiro().caixas.empty());
        EXPECT_EQ(Valores(c.folha, 1), Placa);
        EXPECT_EQ(Valores(c.folha, 2), QStringList({"1092.1", "2289.74", "288", "511.92"}));
        EXPECT_EQ(Valores(c.folha, 3), Placa);
        // The strip keeps its distribution steel; the plates copy area 2.
        EXPECT_EQ(c.folha.Texto("tsRESARMAS23"), QStringLiteral("0.9"));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS13"), c.folha.Texto("tsRESARMAS12"));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS33"), c.folha.Texto("tsRESARMAS32"));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP11"), QStringLiteral("120"));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP21"), QStringLiteral("491"));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP23"), QStringLiteral("120"));
        // Plate 3's edge reaches row 2 between its values and its areas.
        EXPECT_EQ(Escritos(c.folha),
            ValoresDaPlaca(1, false) + RestoDaPlaca(1) + Campos(2, true) + ValoresDaPlaca(3, false)
                + QStringList({Val(2, 2)}) + RestoDaPlaca(3));
    }
}

// The lower reaction of flight 2 adds A (895.923) to the 238.91 row 1 shows, not to its 238.9128.
// Flight 2's own landing changes only its bar lengths.
TEST(EmU4Vigas, AcoplamentoComOValorMostrado)
{
    ComLocale l(LocalePonto());
    PreparaLances("031", 3);
    ModeloEscada.LP[1] = 1.26f;
    ModeloEscada.LP[2] = 1.5f;
    Calculo c;
    Calcula(c, CalculaEmU4Vigas, QStringLiteral("711.05"));
    EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL11"), QStringLiteral("238.91"));
    EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL21"), QStringLiteral("1134.83"));
    EXPECT_EQ(c.folha.Texto("tsRESREAMOMVAL22"), QStringLiteral("2289.89")); // 2050.98 + 238.91
    EXPECT_EQ(c.folha.Texto("tsRESARMCOMP21"), QStringLiteral("536"));
    EXPECT_EQ(c.folha.Texto("tsRESARMCOMP22"), QStringLiteral("248"));
}

TEST(EmU4Vigas, Perguntas)
{
    ComLocale l(LocalePonto());
    // 7 cm is below the minimum of 8 cm.
    const float fina = 0.07f, boa = 0.13f;
    const QStringList completas = ValoresDaPlaca(1, false) + RestoDaPlaca(1) + Campos(2, true);
    const QStringList valores3 = ValoresDaPlaca(3, false) + QStringList {Val(2, 2)};
    VerificaPerguntas(CalculaEmU4Vigas, 3,
        {
            {"Sim no 1º", "031", {fina, boa, boa}, {Sim}, Sim, {1}, ValoresDaPlaca(1, false), {}},
            // Row 2 coupled on its lower beam, not yet on its upper one.
            {"Sim no 2º", "131", {boa, fina, boa}, {Sim}, Sim, {2},
                ValoresDaPlaca(1, false) + RestoDaPlaca(1) + Campos(2, false),
                {{Val(2, 1), "1092.1"}, {Val(2, 2), "2050.84"}}},
            {"Não no 1º, Sim no 3º", "031", {fina, boa, fina}, {Nao, Sim}, Sim, {1, 3}, completas + valores3,
                {{Val(2, 2), "2289.74"}}},
            // The areas of row 1 on the 7 cm entered: the minimum.
            {"Não no 1º", "131", {fina, boa, boa}, {Nao}, Nao, {1}, completas + valores3 + RestoDaPlaca(3),
                {{Val(2, 2), "2289.74"}, {"tsRESARMAS11", "1.05"}}},
        });
}

} // namespace
