#include "model/ui/PicArt.h"

#include <QImage>

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

TEST(PicArt, UmaFiguraDistintaParaCadaUmaDas36ConcepcoesENenhumaParaOutrosNumeros)
{
    const std::set<int> concepcoes = {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 30, 31, 32, 40, 41, 50, 51, 52, 100, 101, 102,
        103, 110, 111, 112, 113, 120, 121, 130, 131, 132, 140, 141, 150, 151, 152};
    PicArt figuras;
    std::vector<std::pair<int, QImage>> desenhadas;
    for (int numero = -100; numero <= 1000; ++numero) {
        SCOPED_TRACE(numero);
        const QPixmap figura = figuras.Pic(numero);
        if (!concepcoes.count(numero)) {
            EXPECT_TRUE(figura.isNull());
            continue;
        }
        ASSERT_FALSE(figura.isNull());
        EXPECT_EQ(figura.size(), PicArt::Tamanho);
        EXPECT_EQ(figuras.Pic(numero).cacheKey(), figura.cacheKey()) << "drawn again";
        desenhadas.emplace_back(numero, figura.toImage());
    }

    ASSERT_EQ(desenhadas.size(), concepcoes.size());
    for (std::size_t i = 0; i < desenhadas.size(); ++i)
        for (std::size_t j = i + 1; j < desenhadas.size(); ++j)
            EXPECT_NE(desenhadas[i].second, desenhadas[j].second)
                << "same picture for " << desenhadas[i].first << " and " << desenhadas[j].first;
}

} // namespace
