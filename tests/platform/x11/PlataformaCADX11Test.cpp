#include "platform/ui/PlataformaCADX11.h"

#include "JanelaTeste.h"
#include "ServidorX.h"
#include "comum/MensagensRoteiro.h"
#include "outputs/ui/EnviaComandoCAD.h"
#include "outputs/ui/FormSetCad.h"
#include "platform/ui/AreaDeTrabalhoX11.h"
#include "platform/ui/Janelas.h"
#include "platform/ui/MensagensQt.h"
#include "settings/ModuleCFGFile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <signal.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
extern "C" {
#include <xdo.h>
}

namespace {

Display* tela()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
}

void escolhe(const char* nome)
{
    ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QString::fromLatin1(nome));
    ModuleCFGFile::GravaCfg(QStringLiteral("PathCAD"), QStringLiteral("/nao/existe/cad"));
}

// Every case on a bare X server and under a window manager.
class PlataformaX11 : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        if (GetParam())
            iniciaGerenciador();
        AreaDeTrabalho::Instala(std::make_unique<AreaDeTrabalhoX11>());
        PlataformaCAD::Instala(std::make_unique<PlataformaCADX11>());
    }
    void TearDown() override
    {
        Janelas::DescarregaTodas();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (gerenciador.state() != QProcess::NotRunning) {
            gerenciador.terminate();
            EXPECT_TRUE(gerenciador.waitForFinished(3000));
            // It leaves its mark on the root window behind.
            XDeleteProperty(tela(), DefaultRootWindow(tela()), XInternAtom(tela(), "_NET_SUPPORTING_WM_CHECK", False));
            XSync(tela(), False);
        }
    }

    void iniciaGerenciador()
    {
        const QString jwm = QStandardPaths::findExecutable(QStringLiteral("jwm"));
        if (jwm.isEmpty())
            GTEST_SKIP() << "jwm não instalado";
        // Focus on click only: the pointer's place must not move it.
        ASSERT_TRUE(configuracao.open());
        configuracao.write("<?xml version=\"1.0\"?><JWM><FocusModel>click</FocusModel></JWM>\n");
        configuracao.flush();
        gerenciador.start(jwm, {QStringLiteral("-f"), configuracao.fileName()});
        ASSERT_TRUE(gerenciador.waitForStarted(3000));
        ASSERT_TRUE(QTest::qWaitFor([] { return ComGerenciador(tela()); }, 5000));
    }

    // Shown and active: the platform's window has to be brought forward from behind it.
    static void ativa(QWidget& w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    QProcess gerenciador;
    QTemporaryFile configuracao;
};

TEST_P(PlataformaX11, JanelaDaPlataformaRecebeAPalavraExataEReturn)
{
    struct Caso {
        const char* titulo;
        const char* NameCAD;
        int indice;
        const char* recebido;
        bool procurada; // found by the search, so maximised
    };
    const Caso casos[] = {
        {"AutoCAD 2000 - [planta.dwg]", "AutoCAD 2000", 2, "TS_DCP<Return>", false},
        {"Desenho - IntelliCAD 98 - [a.dwg]", "IntelliCAD 98", 7, "TS_DAs<Return>", true},
    };
    // Caps Lock on: the word still comes in its own case.
    xdo* x = xdo_new(nullptr);
    xdo_send_keysequence_window(x, CURRENTWINDOW, "Caps_Lock", 0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        JanelaTeste cad(QString::fromLatin1(c.titulo));
        JanelaTeste outra(QStringLiteral("Editor de texto"));
        ASSERT_NO_FATAL_FAILURE(ativa(cad));
        ASSERT_NO_FATAL_FAILURE(ativa(outra));
        escolhe(c.NameCAD);

        EXPECT_TRUE(EnviaComandoCAD(c.indice));
        EXPECT_TRUE(QTest::qWaitFor([&] { return cad.recebido.endsWith(QStringLiteral("<Return>")); }, 3000));
        EXPECT_EQ(cad.recebido, QString::fromLatin1(c.recebido));
        // The engineer's Caps Lock is back.
        EXPECT_TRUE(xdo_get_input_state(x) & LockMask);
        EXPECT_EQ(outra.recebido, QString());
        EXPECT_TRUE(cad.isActiveWindow());
        EXPECT_EQ(QTest::qWaitFor([&] { return cad.isMaximized(); }, c.procurada ? 3000 : 200), c.procurada);
        if (c.procurada) {
            EXPECT_EQ(cad.frameGeometry().width(), cad.screen()->geometry().width());
        }
    }
    xdo_send_keysequence_window(x, CURRENTWINDOW, "Caps_Lock", 0);
    xdo_free(x);
}

TEST_P(PlataformaX11, SemJanelaEExecutavelInexistenteAvisaEDepoisAbreASelecao)
{
    Mensagens::Instala(std::make_unique<MensagensQt>());
    escolhe("AutoCAD 2000");
    struct Caixa {
        QString titulo, texto;
        QMessageBox::Icon icone;
        bool selecaoCarregada;
    };
    std::vector<Caixa> caixas;
    QTimer fecha;
    QObject::connect(&fecha, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            caixas.push_back({m->windowTitle(), m->text(), m->icon(), Carregada<FormSetCad>()});
            m->accept();
        }
    });
    fecha.start(50);

    EXPECT_FALSE(EnviaComandoCAD(0));
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(caixas[0].texto,
        QStringLiteral("O Tessarindo não inicializou o AutoCAD 2000.\nO Caminho especificado para o AutoCAD 2000 está "
                       "incorreto."));
    EXPECT_EQ(caixas[0].icone, QMessageBox::Critical);
    EXPECT_FALSE(caixas[0].selecaoCarregada);
    ASSERT_TRUE(Carregada<FormSetCad>());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Janela<FormSetCad>()));
    EXPECT_EQ(Janela<FormSetCad>()->windowTitle(), QStringLiteral("Localizar Plataforma CAD"));
}

TEST_P(PlataformaX11, JanelaQueNaoRecebeOFocoNadaDigitaEAvisaUmaVez)
{
    // A window by the platform's name that cannot take the focus: never mapped, marked minimised.
    JanelaTeste cad(QStringLiteral("AutoCAD 2000 - [planta.dwg]"));
    const Window w = cad.winId();
    const Atom wmState = XInternAtom(tela(), "WM_STATE", False);
    long iconica[] = {IconicState, None};
    XChangeProperty(tela(), w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char*>(iconica), 2);
    JanelaTeste outra(QStringLiteral("Editor de texto"));
    ASSERT_NO_FATAL_FAILURE(ativa(outra));
    escolhe("AutoCAD 2000");

    EXPECT_FALSE(EnviaComandoCAD(4));
    QTest::qWait(100);
    EXPECT_EQ(outra.recebido, QString());
    EXPECT_EQ(cad.recebido, QString());
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(Roteiro().caixas[0].texto, QStringLiteral("A plataforma CAD não recebeu o comando TS_DCPAs."));
}

// The program a start opens: this binary again, running only the window below.
const char* const TituloIniciada = "Plataforma iniciada - [a.dwg]";

TEST(PlataformaIniciada, DISABLED_MostraUmaJanelaAteSerEncerrada)
{
    JanelaTeste w(QString::fromLatin1(TituloIniciada));
    w.show();
    QTest::qWait(20000);
}

// The property's atoms on the window.
QList<Atom> atomos(Window w, const char* propriedade)
{
    QList<Atom> r;
    Atom tipo = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    if (XGetWindowProperty(tela(), w, XInternAtom(tela(), propriedade, False), 0, 64, False, AnyPropertyType, &tipo,
            &formato, &n, &resto, &dados)
            == Success
        && dados && formato == 32)
        for (unsigned long i = 0; i < n; ++i)
            r << Atom(reinterpret_cast<long*>(dados)[i]);
    if (dados)
        XFree(dados);
    return r;
}

TEST_P(PlataformaX11, ProgramaIniciadoTemSuaJanelaMaximizadaEAtiva)
{
    qputenv("GTEST_FILTER", "PlataformaIniciada.*");
    qputenv("GTEST_ALSO_RUN_DISABLED_TESTS", "1");
    qputenv("GTEST_BRIEF", "1");
    const PlataformaCAD::Partida p = PlataformaCAD::Atual().Inicia(QCoreApplication::applicationFilePath());
    qunsetenv("GTEST_FILTER");
    qunsetenv("GTEST_ALSO_RUN_DISABLED_TESTS");
    qunsetenv("GTEST_BRIEF");
    ASSERT_EQ(p, PlataformaCAD::Partida::Iniciada);

    Window janela = 0;
    (void)QTest::qWaitFor(
        [&] {
            for (const AreaDeTrabalho::Janela& j : AreaDeTrabalho::Atual().JanelasDeTopo())
                if (j.titulo == QLatin1String(TituloIniciada))
                    janela = j.handle;
            return janela != 0;
        },
        10000);
    ASSERT_NE(janela, 0u);
    const QList<Atom> pid = atomos(janela, "_NET_WM_PID");
    const Atom vert = XInternAtom(tela(), "_NET_WM_STATE_MAXIMIZED_VERT", False);
    const Atom horz = XInternAtom(tela(), "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QList<Atom> estado = atomos(janela, "_NET_WM_STATE");
            Window foco = 0;
            int volta = 0;
            XGetInputFocus(tela(), &foco, &volta);
            return estado.contains(vert) && estado.contains(horz) && foco == janela;
        },
        5000));
    ASSERT_EQ(pid.size(), 1);
    kill(pid_t(pid[0]), SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(, PlataformaX11, testing::Values(false, true),
    [](const testing::TestParamInfo<bool>& p) { return p.param ? "ComGerenciador" : "SemGerenciador"; });

} // namespace
