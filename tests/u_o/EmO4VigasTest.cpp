#include "analysis/u_o/EmO4Vigas.h"

#include "comum/Ambiente.h"
#include "u_o/Linhas.h"

#include <gtest/gtest.h>

namespace {

const int Sim = Mensagens::Sim, Nao = Mensagens::Nao;

const QStringList Faixa {"853.2", "2050.84", "288", "511.92"};

// Under 711 with equal flights: plate 1 shows its own edge, plate 3 gives 238.9 to the lower
// beams of flights 2 and 4 at the end.
TEST(EmO4Vigas, LinhasEAcoplamento)
{
    ComLocale l(LocalePonto());
    for (const char* codigo : {"041", "141"}) {
        SCOPED_TRACE(codigo);
        PreparaLances(codigo, 4);
        Calculo c;
        c.folha.DefineTexto(Val(3, 4), "x");
        c.folha.escritas.clear();
        Calcula(c, CalculaEmO4Vigas, QStringLiteral("711"));
        EXPECT_EQ(c.resposta, 0);
        EXPECT_EQ(Valores(c.folha, 1), QStringList({"238.9", "546.05", "120.45", "79.06"}));
        EXPECT_EQ(Valores(c.folha, 2), QStringList({"1092.1", "2050.84", "288", "511.92"}));
        EXPECT_EQ(Valores(c.folha, 3), QStringList({"546.05", "120.45", "79.06", "x"}));
        EXPECT_EQ(Valores(c.folha, 4), QStringList({"1092.1", "2050.84", "288", "511.92"}));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS33"), c.folha.Texto("tsRESARMAS32"));
        EXPECT_EQ(c.folha.Texto("tsRESARMAS43"), QStringLiteral("0.9"));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP31"), QStringLiteral("120"));
        EXPECT_EQ(c.folha.Texto("tsRESARMCOMP32"), QStringLiteral("491"));
        EXPECT_EQ(Escritos(c.folha),
            ValoresDaPlaca(1, false) + RestoDaPlaca(1) + Campos(2, true) + ValoresDaPlaca(3, true) + RestoDaPlaca(3)
                + Campos(4, true) + QStringList({Val(2, 1), Val(4, 1)}));
    }
    // Flight 4 on its own landing, flight 2 on that of flight 1.
    PreparaLances("041", 4);
    ModeloEscada.LP[4] = 1.5f;
    Calculo c;
    Calcula(c, CalculaEmO4Vigas, QStringLiteral("711"));
    EXPECT_EQ(c.folha.Texto(Val(2, 1)), QStringLiteral("1092.1"));
    EXPECT_EQ(c.folha.Texto(Val(4, 1)), QStringLiteral("1305.4")); // 711 x 1.5 + 238.9
    EXPECT_EQ(c.folha.Texto("tsRESARMCOMP41"), QStringLiteral("536"));
}

TEST(EmO4Vigas, Perguntas)
{
    ComLocale l(LocalePonto());
    const float fina = 0.07f, boa = 0.13f;
    const QStringList ate2 = ValoresDaPlaca(1, false) + RestoDaPlaca(1) + Campos(2, true);
    const QStringList ate3 = ate2 + ValoresDaPlaca(3, true) + RestoDaPlaca(3);
    const QStringList acoplamento {Val(2, 1), Val(4, 1)};
    VerificaPerguntas(CalculaEmO4Vigas, 4,
        {
            {"Sim no 3º", "041", {boa, boa, fina, boa}, {Sim}, Sim, {3}, ate2 + ValoresDaPlaca(3, true),
                {{Val(2, 1), "853.2"}}},
            {"Sim no 4º", "141", {boa, boa, boa, fina}, {Sim}, Sim, {4}, ate3 + Campos(4, false),
                {{Val(2, 1), "853.2"}, {Val(4, 1), "853.2"}}},
            {"Não em todos", "041", {fina, fina, fina, fina}, {Nao, Nao, Nao, Nao}, Nao, {1, 2, 3, 4},
                ate3 + Campos(4, true) + acoplamento, {{Val(2, 1), "1092.1"}, {Val(4, 1), "1092.1"}}},
            {"Não no 1º", "141", {fina, boa, boa, boa}, {Nao}, Nao, {1}, ate3 + Campos(4, true) + acoplamento, {}},
        });
}

} // namespace
