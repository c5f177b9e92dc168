#include "outputs/ui/FormSetCad.h"

#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/SemPermissao.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ModuleCFGFile.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void cria(const QString& caminho, const QByteArray& conteudo = "x")
{
    QDir().mkpath(caminho.left(caminho.lastIndexOf(u'/')));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QString cfg(const char* chave)
{
    return ModuleCFGFile::LeCfg(QString::fromLatin1(chave));
}

// The window filled as the engineer would, then OK; true when it closed.
bool confirma(const QString& plataforma, const QString& caminho)
{
    FormSetCad* f = Janela<FormSetCad>();
    f->Combo1->setCurrentIndex(f->Combo1->findText(plataforma));
    f->Text2->setText(caminho);
    f->Command2->click();
    return !Carregada<FormSetCad>();
}

TEST(FormSetCad, AbrePeloMenuSemNadaEscolhido)
{
    Principal()->FINDCAD->trigger();
    ASSERT_TRUE(Carregada<FormSetCad>());
    FormSetCad* f = Janela<FormSetCad>();
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Localizar Plataforma CAD"));
    EXPECT_EQ(f->Label1->text(), QStringLiteral("Nome:"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Caminho:"));
    EXPECT_EQ(f->Command2->text(), QStringLiteral("&OK"));
    EXPECT_EQ(f->Command3->text(), QStringLiteral("&Cancel"));
    const QStringList textos = {QStringLiteral("AutoCAD 2000"), QStringLiteral("AutoCAD R14"),
        QStringLiteral("IntelliCAD 2000"), QStringLiteral("IntelliCAD 98")};
    ASSERT_EQ(f->Combo1->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f->Combo1->itemText(i), textos[i]);
        EXPECT_EQ(f->Combo1->itemData(i).toInt(), i + 1);
    }
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_TRUE(f->Text2->text().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*> {
             f->Label1, f->Combo1, f->Label2, f->Text2, f->Command1, f->Command2, f->Command3})
        EXPECT_EQ(f->findChild<QWidget*>(w->objectName()), w);
}

TEST(FormSetCad, OKInstalaOBlocoEGuardaAPlataforma)
{
    struct Caso {
        const char* plataforma;
        const char* NameCAD;
        const char* CADver;
        const char* arquivo;
        const char* outro;
    };
    const Caso casos[] = {{"AutoCAD 2000", "AutoCAD 2000", "1", "acad.lsp", "icad.lsp"},
        {"AutoCAD R14", "AutoCAD", "2", "acad.lsp", "icad.lsp"},
        {"IntelliCAD 2000", "IntelliCAD 2000", "3", "icad.lsp", "acad.lsp"},
        {"IntelliCAD 98", "IntelliCAD 98", "4", "icad.lsp", "acad.lsp"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.plataforma);
        QTemporaryDir pasta;
        const QString exe = pasta.filePath(QStringLiteral("CAD dir/prog.exe"));
        cria(exe);
        QFile::remove(ModuleCFGFile::CaminhoCfg());
        EXPECT_TRUE(confirma(QString::fromLatin1(c.plataforma), exe));

        const QByteArrayList linhas = le(pasta.filePath(QStringLiteral("CAD dir/")) + c.arquivo).split('\n');
        ASSERT_EQ(linhas.size(), 7);
        EXPECT_EQ(linhas[0], ";### Tessarindo ##############\r");
        EXPECT_EQ(
            linhas[1], "(setq TS_PathCAD \"" + QFile::encodeName(pasta.filePath(QStringLiteral("CAD dir/"))) + "\")\r");
        EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("CAD dir/")) + c.outro));
        // The three keys, in this order, and nothing else.
        EXPECT_EQ(le(ModuleCFGFile::CaminhoCfg()),
            QByteArray("NameCAD\r\n") + c.NameCAD + "\r\nPathCAD\r\n" + QFile::encodeName(exe) + "\r\nCADver\r\n"
                + c.CADver + "\r\n");
    }
    EXPECT_TRUE(Roteiro().caixas.empty());
}

TEST(FormSetCad, NomeDoExecutavelEmOutraCaixaEAceito)
{
    QTemporaryDir pasta;
    cria(pasta.filePath(QStringLiteral("acad.exe")));
    EXPECT_TRUE(confirma(QStringLiteral("AutoCAD R14"), pasta.filePath(QStringLiteral("ACAD.EXE"))));
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("acad.lsp"))));
    // Stored as on disk, so the program can be started by it.
    EXPECT_EQ(cfg("PathCAD"), pasta.filePath(QStringLiteral("acad.exe")));
    EXPECT_EQ(cfg("NameCAD"), QStringLiteral("AutoCAD"));
}

TEST(FormSetCad, EntradaInvalidaFicaAbertaDizOQueFaltaENaoGravaNada)
{
    struct Caso {
        const char* nome;
        const char* plataforma; // empty: none chosen
        const char* caminho; // under the folder
        const char* mensagem; // "%1": the path typed; none when Cancel closes
        const char* foco;
    };
    const Caso casos[] = {
        {"nenhuma plataforma", "", "acad.exe", "Escolha a plataforma CAD.", "Combo1"},
        {"nenhuma plataforma nem caminho", "", nullptr, "Escolha a plataforma CAD.", "Combo1"},
        {"caminho vazio", "AutoCAD R14", nullptr, "Escolha o arquivo da plataforma CAD.", "Text2"},
        {"arquivo inexistente", "AutoCAD R14", "acad2.exe", "O arquivo %1 não existe.", "Text2"},
        {"uma pasta", "AutoCAD R14", "sub", "O arquivo %1 não existe.", "Text2"},
        {"caminho terminado em barra", "AutoCAD R14", "sub/", "O arquivo %1 não existe.", "Text2"},
        {"cancelar", "AutoCAD R14", "acad.exe", nullptr, nullptr},
    };
    QTemporaryDir pasta;
    cria(pasta.filePath(QStringLiteral("acad.exe")));
    QDir(pasta.path()).mkdir(QStringLiteral("sub"));
    Principal();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Roteiro().caixas.clear();
        FormSetCad* f = Janela<FormSetCad>();
        f->Mostra();
        f->Combo1->setCurrentIndex(f->Combo1->findText(QString::fromLatin1(c.plataforma)));
        const QString caminho = c.caminho ? pasta.filePath(QString::fromLatin1(c.caminho)) : QString();
        f->Text2->setText(caminho);
        (c.mensagem ? f->Command2 : f->Command3)->click();
        if (c.mensagem) {
            ASSERT_TRUE(Carregada<FormSetCad>());
            EXPECT_TRUE(f->isVisible());
            ASSERT_EQ(Roteiro().caixas.size(), 1u);
            EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
            EXPECT_EQ(Roteiro().caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
            EXPECT_EQ(Roteiro().caixas[0].texto, QString::fromUtf8(c.mensagem).replace(QLatin1String("%1"), caminho));
            EXPECT_EQ(f->focusWidget() ? f->focusWidget()->objectName() : QString(), QString::fromLatin1(c.foco));
            Janelas::Descarrega(f);
        } else {
            EXPECT_FALSE(Carregada<FormSetCad>());
            EXPECT_TRUE(Roteiro().caixas.empty());
        }
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList {QStringLiteral("acad.exe")});
        for (const char* chave : {"NameCAD", "PathCAD", "CADver"})
            EXPECT_TRUE(cfg(chave).isEmpty()) << chave;
    }
}

TEST(FormSetCad, ProcurarPoeNoCaminhoOArquivoEscolhido)
{
    FormSetCad* f = Janela<FormSetCad>();
    f->Text2->setText(QStringLiteral("/digitado"));
    DialogoDoTeste().respostas = {QStringLiteral("/opt/cad/prog")};
    f->Command1->click();
    EXPECT_EQ(f->Text2->text(), QStringLiteral("/opt/cad/prog"));
    f->Command1->click(); // cancelled
    EXPECT_EQ(f->Text2->text(), QStringLiteral("/opt/cad/prog"));
    ASSERT_EQ(DialogoDoTeste().aberturas.size(), 2u);
    EXPECT_EQ(DialogoDoTeste().aberturas[0].titulo, QStringLiteral("Localizar Plataforma CAD"));
    EXPECT_EQ(DialogoDoTeste().aberturas[0].filtro, QStringLiteral("Aplicativos (*)"));
}

TEST(FormSetCad, CaminhoComAspasERecusadoComMensagem)
{
    QTemporaryDir pasta;
    const QString exe = pasta.filePath(QStringLiteral("CAD\"(alert)/acad.exe"));
    cria(exe);
    // Refused, the window stays open for another path.
    EXPECT_FALSE(confirma(QStringLiteral("AutoCAD 2000"), exe));
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    const MensagensRoteiro::Caixa& c = Roteiro().caixas[0];
    EXPECT_EQ(c.icone, Mensagens::Icone::Critico);
    EXPECT_EQ(c.titulo, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(c.texto,
        QStringLiteral("A escolha da plataforma CAD não foi gravada.\rO caminho ") + exe
            + QStringLiteral(" contém aspas ou caracteres de controle e não pode ser usado."));
    EXPECT_EQ(QDir(pasta.filePath(QStringLiteral("CAD\"(alert)"))).entryList(QDir::Files),
        QStringList {QStringLiteral("acad.exe")});
    EXPECT_FALSE(QFile::exists(ModuleCFGFile::CaminhoCfg()));
}

TEST(FormSetCad, PastaSomenteLeituraAvisaMantemOArquivoENaoGuardaChaves)
{
    QTemporaryDir pasta;
    cria(pasta.filePath(QStringLiteral("acad.exe")));
    cria(pasta.filePath(QStringLiteral("acad.lsp")), "(a)\r\n");
    const QString lsp = pasta.filePath(QStringLiteral("acad.lsp"));
    FormSetCad* f = Janela<FormSetCad>();
    f->Combo1->setCurrentIndex(0);
    f->Text2->setText(pasta.filePath(QStringLiteral("acad.exe")));
    EXPECT_TRUE(SemPermissao(pasta.path(), [&] {
        f->Command2->click();
        const auto& caixas = Roteiro().caixas;
        return caixas.size() == 1 && caixas[0].titulo == QStringLiteral("ATENÇÃO!")
            && caixas[0].texto.startsWith(
                QStringLiteral("A escolha da plataforma CAD não foi gravada.\rNão foi possível gravar o arquivo ")
                + pasta.path());
    }));
    EXPECT_EQ(le(lsp), "(a)\r\n");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files),
        (QStringList {QStringLiteral("acad.exe"), QStringLiteral("acad.lsp")}));
    EXPECT_FALSE(QFile::exists(ModuleCFGFile::CaminhoCfg()));
}

// The platform's file is found by the look every file of the program's is found by: in a folder every user may write,
// another user's link at the name typed, or at the same name in other letter case, is not the platform's file (the
// program would later start whatever it leads to), and nothing is written; the engineer's own link there is.
TEST(FormSetCad, LigacaoDeOutroUsuarioNaoEOArquivoDaPlataforma)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário pede root";
    const QTemporaryDir raiz;
    const QString comum = raiz.filePath(QStringLiteral("comum"));
    const QString real = raiz.filePath(QStringLiteral("privada/acad.exe"));
    cria(real);
    ASSERT_TRUE(QDir().mkpath(comum));
    ASSERT_EQ(chmod(QFile::encodeName(comum).constData(), 01777), 0);
    const auto liga = [&](const char* nome, uid_t dono) {
        const QByteArray ligacao = QFile::encodeName(comum + u'/' + QLatin1String(nome));
        ASSERT_EQ(symlink(QFile::encodeName(real).constData(), ligacao.constData()), 0);
        ASSERT_EQ(lchown(ligacao.constData(), dono, dono), 0);
    };
    liga("acad.exe", 65534);
    liga("minha.exe", 0);
    Principal();
    for (const char* digitado : {"acad.exe", "ACAD.EXE"}) {
        SCOPED_TRACE(digitado);
        Roteiro().caixas.clear();
        const QString caminho = comum + u'/' + QLatin1String(digitado);
        EXPECT_FALSE(confirma(QStringLiteral("AutoCAD R14"), caminho));
        ASSERT_EQ(Roteiro().caixas.size(), 1u);
        EXPECT_EQ(Roteiro().caixas[0].texto, QStringLiteral("O arquivo %1 não existe.").arg(caminho));
        EXPECT_FALSE(QFile::exists(comum + QStringLiteral("/acad.lsp")));
        EXPECT_TRUE(cfg("PathCAD").isEmpty());
        Janelas::Descarrega(Janela<FormSetCad>());
    }
    EXPECT_TRUE(confirma(QStringLiteral("AutoCAD R14"), comum + QStringLiteral("/minha.exe")));
    EXPECT_EQ(cfg("PathCAD"), comum + QStringLiteral("/minha.exe"));
}

} // namespace
