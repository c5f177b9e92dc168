#include "analysis/u_o/EmU3Vigas.h"

#include "comum/Ambiente.h"
#include "u_o/Linhas.h"

#include <gtest/gtest.h>

namespace {

const int Sim = Mensagens::Sim, Nao = Mensagens::Nao;

// Under 711 with equal flights: the plate's 238.9 goes to the upper beam of flight 1 and the
// lower beam of flight 3 at the end.
TEST(EmU3Vigas, LinhasEAcoplamento)
{
    ComLocale l(LocaleVirgula());
    for (const char* codigo : {"032", "132"}) {
        SCOPED_TRACE(codigo);
        PreparaLances(codigo, 3);
        Calculo c;
        c.folha.DefineTexto(Val(2, 4), "x");
        c.folha.escritas.clear();
        Calcula(c, CalculaEmU3Vigas, QStringLiteral("711"));
        EXPECT_EQ(c.resposta, 0);
        EXPECT_EQ(Valores(c.folha, 1), QStringList({"853,2", "2289,74", "288", "511,92"}));
        EXPECT_EQ(Valores(c.folha, 2), QStringList({"546,05", "120,45", "79,06", "x"}));
        EXPECT_EQ(Valores(c.folha, 3), QStringList({"1092,1", "2050,84", "288", "511,92"}));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS13"), QStringLiteral("0,9"));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS23"), c.folha.Texto("tsRESARMAS22"));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP13"), QStringLiteral("120"));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP21"), QStringLiteral("120"));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP22"), QStringLiteral("491"));
        EXPECT_EQ(Escritos(c.folha),
            Campos(1, true) + ValoresDaPlaca(2, true) + RestoDaPlaca(2) + Campos(3, true)
                + QStringList({Val(1, 2), Val(3, 1)}));
    }
    // Flight 3 on the landing of flight 1, its bars on its own.
    PreparaLances("032", 3);
    ModeloEscada.LP[1] = 1.5f;
    ModeloEscada.LP[3] = 1.0f;
    Calculo c;
    Calcula(c, CalculaEmU3Vigas, QStringLiteral("711"));
    EXPECT_EQ(c.folha.Texto(Val(3, 1)), QStringLiteral("1305,4")); // 711 x 1.5 + 238.9
    EXPECT_EQ(c.folha.Texto("tsRESARMCOMP31"), QStringLiteral("461"));
}

TEST(EmU3Vigas, Perguntas)
{
    ComLocale l(LocalePonto());
    const float fina = 0.07f, boa = 0.13f;
    const QStringList ate2 = Campos(1, true) + ValoresDaPlaca(2, true) + RestoDaPlaca(2);
    const QStringList acoplamento {Val(1, 2), Val(3, 1)};
    VerificaPerguntas(CalculaEmU3Vigas, 3,
        {
            {"Sim no 1º", "032", {fina, boa, boa}, {Sim}, Sim, {1}, Campos(1, false), {}},
            {"Sim no 2º", "132", {boa, fina, boa}, {Sim}, Sim, {2}, Campos(1, true) + ValoresDaPlaca(2, true),
                {{Val(1, 2), "2050.84"}}},
            {"Sim no 3º", "032", {boa, boa, fina}, {Sim}, Sim, {3}, ate2 + Campos(3, false),
                {{Val(1, 2), "2050.84"}, {Val(3, 1), "853.2"}}},
            {"Não no 3º", "132", {boa, boa, fina}, {Nao}, Nao, {3}, ate2 + Campos(3, true) + acoplamento,
                {{Val(1, 2), "2289.74"}, {Val(3, 1), "1092.1"}}},
            {"Não no 1º", "032", {fina, boa, boa}, {Nao}, Nao, {1}, ate2 + Campos(3, true) + acoplamento,
                {{"tsRESARMAS11", "1.39"}}}, // on the 7 cm entered
        });
}

} // namespace
