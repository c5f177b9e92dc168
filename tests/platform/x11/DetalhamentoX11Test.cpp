#include "JanelaTeste.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/TOOLBAR.h"
#include "platform/ui/AreaDeTrabalhoX11.h"
#include "platform/ui/Janelas.h"
#include "platform/ui/PlataformaCADX11.h"
#include "settings/ModuleCFGFile.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// After a calculation of the L stair, the results window's CAD button starts the drawing in the running
// platform, and the toolbox's first button draws the structure's outline there.
TEST(DetalhamentoX11, BotaoCADEFerramentaDigitamNaJanelaDaPlataforma)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    AreaDeTrabalho::Instala(std::make_unique<AreaDeTrabalhoX11>());
    PlataformaCAD::Instala(std::make_unique<PlataformaCADX11>());
    ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QStringLiteral("AutoCAD 2000"));
    ModuleCFGFile::GravaCfg(QStringLiteral("PathCAD"), QStringLiteral("/nao/existe/acad"));
    JanelaTeste cad(QStringLiteral("AutoCAD 2000 - [a.dwg]"));
    cad.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cad));

    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    emit r->ButtonResPlot->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
    emit r->ButtonResPlot->Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cad.recebido.endsWith(QStringLiteral("<Return>")); }, 3000));
    EXPECT_EQ(cad.recebido, QStringLiteral("TS_INI<Return>"));

    ASSERT_TRUE(Carregada<TOOLBAR>());
    cad.recebido.clear();
    Janela<TOOLBAR>()->Command2->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cad.recebido.endsWith(QStringLiteral("<Return>")); }, 3000));
    EXPECT_EQ(cad.recebido, QStringLiteral("TS_DCP<Return>"));
    Janelas::DescarregaTodas();
}

} // namespace
