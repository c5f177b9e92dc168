#include "comum/Ambiente.h"
#include "comum/Arquivos.h"
#include "comum/SemPermissao.h"
#include "settings/ModuleCFGFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Linhas = QStringList;

void escreve(const Linhas& linhas)
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas)
        f.write(l.toLatin1() + "\r\n");
}

std::optional<Linhas> le()
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString t = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(t.isEmpty() || t.endsWith(QStringLiteral("\r\n")));
    Linhas l = t.split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

TEST(ArquivoCfg, LeituraEGravacao)
{
    struct Caso {
        const char* nome;
        std::optional<Linhas> antes; // no file when absent
        QString chave;
        QString lidoAntes;
        QString valor;
        Linhas depois;
        QString lidoDepois;
    };
    const Caso casos[] = {
        {"chave existente troca só a linha seguinte", Linhas {"A", "1", "B", "2", "C", "3"}, "B", "2", "9",
            {"A", "1", "B", "9", "C", "3"}, "9"},
        {"chave nova vai para o fim", Linhas {"A", "1"}, "D", "", "4", {"A", "1", "D", "4"}, "4"},
        {"brancos à direita da chave: a sua linha, refeita ao gravar", Linhas {"B  ", "2"}, "B", "2", "5", {"B", "5"},
            "5"},
        {"tabulação e brancos à esquerda também", Linhas {" \tB", "2"}, "B", "2", "5", {"B", "5"}, "5"},
        // U+2028 in UTF-8, each byte a Latin-1 character here.
        {"separador de linha depois da chave: a sua linha, sem valor lido, refeita ao gravar",
            Linhas {"A", "1", "B\u00E2\u0080\u00A8", "2"}, "B", "", "5", {"A", "1", "B", "5"}, "5"},
        {"letra a mais é outra chave", Linhas {"Bx", "2"}, "B", "", "5", {"Bx", "2", "B", "5"}, "5"},
        {"maiúsculas e minúsculas diferem", Linhas {"b", "2"}, "B", "", "5", {"b", "2", "B", "5"}, "5"},
        {"chave repetida: lida e gravada na primeira, as outras cópias saem",
            Linhas {"K", "1", "X", "2", "K", "3", "Y", "4", "K  ", "5"}, "K", "1", "9", {"K", "9", "X", "2", "Y", "4"},
            "9"},
        {"arquivo vazio", Linhas {}, "A", "", "1", {"A", "1"}, "1"},
        {"sem arquivo", std::nullopt, "A", "", "1", {"A", "1"}, "1"},
        {"último par", Linhas {"A", "1", "C", "3"}, "C", "3", "7", {"A", "1", "C", "7"}, "7"},
        {"valor com brancos volta como está", Linhas {"A", "  5 "}, "A", "  5 ", "6", {"A", "6"}, "6"},
        {"chave na última linha, sem valor", Linhas {"A", "1", "B"}, "B", "", "2", {"A", "1", "B", "2"}, "2"},
        {"chave com caractere de controle: a sua linha, sem valor lido, refeita ao gravar",
            Linhas {"A", "1", "\u0085B ", "2", "B", "3"}, "B", "", "5", {"A", "1", "B", "5"}, "5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(ModuleCFGFile::CaminhoCfg());
        if (c.antes)
            escreve(*c.antes);
        EXPECT_EQ(ModuleCFGFile::LeCfg(c.chave), c.lidoAntes);
        EXPECT_EQ(ModuleCFGFile::GravaCfg(c.chave, c.valor).Numero, 0);
        EXPECT_EQ(le(), c.depois);
        EXPECT_EQ(ModuleCFGFile::LeCfg(c.chave), c.lidoDepois);
    }
}

TEST(ArquivoCfg, FimDeLinhaSoLFOuCR)
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("A\n1\rB\r\n2");
    f.close();
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("B")), QStringLiteral("2"));
}

TEST(ArquivoCfg, GravacaoQueFalhaPreservaOArquivoAnterior)
{
    escreve({"A", "1", "B", "2"});
    EXPECT_TRUE(SemPermissao(QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath(), [] {
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("A"), QStringLiteral("9"));
        return r.Numero != 0 && !r.Descricao.isEmpty() && r.Arquivo == ModuleCFGFile::CaminhoCfg();
    }));
    EXPECT_EQ(le(), (Linhas {"A", "1", "B", "2"}));
}

// A settings file that cannot be read is not taken for an absent one: storing a key would keep that
// pair alone. The store fails with the reason and the file stays as it was.
TEST(ArquivoCfg, ArquivoIlegivelNaoESubstituido)
{
    escreve({"A", "1", "B", "2"});
    const QString pasta = QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath();
    const QByteArray arquivo = QFile::encodeName(ModuleCFGFile::CaminhoCfg());
    chmod(QFile::encodeName(pasta).constData(), 0777);
    chmod(arquivo.constData(), 0222);
    auto grava = [] {
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("A"), QStringLiteral("9"));
        return r.Numero != 0 && !r.Descricao.isEmpty() && r.Arquivo == ModuleCFGFile::CaminhoCfg();
    };
    const bool falhou = ComoUsuarioComum(grava);
    chmod(arquivo.constData(), 0644);
    chmod(QFile::encodeName(pasta).constData(), 0755);
    EXPECT_TRUE(falhou);
    EXPECT_EQ(le(), (Linhas {"A", "1", "B", "2"}));
}

// A file another program wrote: a mark before the first key, lines ended by LF, CR or nothing. The mark is
// skipped and kept; every line that is not ours keeps its bytes and its end.
TEST(ArquivoCfg, MarcaEFinsDeLinhaDeOutroEditor)
{
    struct Caso {
        const char* nome;
        QByteArray antes;
        const char* chave;
        const char* lidoAntes;
        const char* valor;
        QByteArray depois;
    };
    const Caso casos[] = {
        {"marca antes da primeira chave",
            "\xEF\xBB\xBF"
            "tsCFGCONCFCK\r\n200\r\nB\r\n2\r\n",
            "B", "2", "3",
            "\xEF\xBB\xBF"
            "tsCFGCONCFCK\r\n200\r\nB\r\n3\r\n"},
        {"marca, e a primeira chave gravada",
            "\xEF\xBB\xBF"
            "A\n1\n",
            "A", "1", "2",
            "\xEF\xBB\xBF"
            "A\n2\n"},
        {"LF e CR mantidos", "A\n1\nB\r2\rC\r\n3\n", "B", "2", "9", "A\n1\nB\r9\rC\r\n3\n"},
        {"chave nova depois da última linha sem fim", "A\n1\nC\n\xE9 3", "D", "", "4", "A\n1\nC\n\xE9 3\r\nD\r\n4\r\n"},
        {"última linha sem fim, trocada", "A\n1", "A", "1", "5", "A\n5\r\n"},
        {"só a marca", "\xEF\xBB\xBF", "A", "", "1",
            "\xEF\xBB\xBF"
            "A\r\n1\r\n"},
        {"marca só no início conta",
            "A\n\xEF\xBB\xBF"
            "1\n",
            "A",
            "\xEF\xBB\xBF"
            "1",
            "2", "A\n2\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(ModuleCFGFile::CaminhoCfg(), c.antes);
        EXPECT_EQ(ModuleCFGFile::LeCfg(QString::fromLatin1(c.chave)), QString::fromLatin1(c.lidoAntes));
        ASSERT_EQ(ModuleCFGFile::GravaCfg(QString::fromLatin1(c.chave), QString::fromLatin1(c.valor)).Numero, 0);
        EXPECT_EQ(LeBytes(ModuleCFGFile::CaminhoCfg()), c.depois);
    }
}

// A line break in a value would make a key of its own: a control character (C0 but the tab, DEL, C1) is refused,
// the file untouched, whether the value is written as its bytes or as the path its UTF-8 bytes stand for.
TEST(ArquivoCfg, ValorComCaractereDeControleERecusado)
{
    const QByteArray antes = "NameCAD\r\nAutoCAD\r\nPathCAD\r\n/opt/cad\r\n";
    const QString valores[] = {QStringLiteral("/opt/a\nb"), QStringLiteral("/opt/a\rb"), QStringLiteral("/opt/a\x7F"),
        QStringLiteral("\x01"), QString::fromLatin1("/opt/a\x85"),
        ModuleCFGFile::ValorDoCaminho(QStringLiteral("/opt/a\u0096b"))};
    for (const QString& valor : valores) {
        SCOPED_TRACE(valor.toUtf8().toPercentEncoding().toStdString());
        GravaBytes(ModuleCFGFile::CaminhoCfg(), antes);
        const ResultadoArquivo r = ModuleCFGFile::GravaCfgs(
            {{QStringLiteral("NameCAD"), QStringLiteral("IntelliCAD 98")}, {QStringLiteral("PathCAD"), valor}});
        EXPECT_NE(r.Numero, 0);
        EXPECT_EQ(r.Descricao,
            QStringLiteral("O valor de PathCAD contém um caractere de controle (como uma quebra de linha), que o "
                           "arquivo não aceita."));
        EXPECT_EQ(LeBytes(ModuleCFGFile::CaminhoCfg()), antes);
    }
    // A path's letters outside ASCII are stored in UTF-8, their bytes no control characters; a tab is no control
    // character of a stored text.
    for (const QString& caminho : {QStringLiteral("/opt/AÇÃO €/cad"), QStringLiteral("/opt/\tcad")}) {
        ASSERT_EQ(ModuleCFGFile::GravaCfgCaminho(QStringLiteral("PathCAD"), caminho).Numero, 0);
        EXPECT_EQ(ModuleCFGFile::LeCfgCaminho(QStringLiteral("PathCAD")), caminho);
    }
}

// The settings file as a link: written through to the regular file it names, the link kept; a link to
// anything else (nothing, a pipe, a folder) is refused and left as it is.
TEST(ArquivoCfg, LigacaoSoParaArquivoComum)
{
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    const QDir pasta = QFileInfo(cfg).absoluteDir();
    const QString alvo = pasta.filePath(QStringLiteral("alvo.cfg"));
    GravaBytes(alvo,
        "\xEF\xBB\xBF"
        "A\n1\nB\n2\n");
    ASSERT_TRUE(QFile::link(alvo, cfg));
    ASSERT_EQ(ModuleCFGFile::GravaCfg(QStringLiteral("B"), QStringLiteral("3")).Numero, 0);
    EXPECT_TRUE(QFileInfo(cfg).isSymLink());
    EXPECT_EQ(LeBytes(alvo),
        "\xEF\xBB\xBF"
        "A\n1\nB\n3\n");

    const QString fila = pasta.filePath(QStringLiteral("fila"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fila).constData(), 0644), 0);
    ASSERT_TRUE(pasta.mkdir(QStringLiteral("pasta")));
    struct Caso {
        const char* nome;
        QString destino;
        const char* motivo;
    };
    const Caso casos[] = {
        {"ligação para nada", pasta.filePath(QStringLiteral("nada.cfg")), ", que não existe."},
        {"ligação para uma fila", fila, ", que não é um arquivo comum."},
        {"ligação para uma pasta", pasta.filePath(QStringLiteral("pasta")), ", que não é um arquivo comum."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(cfg);
        ASSERT_TRUE(QFile::link(c.destino, cfg));
        // Read as no file at all, and never opened: a pipe would hang the reading.
        EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("A")), QString());
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("A"), QStringLiteral("9"));
        EXPECT_NE(r.Numero, 0);
        EXPECT_EQ(r.Arquivo, cfg);
        EXPECT_EQ(r.Descricao, QStringLiteral("É uma ligação para ") + c.destino + QString::fromUtf8(c.motivo));
        EXPECT_TRUE(QFileInfo(cfg).isSymLink());
        EXPECT_EQ(QFileInfo(cfg).symLinkTarget(), c.destino);
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("nada.cfg"))));
    EXPECT_FALSE(QFileInfo(fila).isFile());

    // Not a link, and still no regular file.
    QFile::remove(cfg);
    ASSERT_TRUE(pasta.mkdir(QStringLiteral("Tessarindo.cfg")));
    const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("A"), QStringLiteral("9"));
    EXPECT_EQ(r.Descricao, QStringLiteral("Não é um arquivo comum."));
    EXPECT_TRUE(QFileInfo(cfg).isDir());
}

} // namespace
