#include "controls/ui/BotaoImagem.h"

#include "controls/TabelaFiguras.h"
#include "controls/ui/FigurasBotao.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Brings a fresh button to a word; NEXT and BACK pass through WAIT.
void leva(BotaoImagem& b, const QString& palavra)
{
    if (palavra.isEmpty())
        return;
    if (palavra == "NEXT" || palavra == "BACK")
        EstadoBotao(&b, "WAIT");
    EstadoBotao(&b, palavra);
}

TEST(BotaoImagem, EstadoBotao_PalavrasEFiguras)
{
    struct Caso {
        QString nome, antes, pedida, depois, figura;
        bool visivel;
    };
    const Caso casos[] = {
        {"buttontoolgeo", "STOP", "NEXT", "STOP", "imggeostop", true},
        {"ButtonGeoToCargas", "NEXT", "BACK", "NEXT", "ImgCargasNext", true},
        {"buttontoolgeo", "STOP", "WAIT", "WAIT", "imggeowait", true},
        {"buttontoolgeo", "STOP", "STOP", "STOP", "imggeostop", true},
        {"buttontoolsave", "WAIT", "stop", "STOP", "imgsavestop", true},
        {"ButtonObrigToCompl", "WAIT", "DIE", "DIE", "", false},
        {"ButtonObrigToCompl", "DIE", "WAIT", "WAIT", "ImgArrowsWait", true},
        {"ButtonObrigToCompl", "DIE", "NEXT", "DIE", "", false},
        {"ButtonObrigToCompl", "WAIT", "NEXT", "NEXT", "ImgArrowsNext", true},
        {"ButtonGeoToCargas", "WAIT", "BACK", "BACK", "ImgArrowsBack", true},
        {"ButtonCargasToResult", "WAIT", "BACK", "BACK", "ImgResultNext", true},
        {"buttoncfgsave", "WAIT", "STOP", "STOP", "imgsavestop", true},
        {"buttoncfgrecall", "WAIT", "NEXT", "NEXT", "imgopennext", true},
        {"ButtonConcepToObrig", "", "NEXT", "", "", true},
        {"ButtonConcepToObrig", "WAIT", "NEXT", "NEXT", "ImgGeometNextOk", true},
        {"ButtonObrigToConcep", "WAIT", "BACK", "BACK", "ImgConcepBackOk", true},
        {"ButtonCargasToGeo", "WAIT", "NEXT", "NEXT", "ImgArrowsNext", true},
        {"ButtonResToCargas", "STOP", "WAIT", "WAIT", "ImgCargasWait", true},
        {"ButtonResPlot", "WAIT", "NEXT", "NEXT", "ImgCadNext", true},
        {"ButtonResPrint", "WAIT", "STOP", "STOP", "ImgPrtStop", true},
        {"buttontoolprint", "WAIT", "NEXT", "NEXT", "ImgPrintNext", true},
        {"ButtonRevest", "WAIT", "waIt", "WAIT", "ImgArrowsWait", true},
        {"buttontoolhelp", "NEXT", "NEXT", "NEXT", "imghelpnext", true}, // an armed button is not armed again
        {"buttontoolnew", "WAIT", "", "", "", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.nome + " " + c.antes + " -> " + c.pedida).toStdString());
        QWidget janela;
        BotaoImagem b(c.nome, &janela);
        leva(b, c.antes);
        EstadoBotao(&b, c.pedida);
        EXPECT_EQ(b.EstadoBotaoImagem, c.depois);
        EXPECT_EQ(b.NomeFigura(), c.figura);
        EXPECT_EQ(!b.isHidden(), c.visivel);
    }
}

TEST(BotaoImagem, TodaFiguraDaTabelaEstaDesenhada)
{
    const QStringList nomes
        = {"buttonconceptoobrig", "buttonobrigtoconcep", "buttoncargastogeo", "buttongeotocargas", "buttonrestocargas",
            "buttoncargastoresult", "buttonresplot", "buttonresprint", "buttontoolnew", "buttontoolopen",
            "buttontoolsave", "buttontoolcalc", "buttontoolcfg", "buttontoolleg", "buttontoolprint", "buttontoolcadexe",
            "buttontoolconcept", "buttontoolgeo", "buttontoolcarg", "buttontoolres", "buttontoolhelp", "outro"};
    for (const QString& nome : nomes)
        for (const char* palavra : {"WAIT", "NEXT", "BACK", "STOP"}) {
            const QString figura = TabelaFiguras::Figura(nome, palavra);
            EXPECT_TRUE(FigurasBotao::Nomes().contains(figura)) << figura.toStdString();
            EXPECT_EQ(FigurasBotao::Figura(figura).size(), QSize(24, 24)) << figura.toStdString();
        }
    EXPECT_EQ(FigurasBotao::Nomes().size(), 65);
    EXPECT_TRUE(FigurasBotao::Figura(QStringLiteral("inexistente")).isNull());
}

TEST(BotaoImagem, PonteiroDeMaoEClique)
{
    QWidget janela;
    BotaoImagem b(QStringLiteral("buttontoolnew"), &janela);
    EXPECT_EQ(b.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(b.cursor().hotSpot(), QPoint(11, 9));
    EXPECT_EQ(b.size(), QSize(24, 24));
    int cliques = 0;
    QObject::connect(&b, &BotaoImagem::Click, [&] { ++cliques; });
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseClick(&b, Qt::RightButton);
    EXPECT_EQ(cliques, 1);
}

} // namespace
