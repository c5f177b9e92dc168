#include "comum/Ambiente.h"
#include "comum/Principal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

namespace {

// The geometry labels that end in a sign stand whole before their boxes.
TEST(Legendas, RotulosDaGeometriaInteirosAntesDaCaixa)
{
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("050"));
    const std::pair<const char*, const QLineEdit*> casos[]
        = {{"Label16", g->tsGEOSL}, {"Label5", g->tsGEOEI}, {"Label20", g->tsGEOH}, {"Label2", g->tsGEOLVT}};
    for (const auto& [nome, caixa] : casos) {
        SCOPED_TRACE(nome);
        const QLabel* r = g->findChild<QLabel*>(QString::fromLatin1(nome));
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->parentWidget(), caixa->parentWidget());
        EXPECT_LT(r->geometry().right(), caixa->x());
        EXPECT_GE(r->height(), r->wordWrap() ? r->heightForWidth(r->width()) : r->sizeHint().height());
        EXPECT_GE(r->width(), r->wordWrap() ? 0 : r->sizeHint().width());
    }
    EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("Label16"))->text(),
        QStringLiteral("Separação entre os Lances ( SL )  ="));
}

// A load row's caption with the first 20 letters of the widest description fits its frame.
TEST(Legendas, LegendaDaCargaComADescricaoCabeNaMoldura)
{
    ESTCARGAS* w = EntraNasCargas();
    const QString descricao(20, QLatin1Char('W'));
    const std::pair<QGroupBox*, const char*> linhas[] = {{w->FrameJ, "( j ) Revestimento: "},
        {w->FrameK, "( k ) Sobrecargas: "}, {w->FrameL, "( L ) Ações Variáveis: "}};
    for (const auto& [moldura, legenda] : linhas) {
        moldura->setTitle(QString::fromUtf8(legenda) + descricao);
        QStyleOptionGroupBox opcao;
        opcao.initFrom(moldura);
        opcao.text = moldura->title();
        opcao.subControls = QStyle::SC_GroupBoxLabel;
        const QRect rotulo
            = moldura->style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, moldura);
        EXPECT_GE(rotulo.width(), moldura->fontMetrics().horizontalAdvance(opcao.text)) << legenda;
        EXPECT_LE(rotulo.right(), moldura->width()) << legenda;
    }
}

} // namespace
