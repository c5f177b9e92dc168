#include "loads/ui/FigurasDataGrid.h"

#include <QImage>
#include <QList>

#include <gtest/gtest.h>

namespace {

TEST(FigurasDataGrid, QuinzeFigurasDistintas)
{
    QList<QImage> vistas;
    for (const char* arranjo : {"New", "Edit", "Del", "Save", "Cancel"})
        for (int indice = 1; indice <= 3; ++indice) {
            SCOPED_TRACE(std::string(arranjo) + " " + std::to_string(indice));
            const QPixmap figura = FiguraDataGrid(arranjo, indice);
            ASSERT_FALSE(figura.isNull());
            ASSERT_EQ(figura.size(), QSize(16, 16));
            const QImage img = figura.toImage().convertToFormat(QImage::Format_ARGB32);
            for (const QImage& outra : vistas)
                EXPECT_NE(img, outra);
            vistas << img;
            if (indice != 3)
                continue;
            // Disabled: greys only.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    const QRgb c = img.pixel(x, y);
                    if (qAlpha(c)) {
                        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
                    }
                }
        }
}

TEST(FigurasDataGrid, ForaDosArranjosENulo)
{
    struct Caso {
        const char* arranjo;
        int indice;
    };
    const Caso casos[] = {
        {"New", 0},
        {"Save", 4},
        {"Cancel", -1},
        {"DGNew", 1},
        {"Delete", 2},
        {"", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.arranjo) + " " + std::to_string(c.indice));
        EXPECT_TRUE(FiguraDataGrid(c.arranjo, c.indice).isNull());
    }
}

} // namespace
