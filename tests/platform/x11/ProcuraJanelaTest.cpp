#include "controls/TaskBar_Module.h"
#include "platform/ui/AreaDeTrabalhoX11.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace {

void mostra(QWidget& janela)
{
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
}

TEST(ProcuraJanela, AchaPorTrechoDoTituloEAMaisAltaVence)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    AreaDeTrabalho::Instala(std::make_unique<AreaDeTrabalhoX11>());
    QWidget alfa, beta, oculta;
    alfa.setWindowTitle(QStringLiteral("CADTESTE - [Alfa.dwg]"));
    beta.setWindowTitle(QStringLiteral("CADTESTE - [Beta.dwg]"));
    oculta.setWindowTitle(QStringLiteral("Oculta - Tessarindo"));
    oculta.winId(); // exists on the display without being shown
    mostra(alfa);
    mostra(beta);
    // A window without a title, as another program may have.
    Display* d = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
    const Window semTitulo = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 50, 50, 0, 0, 0);
    XMapRaised(d, semTitulo);
    XSync(d, False);

    ListaMemoria lista;
    alfa.raise();
    QTest::qWait(50);
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("CADTESTE - ["), lista), quint64(alfa.winId()));
    beta.raise();
    QTest::qWait(50);
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("CADTESTE - ["), lista), quint64(beta.winId()));
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("Alfa.dwg"), lista), quint64(alfa.winId()));
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("cadteste"), lista), 0u);
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("Oculta"), lista), quint64(oculta.winId()));

    // Titles only: the untitled window is not listed.
    for (int i = 0; i < lista.ListCount(); ++i) {
        EXPECT_FALSE(lista.List(i).isEmpty());
        EXPECT_NE(lista.ItemData(i), quint64(semTitulo));
    }
    XDestroyWindow(d, semTitulo);
    AreaDeTrabalho::Instala(nullptr);
}

} // namespace
