#include "analysis/core/Flexao.h"

#include "comum/Parametros.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double DuasCasas(float valor)
{
    return NumberBox::ValorNumerico(valor, "0.00");
}

TEST(Flexao, CalculaAs_AreaDoMomentoOuMinimaOuZeroSemSecao)
{
    struct Caso {
        const char* nome;
        double M;
        float d;
        double esperado; // as the field shows it
    };
    const Caso casos[] = {
        {"area 1,09 abaixo da minima", 500, 15, 2.25},
        {"acima da minima", 1500, 15, 3.40},
        {"momento nulo da a minima", 0, 15, 2.25},
        {"minima acompanha a altura", 0, 20, 3.00},
        // Just short of r = 0: xi is not limited.
        {"secao no limite", 7300, 15, 29.85},
        {"r negativo", 7400, 15, 0},
        {"altura nula", 500, 0, 0},
        {"altura e momento nulos", 0, 0, 0},
    };
    ParametrosDeExemplo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const float As = Flexao::CalculaAs(c.M, c.d, ParametrosCalculo.Fck, ParametrosCalculo.Fyk);
        EXPECT_FALSE(std::isnan(As));
        EXPECT_DOUBLE_EQ(DuasCasas(As), c.esperado);
    }
}

TEST(Flexao, CalculaAsMin_NaEspessuraPassadaOuNaDigitada)
{
    ParametrosDeExemplo();
    EXPECT_DOUBLE_EQ(DuasCasas(float(Flexao::CalculaAsMin(true, 15))), 2.25);
    // On the typed thickness: 12 cm gives 1.8 whatever the depth.
    ParametrosCalculo.AsMinHm = false;
    ModeloEscada.H = float(12.0 / 100);
    EXPECT_DOUBLE_EQ(DuasCasas(float(Flexao::CalculaAsMin(false, 40))), 1.8);
    for (float d : {10.0f, 15.0f, 25.0f}) {
        SCOPED_TRACE(d);
        EXPECT_DOUBLE_EQ(DuasCasas(Flexao::CalculaAs(0, d, 150, 5000)), 1.8);
    }
}

TEST(Flexao, CalculaAsDistribuicao_QuintoDaAreaComPisoDe09)
{
    const struct {
        double A;
        float esperado;
    } casos[] = {{2.25, 0.9f}, {4.5, 0.9f}, {4.55, 0.91f}, {6, 1.2f}, {0, 0.9f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.A);
        EXPECT_EQ(Flexao::CalculaAsDistribuicao(c.A), c.esperado);
    }
}

TEST(Flexao, CalculaAlturaMinima_ProfundidadeMaisCobrimento)
{
    struct Caso {
        const char* nome;
        float fyk;
        double M;
        float fator;
        double esperado;
        double tolerancia;
    };
    const Caso casos[] = {
        {"CA-50", 5000, 504, 0.06f, 6.5696, 1e-3},
        {"CA-60 pede mais", 6000, 504, 0.06f, 6.676, 1e-3},
        {"momento nulo da o cobrimento", 5000, 0, 0.06f, 1.5, 0},
        // A tiny factor makes the steel limit govern: whole centimetres added to 6.5696.
        {"limite de aco", 5000, 504, 0.001f, 14.5696, 1e-3},
        // No factor sets no limit: the loop must not run forever.
        {"fator nulo", 5000, 504, 0, 6.5696, 1e-3},
        {"fator negativo", 5000, 504, -0.06f, 6.5696, 1e-3},
        {"momento negativo", 5000, -504, 0.06f, 6.5696, 1e-3},
    };
    ParametrosDeExemplo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The mean thickness (seventh) does not enter the result.
        for (float hm : {0.0f, 0.12f}) {
            const double h = Flexao::CalculaAlturaMinima(c.fyk, 1.15f, 150, 1.4f, c.M, 1.4f, hm, 1.5f, c.fator);
            EXPECT_NEAR(h, c.esperado, c.tolerancia);
        }
    }
}

TEST(Flexao, CalculaAlturaMinima_MomentoEnormeRetorna)
{
    ParametrosDeExemplo();
    // fck 999 with no partial factors: the steel limit governs, and the thickness grows as the root
    // of the moment, however far the loop would have to step.
    auto h = [](double M) { return Flexao::CalculaAlturaMinima(5000, 9.99f, 999, 1, M, 1, 0, 1.5f, 0.06f); };
    for (double M : {1e10, 1e20, 1e30}) {
        SCOPED_TRACE(M);
        EXPECT_NEAR(h(100 * M) / h(M), 10, 1e-3);
    }
    // Beyond single precision As is inf: it still returns, a finite thickness.
    for (double M : {1e79, 1e300}) {
        SCOPED_TRACE(M);
        EXPECT_TRUE(std::isfinite(h(M)));
        EXPECT_TRUE(std::isfinite(Flexao::CalculaAlturaMinima(5000, 1.15f, 150, 1.4f, M, 1.4f, 0, 1.5f, 0.06f)));
    }
}

} // namespace
