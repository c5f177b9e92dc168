#include "outputs/ui/DadosCAD.h"

#include "PlataformaAberta.h"
#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/SemPermissao.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/TS_OBJ.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/ImagemRecolhe.h"
#include "outputs/ui/JanelaResultados.h"
#include "outputs/ui/TOOLBAR.h"
#include "platform/DiretorioPrograma.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

struct Entrada {
    const char* codigo;
    DadosConcepcao dados;
};

// Hover arms the button, then the click.
void Clica(BotaoImagem* b)
{
    emit b->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
    emit b->Click();
}

QString Arquivo()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("ts_det.ent"));
}

QByteArray Conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

void FechaTudo()
{
    FechaPrograma();
    PlataformaDoTeste().digitados.clear();
    Roteiro().caixas.clear();
}

// The results window's CAD button after a calculation: the exchange file replaces the old one, the start
// command goes to the platform, the main window is minimised and the toolbox stands expanded at the
// corner, until the results window goes.
TEST(DadosCAD, BotaoDoResultadoGravaOArquivoEMostraAFerramenta)
{
    ComLocale l(LocaleVirgula());
    AbreAutoCAD();
    const Entrada casos[] = {
        {"000", {"1", "12", 0}},
        {"020", {"1,2", nullptr, 2}},
        {"050", {"1,2", nullptr, 1}},
    };
    for (const Entrada& e : casos) {
        SCOPED_TRACE(e.codigo);
        JanelaResultados* r = CalculaConcepcao(QString::fromLatin1(e.codigo), e.dados);
        ASSERT_NE(r, nullptr);
        QFile antigo(Arquivo());
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write(QByteArray(2000, '9'));
        antigo.close();

        Clica(r->ButtonResPlot);
        const QString esperado = QStringLiteral(DIRETORIO_TESTES "/outputs/dados/ts_det_%1.ent").arg(e.codigo);
        EXPECT_EQ(Conteudo(Arquivo()).toStdString(), Conteudo(esperado).toStdString());
        EXPECT_EQ(DigitadosNoAutoCAD(), QStringList {QStringLiteral("TS_INI")});
        EXPECT_TRUE(Roteiro().caixas.empty());
        EXPECT_TRUE(Janela<MDIMAIN>()->isMinimized());
        ASSERT_TRUE(Carregada<TOOLBAR>());
        TOOLBAR* t = Janela<TOOLBAR>();
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->pos(), QPoint(0, 0));
        EXPECT_EQ(t->Image2->Tag, QStringLiteral("0"));
        EXPECT_EQ(t->windowTitle(), QStringLiteral("Tessarindo ToolBox"));
        EXPECT_EQ(t->width(), TOOLBAR::LarguraExpandida);
        EXPECT_TRUE(t->windowFlags() & Qt::WindowStaysOnTopHint);

        Janelas::Descarrega(r);
        EXPECT_FALSE(Carregada<TOOLBAR>());
        FechaTudo();
    }
}

TEST(DadosCAD, BotaoDaBarraEMenuDetalhamentoFazemOMesmo)
{
    AbreAutoCAD();
    const std::function<void(MDIMAIN*)> chamadores[] = {
        [](MDIMAIN* m) { Clica(m->buttontoolcadexe); },
        [](MDIMAIN* m) { m->DETAIL->trigger(); },
    };
    for (const auto& chama : chamadores) {
        ASSERT_NE(CalculaConcepcao(QStringLiteral("020")), nullptr);
        chama(Janela<MDIMAIN>());
        EXPECT_EQ(Conteudo(Arquivo()).count("\r\n"), 99);
        EXPECT_EQ(DigitadosNoAutoCAD(), QStringList {QStringLiteral("TS_INI")});
        EXPECT_TRUE(Janela<MDIMAIN>()->isMinimized());
        EXPECT_TRUE(Carregada<TOOLBAR>() && Janela<TOOLBAR>()->isVisible());
        FechaTudo();
        QFile::remove(Arquivo());
    }
}

// A file that cannot be written, or no results to write: the message, and nothing else happens.
TEST(DadosCAD, FalhaMostraOErroENaoDigitaNada)
{
    AbreAutoCAD();
    struct Caso {
        const char* nome;
        QString caminho;
        bool semResultados;
    };
    const Caso casos[] = {
        // Not even the system's administrator writes here.
        {"pasta sem escrita", QStringLiteral("/proc/ts_det.ent"), false},
        {"resultados fechados", Arquivo(), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        if (c.semResultados)
            Janelas::Descarrega(r);
        const ResultadoArquivo erro = GeraDadosCAD(c.caminho);
        EXPECT_NE(erro.Numero, 0);
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        const MensagensRoteiro::Caixa& caixa = Roteiro().caixas.front();
        EXPECT_EQ(caixa.icone, Mensagens::Icone::Critico);
        EXPECT_EQ(caixa.titulo, QStringLiteral("ERRO %1").arg(erro.Numero));
        EXPECT_EQ(caixa.texto, erro.Descricao);
        EXPECT_FALSE(erro.Descricao.isEmpty());
        EXPECT_FALSE(QFile::exists(c.caminho));
        EXPECT_TRUE(PlataformaDoTeste().digitados.empty());
        EXPECT_FALSE(Janela<MDIMAIN>()->isMinimized());
        EXPECT_FALSE(Carregada<TOOLBAR>());
        FechaTudo();
    }
}

// A position number typed with a character of the Western code page is written as its byte; one outside
// it gives the message naming the box as the engineer knows it and the character, types nothing and leaves the file
// as it was.
TEST(DadosCAD, NumeroDaPosicaoNaPaginaDeCodigo)
{
    AbreAutoCAD();
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    r->DefineTexto(QStringLiteral("tsRESARMN21"), QStringLiteral("€4"));
    Clica(r->ButtonResPlot);
    const QList<QByteArray> linhas = Conteudo(Arquivo()).split('\n');
    ASSERT_GE(linhas.size(), 99);
    EXPECT_EQ(linhas[54],
        QByteArray("\x80"
                   "4\r"));
    EXPECT_TRUE(Roteiro().caixas.empty());
    const QByteArray antes = Conteudo(Arquivo());

    FechaTudo();
    r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    r->DefineTexto(QStringLiteral("tsRESARMN21"), QStringLiteral("Ω4"));
    Clica(r->ButtonResPlot);
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ERRO 3163"));
    // The box named as the window shows it: the role of its bars and its tab.
    EXPECT_TRUE(Roteiro().caixas[0].texto.startsWith(
        QStringLiteral("O campo número da posição de \"As Positiva ( Asy + )\" (2º Lance) não aceita o texto \"Ω4\"")))
        << Roteiro().caixas[0].texto.toStdString();
    EXPECT_TRUE(Roteiro().caixas[0].texto.contains(QStringLiteral("\"Ω\"")));
    EXPECT_TRUE(PlataformaDoTeste().digitados.empty());
    EXPECT_EQ(Conteudo(Arquivo()), antes);
    FechaTudo();
}

// The program folder read-only: the CAD button shows the message, types nothing, keeps the main window
// and leaves the previous file whole, with nothing beside it.
TEST(DadosCAD, PastaDoProgramaSemEscritaDeixaOArquivoAnterior)
{
    AbreAutoCAD();
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    QFile antigo(Arquivo());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior\r\n");
    antigo.close();
    const QStringList arquivos = QDir(DiretorioPrograma()).entryList(QDir::Files);

    EXPECT_TRUE(SemPermissao(DiretorioPrograma(), [&] {
        Clica(r->ButtonResPlot);
        const auto& caixas = Roteiro().caixas;
        return caixas.size() == 1 && caixas[0].icone == Mensagens::Icone::Critico
            && caixas[0].titulo.startsWith(QStringLiteral("ERRO "))
            && caixas[0].texto.contains(QStringLiteral("ts_det.ent")) && PlataformaDoTeste().digitados.empty()
            && !Janela<MDIMAIN>()->isMinimized() && !Carregada<TOOLBAR>();
    }));
    EXPECT_EQ(Conteudo(Arquivo()), QByteArray("anterior\r\n"));
    EXPECT_EQ(QDir(DiretorioPrograma()).entryList(QDir::Files), arquivos);
}

} // namespace
