#include "geometry/ui/FormPicture.h"

#include <gtest/gtest.h>

namespace {

TEST(FormPicture, UmaFiguraDoTamanhoParaCadaNomeENenhumaParaOutrosNomes)
{
    const QStringList esperados = {"IePerfGeo", "Irperfgeo", "IPic000Geo", "IPic100Geo", "IPic010Geo", "IPic110Geo",
        "IPic020geo0pt", "IPic020Geo1pt", "IPic020Geo2pt", "IPIC120Geo", "IPic030Geo0pt", "IPic030Geo1pt",
        "IPic030Geo2pt", "IPic130Geo", "IPic040Geo0pt", "IPic040Geo1pt", "Ipic040Geo2pt", "Ipic140geo", "Ipic050Geo0pt",
        "IPic150Geo"};
    QStringList nomes = FormPicture::Nomes();
    nomes.sort();
    QStringList ordenados = esperados;
    ordenados.sort();
    EXPECT_EQ(nomes, ordenados);

    FormPicture figuras;
    QList<QImage> desenhadas;
    for (const QString& nome : esperados) {
        SCOPED_TRACE(nome.toStdString());
        const QPixmap figura = figuras.Figura(nome);
        ASSERT_FALSE(figura.isNull());
        EXPECT_EQ(figura.size(), FormPicture::Tamanho);
        EXPECT_EQ(figuras.Figura(nome).cacheKey(), figura.cacheKey()) << "drawn again";
        for (const QImage& outra : desenhadas)
            EXPECT_NE(figura.toImage(), outra) << "same picture as an earlier name";
        desenhadas << figura.toImage();
    }

    for (const char* nome : {"", "IPic020Geo", "ipic000geo", "IPIC000GEO", "IPic020Geo0pt", "IPic120Geo", "iePerfGeo",
             "IPic050Geo0pt", "IPic000Geo "}) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(figuras.Figura(QString::fromLatin1(nome)).isNull());
    }
}

} // namespace
