#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The guide as the build puts it in the program directory.
QString guia()
{
    QFile f(QStringLiteral(DIRETORIO_CONSTRUIDO "/Tessarindo.htm"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QStringList capturas(const QString& texto, const QString& padrao)
{
    QStringList r;
    QRegularExpressionMatchIterator i = QRegularExpression(padrao).globalMatch(texto);
    while (i.hasNext())
        r << i.next().captured(1);
    return r;
}

// The shown captions of a menu's items, its submenus' included, without the accelerator marks.
void legendas(const QMenu* menu, QStringList& r)
{
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        r << QString(a->text()).remove(u'&');
        if (a->menu())
            legendas(a->menu(), r);
    }
}

TEST(Guia, CadaSecaoDoSumarioExisteECadaSecaoEstaNoSumario)
{
    const QString html = guia();
    ASSERT_FALSE(html.isEmpty()) << "Tessarindo.htm não está no diretório do programa";
    const qsizetype inicio = html.indexOf(QLatin1String("id=\"sumario\""));
    ASSERT_GE(inicio, 0);
    const QString sumario = html.mid(inicio, html.indexOf(QLatin1String("</ol>"), inicio) - inicio);
    const QStringList itens = capturas(sumario, QStringLiteral("<li><a href=\"#([^\"]+)\">"));
    const QStringList marcas = capturas(html, QStringLiteral(" id=\"([^\"]+)\""));
    const QSet<QString> ids(marcas.begin(), marcas.end());
    ASSERT_GE(itens.size(), 10);
    for (const QString& item : itens)
        EXPECT_TRUE(ids.contains(item)) << item.toStdString();
    // Every section heading is one of the summary's items, in the summary's order.
    EXPECT_EQ(capturas(html, QStringLiteral("<h2 id=\"([^\"]+)\">")), itens);
    // No link inside the guide leads nowhere.
    for (const QString& alvo : capturas(html, QStringLiteral("href=\"#([^\"]+)\"")))
        EXPECT_TRUE(ids.contains(alvo)) << alvo.toStdString();
}

TEST(Guia, CitaEntreAspasCadaLegendaDosMenusEDaBarra)
{
    const QString html = guia();
    ASSERT_FALSE(html.isEmpty());
    MDIMAIN* m = Principal();
    QStringList citadas;
    for (const QAction* a : m->menuBar()->actions()) {
        citadas << QString(a->text()).remove(u'&');
        if (a->menu())
            legendas(a->menu(), citadas);
    }
    for (const BotaoImagem* b : m->pictoolbarmdi->findChildren<BotaoImagem*>())
        citadas << b->toolTip();
    ASSERT_GE(citadas.size(), 30);
    for (const QString& legenda : citadas)
        EXPECT_TRUE(html.contains(u'"' + legenda.toHtmlEscaped() + u'"')) << legenda.toStdString();
}

} // namespace
