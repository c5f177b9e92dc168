#include "analysis/core/CoeficientesLaje.h"

#include "controls/NumberBox.h"

#include <QString>

#include <cmath>
#include <gtest/gtest.h>

namespace {

TEST(CoeficientesLaje, CoeficientesDaRazao)
{
    struct Caso {
        double rho;
        double k1, k2, k3, k4, k5;
    };
    const Caso casos[] = {
        // Beyond the table the end rows hold unchanged.
        {2.0, 15.3, 62.4, 12.6, 0.45, 0.28},
        {1.5, 15.3, 62.4, 12.6, 0.45, 0.28},
        // k5 at 1.4 taken as 0.30, so halfway to 1.5 it is 0.29.
        {1.45, 15.1, 60.4, 12.25, 0.45, 0.29},
        {1.4, 14.9, 58.4, 11.9, 0.45, 0.30},
        {1.3, 14.5, 54.2, 11.3, 0.44, 0.32},
        {1.0, 13.7, 41.7, 9.8, 0.41, 0.40},
        // k1 and k5 fall across this bracket as rho rises.
        {0.85, 13.7, 35.15, 9.25, 0.38, 0.465},
        {0.65, 14.7, 28.65, 9.15, 0.325, 0.565},
        {0.5, 17.0, 25.9, 9.8, 0.28, 0.64},
        {0.275, 28.9, 31.7, 14.95, 0.145, 0.82},
        {0.25, 31.5, 33.7, 16.2, 0.13, 0.84},
        {0.2, 31.5, 33.7, 16.2, 0.13, 0.84},
        {0.0, 31.5, 33.7, 16.2, 0.13, 0.84},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rho);
        const CoeficientesLaje k = CoeficientesDaRazao(c.rho);
        EXPECT_NEAR(k.k1, c.k1, 1e-12);
        EXPECT_NEAR(k.k2, c.k2, 1e-12);
        EXPECT_NEAR(k.k3, c.k3, 1e-12);
        EXPECT_NEAR(k.k4, c.k4, 1e-12);
        EXPECT_FLOAT_EQ(k.k5, float(c.k5));
    }
}

// Every coefficient is continuous across the bracket bounds, and k5 never rises with the ratio.
TEST(CoeficientesLaje, ContinuosEK5Decrescente)
{
    for (double limite : {1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.25}) {
        SCOPED_TRACE(limite);
        const CoeficientesLaje k = CoeficientesDaRazao(limite);
        for (double rho : {limite - 1e-9, limite + 1e-9}) {
            const CoeficientesLaje v = CoeficientesDaRazao(rho);
            EXPECT_NEAR(v.k1, k.k1, 1e-6);
            EXPECT_NEAR(v.k2, k.k2, 1e-6);
            EXPECT_NEAR(v.k3, k.k3, 1e-6);
            EXPECT_NEAR(v.k4, k.k4, 1e-6);
            EXPECT_NEAR(v.k5, k.k5, 1e-6);
        }
    }
    float anterior = CoeficientesDaRazao(0.2).k5;
    for (int i = 201; i <= 1600; ++i) {
        const float k5 = CoeficientesDaRazao(i / 1000.0).k5;
        EXPECT_LE(k5, anterior) << i / 1000.0;
        anterior = k5;
    }
}

TEST(CoeficientesLaje, CoeficientesLajeTabela_MomentosEReacoes)
{
    struct Caso {
        double a, b, q;
        const char* M1;
        const char* M2;
        const char* M3;
        const char* R1;
        const char* R2;
    };
    const Caso casos[] = {
        {1.5, 3.0, 400, "105.88", "69.5", "183.67", "336", "384"},
        // Spans exchanged: rho 2 takes the row 1.5, and each reaction its own span.
        {3.0, 1.5, 400, "117.65", "28.85", "142.86", "270", "336"},
        // No second span: nothing carried, no infinity.
        {1.5, 0.0, 400, "0", "0", "0", "0", "0"},
        {0.0, 0.0, 400, "0", "0", "0", "0", "0"},
        {0.0, 3.0, 400, "0", "0", "0", "156", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.a).arg(c.b).toStdString());
        double M1 = -1, M2 = -1, M3 = -1, R1 = -1, R2 = -1;
        CoeficientesLajeTabela(c.a, c.b, c.q, M1, M2, M3, R1, R2);
        auto texto = [](double v) { return QString::number(NumberBox::ValorNumerico(v, QStringLiteral("0.00"))); };
        EXPECT_EQ(texto(M1), QLatin1String(c.M1));
        EXPECT_EQ(texto(M2), QLatin1String(c.M2));
        EXPECT_EQ(texto(M3), QLatin1String(c.M3));
        EXPECT_EQ(texto(R1), QLatin1String(c.R1));
        EXPECT_EQ(texto(R2), QLatin1String(c.R2));
    }
}

TEST(CoeficientesLaje, InterpolaLinear_ExtrapolaEIgnoraAOrdem)
{
    struct Caso {
        double x1, x2, y1, y2, x, y;
    };
    const Caso casos[] = {
        {1.5, 1.4, 15.3, 14.9, 1.45, 15.1},
        {0.9, 0.8, 13.6, 13.8, 0.8, 13.8},
        {0.8, 0.9, 13.8, 13.6, 0.85, 13.7},
        {1.5, 1.4, 15.3, 14.9, 1.6, 15.7},
        // Two equal x: no line, the mean of the two values.
        {1.0, 1.0, 2.0, 4.0, 7.0, 3.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(InterpolaLinear(c.x1, c.x2, c.y1, c.y2, c.x), c.y, 1e-12);
        EXPECT_NEAR(InterpolaLinear(c.x2, c.x1, c.y2, c.y1, c.x), c.y, 1e-12);
    }
}

} // namespace
