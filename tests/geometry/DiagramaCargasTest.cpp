#include "geometry/DiagramaCargas.h"

#include "comum/Ambiente.h"

#include <gtest/gtest.h>

namespace {

QString mostra(const std::optional<QString>& faixa)
{
    return faixa ? *faixa : QStringLiteral("-");
}

TEST(DiagramaCargas, AsCargasNaoNulasEnchemAsFaixasDeBaixoParaCima)
{
    ComLocale l(LocaleVirgula());
    struct Caso {
        float j, k, L;
        const char *baixa, *media, *alta;
    };
    const Caso casos[] = {
        {0, 0, 0, "-", "-", "-"}, {150, 0, 0, "j = 150 Kgf/m²", "-", "-"}, {0, 300, 0, "k = 300 Kgf/m²", "-", "-"},
        {0, 0, 50, "L = 50 Kgf/m²", "-", "-"}, {150, 300, 0, "j = 150 Kgf/m²", "k = 300 Kgf/m²", "-"},
        {150, 0, 50, "j = 150 Kgf/m²", "L = 50 Kgf/m²", "-"}, {0, 300, 50, "k = 300 Kgf/m²", "L = 50 Kgf/m²", "-"},
        {150, 300, 50, "j = 150 Kgf/m²", "k = 300 Kgf/m²", "L = 50 Kgf/m²"},
        {-20, 0, 12.5f, "j = -20 Kgf/m²", "L = 12,5 Kgf/m²", "-"},
        {0.1f, 0, 0, "j = 0,1 Kgf/m²", "-", "-"}, // seven digits of a single, not its binary tail
    };
    for (const Caso& c : casos) {
        const FaixasCargas f = DiagramaCargas(c.j, c.k, c.L);
        EXPECT_EQ(mostra(f.baixa), QString::fromUtf8(c.baixa));
        EXPECT_EQ(mostra(f.media), QString::fromUtf8(c.media));
        EXPECT_EQ(mostra(f.alta), QString::fromUtf8(c.alta));
    }
}

} // namespace
