#include "outputs/ui/TOOLBAR.h"

#include "PlataformaAberta.h"
#include "comum/Ambiente.h"
#include "comum/Principal.h"
#include "outputs/ui/FormEdAs.h"
#include "outputs/ui/ImagemRecolhe.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TOOLBAR* Ferramentas()
{
    TOOLBAR* t = Janela<TOOLBAR>();
    t->Mostra();
    QCoreApplication::processEvents();
    return t;
}

// What the collapse picture changes.
struct Estado {
    QString titulo;
    QImage figura;
    int largura;
    QString tag;
    bool operator==(const Estado&) const = default;
};

Estado EstadoDe(TOOLBAR* t)
{
    return {t->windowTitle(), t->Image2->pixmap().toImage(), t->width(), t->Image2->Tag};
}

TEST(TOOLBAR, CadaBotaoDigitaSeuComandoNaOrdemDaBarra)
{
    AbreAutoCAD();
    // Shown by the detailing of a calculated stair, as always: the drawings read the file it has just written.
    ComLocale l(LocaleVirgula());
    ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
    Principal()->DETAIL->trigger();
    ASSERT_TRUE(Carregada<TOOLBAR>());
    TOOLBAR* t = Janela<TOOLBAR>();
    const struct {
        QToolButton* botao;
        const char* dica;
        const char* comando; // none: the editor
    } botoes[] = {
        {t->Command2, "Desenha Caixa da Estrutura", "TS_DCP"},
        {t->Command3, "Desenha Estrutura com Cotas", "TS_DCPc"},
        {t->Command4, "Desenha Estrutura com Armaduras", "TS_DCPAs"},
        {t->Command7, "Desenha Corte Transversal", "TS_DCT"},
        {t->Command12, "Desenha Corte Longitudinal", "TS_DCL"},
        {t->Command5, "Editor de Armaduras", nullptr},
        {t->Command6, "Gera Relação de Aço", "TS_IRA"},
    };
    int esquerda = t->Image2->geometry().right();
    for (const auto& b : botoes) {
        SCOPED_TRACE(b.dica);
        EXPECT_EQ(b.botao->toolTip(), QString::fromUtf8(b.dica));
        EXPECT_GT(b.botao->x(), esquerda);
        EXPECT_FALSE(b.botao->icon().isNull());
        esquerda = b.botao->x();
        if (!b.comando)
            continue;
        PlataformaDoTeste().digitados.clear();
        QTest::mouseClick(b.botao, Qt::LeftButton);
        EXPECT_EQ(DigitadosNoAutoCAD(), QStringList {QString::fromLatin1(b.comando)});
    }
}

TEST(TOOLBAR, DoisCliquesNaFiguraVoltamAoMesmoEstado)
{
    TOOLBAR* t = Ferramentas();
    const Estado expandida = EstadoDe(t);
    EXPECT_EQ(expandida.titulo, QStringLiteral("Tessarindo ToolBox"));
    EXPECT_EQ(expandida.tag, QStringLiteral("0"));
    EXPECT_EQ(expandida.largura, TOOLBAR::LarguraExpandida);

    QTest::mouseClick(t->Image2, Qt::LeftButton);
    const Estado recolhida = EstadoDe(t);
    EXPECT_EQ(recolhida.titulo, QStringLiteral("... Tessarindo ToolBox"));
    EXPECT_EQ(recolhida.tag, QStringLiteral("1"));
    EXPECT_EQ(recolhida.largura, TOOLBAR::LarguraRecolhida);
    EXPECT_NE(recolhida.figura, expandida.figura);
    EXPECT_EQ(t->height(), TOOLBAR::Altura);

    for (const Estado& inicial : {recolhida, expandida}) {
        QTest::mouseClick(t->Image2, Qt::LeftButton);
        QTest::mouseClick(t->Image2, Qt::LeftButton);
        EXPECT_TRUE(EstadoDe(t) == inicial) << inicial.titulo.toStdString();
        QTest::mouseClick(t->Image2, Qt::LeftButton);
    }
}

// Activated from the application's own windows it goes back to the corner at full width, even collapsed;
// a return from another program leaves it where the engineer put it.
TEST(TOOLBAR, AtivacaoVoltaAoCantoEAlargaSemMudarOEstado)
{
    MDIMAIN* m = Principal();
    TOOLBAR* t = Ferramentas();
    QTest::mouseClick(t->Image2, Qt::LeftButton);
    t->move(200, 150);
    m->activateWindow();
    QCoreApplication::processEvents();
    t->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(t->pos(), QPoint(0, 0));
    EXPECT_EQ(t->width(), TOOLBAR::LarguraExpandida);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("... Tessarindo ToolBox"));
    EXPECT_EQ(t->Image2->Tag, QStringLiteral("1"));
    QTest::mouseClick(t->Image2, Qt::LeftButton);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Tessarindo ToolBox"));
    EXPECT_EQ(t->Image2->Tag, QStringLiteral("0"));
    EXPECT_EQ(t->width(), TOOLBAR::LarguraExpandida);

    t->move(200, 150);
    m->activateWindow();
    QCoreApplication::processEvents();
    // The engineer works in the CAD platform, then clicks the toolbox.
    emit qGuiApp->focusWindowChanged(nullptr);
    t->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(t->pos(), QPoint(200, 150));
}

TEST(TOOLBAR, BotaoDoEditorMostraOEditorExpandido)
{
    TOOLBAR* t = Ferramentas();
    ASSERT_FALSE(Carregada<FormEdAs>());
    QTest::mouseClick(t->Command5, Qt::LeftButton);
    ASSERT_TRUE(Carregada<FormEdAs>());
    FormEdAs* e = Janela<FormEdAs>();
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->Image2->Tag, QStringLiteral("0"));

    // Collapsed: expanded first. Expanded: only shown, as the engineer left it.
    e->NumberBox4->setText(QStringLiteral("7"));
    QTest::mouseClick(e->Image2, Qt::LeftButton);
    e->hide();
    for (const char* estado : {"recolhido", "expandido"}) {
        SCOPED_TRACE(estado);
        QTest::mouseClick(t->Command5, Qt::LeftButton);
        EXPECT_EQ(Janela<FormEdAs>(), e);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->Image2->Tag, QStringLiteral("0"));
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Tessarindo - Editor de As"));
        EXPECT_EQ(e->NumberBox4->text(), QStringLiteral("7"));
    }

    Descarrega<TOOLBAR>();
    EXPECT_TRUE(Carregada<FormEdAs>());
}

} // namespace
