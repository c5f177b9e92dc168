#include "loads/PesoProprio.h"

#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <gtest/gtest.h>

namespace {

TEST(PesoProprio, MediaPonderadaPelaArea)
{
    struct Caso {
        const char* nome;
        const char* codigo;
        float lh[5], hm[5];
        float patamar;
        double esperado;
    };
    const Caso casos[] = {
        {"escada sem patamar", "000", {0, 3.7f}, {0, 0.15f}, 0.10f, 375},
        {"rampa em L", "120", {0, 2.0f, 1.5f}, {0, 0.2f, 0.2f}, 0.12f, 300},
        {"rampa em O", "140", {0, 2.0f, 1.5f, 1.8f, 1.0f}, {0, 0.3f, 0.3f, 0.3f, 0.3f}, 0.12f, 300},
        {"escada em L", "020", {0, 2.0f, 1.5f}, {0, 0.18f, 0.18f}, 0.12f, 411.70},
        {"escada em U", "030", {0, 2.0f, 1.5f, 1.8f}, {0, 0.18f, 0.18f, 0.18f}, 0.12f, 403.25},
        // Adjacent flights: two flights and one landing of the first flight's side.
        {"lances adjacentes", "050", {0, 2.0f, 1.5f, 9.0f}, {0, 0.18f, 0.18f, 0.5f}, 0.12f, 411.70},
    };
    ParametrosCalculo.PesoEspecifico = 2500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloEscada = {};
        ModeloEscada.TIP1 = QString::fromLatin1(c.codigo).left(1);
        ModeloEscada.TIP2 = QString::fromLatin1(c.codigo).mid(1, 1);
        for (int n = 1; n <= 4; ++n) {
            ModeloEscada.LH[n] = c.lh[n];
            ModeloEscada.HM[n] = c.hm[n];
            ModeloEscada.LP[n] = 1.2f;
        }
        ModeloEscada.EspessuraPatamar = c.patamar;
        CalculaPesoProprio();
        EXPECT_DOUBLE_EQ(NumberBox::ValorNumerico(ModeloEscada.PesoProprio, 2), c.esperado);
    }
    ParametrosCalculo = {};
    ModeloEscada = {};
}

} // namespace
