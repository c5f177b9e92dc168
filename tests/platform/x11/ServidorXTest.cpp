#include "ServidorX.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace {

// The display these tests are given already has a window manager, as the engineer's has: the cases under a window
// manager run on a server of their own, and that window manager is left running, its mark in place.
TEST(ServidorX, TelaRecebidaFicaComSeuGerenciador)
{
    const QString jwm = QStandardPaths::findExecutable(QStringLiteral("jwm"));
    if (jwm.isEmpty())
        GTEST_SKIP() << "jwm não instalado";
    const ServidorX recebida;
    ASSERT_FALSE(recebida.Tela().isEmpty());
    Display* d = XOpenDisplay(recebida.Tela().constData());
    ASSERT_NE(d, nullptr);
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(recebida.Tela()));
    ambiente.remove(QString::fromLatin1(ServidorX::DosTestes));
    QProcess gerenciador;
    gerenciador.setProcessEnvironment(ambiente);
    gerenciador.start(jwm, {});
    ASSERT_TRUE(gerenciador.waitForStarted(3000));
    ASSERT_TRUE(QTest::qWaitFor([d] { return ComGerenciador(d); }, 5000));

    QProcess testes;
    testes.setProcessEnvironment(ambiente);
    testes.setProcessChannelMode(QProcess::MergedChannels);
    testes.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=*/ComGerenciador")});
    ASSERT_TRUE(testes.waitForFinished(120000));
    EXPECT_EQ(testes.exitCode(), 0) << testes.readAll().toStdString();
    EXPECT_EQ(gerenciador.state(), QProcess::Running);
    EXPECT_TRUE(ComGerenciador(d));

    gerenciador.terminate();
    gerenciador.waitForFinished(3000);
    XCloseDisplay(d);
}

} // namespace
