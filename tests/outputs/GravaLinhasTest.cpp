#include "outputs/GravaLinhas.h"

#include "comum/Tmpfs.h"
#include "outputs/ArquivoArmadura.h"
#include "outputs/LispCAD.h"
#include "platform/DiretorioPrograma.h"
#include "platform/Mensagens.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

TEST(GravaLinhas, CrLfNoCodigoDe8BitsSemQuebrasDentroDosValores)
{
    const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("a.ent"));
    const ResultadoArquivo r = GravaLinhas(caminho,
        {QStringLiteral("Nº 1"), QStringLiteral("linha\r\ncom quebra"), QString(), QStringLiteral("2"),
            QStringLiteral("São – “A” € œ")});
    EXPECT_EQ(r.Numero, 0);
    EXPECT_EQ(conteudo(caminho),
        QByteArray("N\xBA 1\r\nlinhacom quebra\r\n\r\n2\r\nS\xE3o \x96 \x93"
                   "A\x94 \x80 \x9C\r\n"));
}

// A character the code page lacks: the field of its line and the character are named, a control character by
// its code, and the file stays as it was.
TEST(GravaLinhas, CaractereForaDaPaginaDeCodigoRecusado)
{
    struct Caso {
        const char* linha;
        const char* campo; // given for the line, or none
        const char* nomeado;
        const char* caractere;
    };
    const Caso casos[] = {
        {"N\xCE\xA9", "tsRESARMN11", "tsRESARMN11", "\"\xCE\xA9\" (U+03A9)"},
        {"7 \xE2\x89\xA4 8", nullptr, "linha 2", "\"\xE2\x89\xA4\" (U+2264)"},
        {"\xF0\x9F\x98\x80", "Posi\xC3\xA7\xC3\xA3o", "Posi\xC3\xA7\xC3\xA3o", "\"\xF0\x9F\x98\x80\" (U+1F600)"},
        {"V\xC2\x85"
         "1",
            "tsRESREAMOMID11", "\"V<U+0085>1\"", "o caractere <U+0085> n\xC3\xA3o existe"},
    };
    const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("a.ent"));
    const QByteArray antigo("(anterior)\r\n");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nomeado);
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(antigo);
        f.close();
        QStringList campos;
        if (c.campo)
            campos << QString() << QString::fromUtf8(c.campo);
        const QStringList linhas {QStringLiteral("1"), QString::fromUtf8(c.linha)};
        const ResultadoArquivo r = GravaLinhas(caminho, linhas, campos);
        EXPECT_EQ(r.Numero, 3163);
        EXPECT_TRUE(r.Descricao.contains(QString::fromUtf8(c.nomeado))) << r.Descricao.toStdString();
        EXPECT_TRUE(r.Descricao.contains(QString::fromUtf8(c.caractere))) << r.Descricao.toStdString();
        EXPECT_EQ(Trecho(r.Descricao, 1000), r.Descricao);
        EXPECT_EQ(conteudo(caminho), antigo);
    }
}

TEST(GravaLinhas, ArquivoExistenteESubstituidoPorInteiro)
{
    const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("a.ent"));
    QFile antigo(caminho);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write(QByteArray(500, 'x'));
    antigo.close();
    EXPECT_EQ(GravaLinhas(caminho, {QStringLiteral("1")}).Numero, 0);
    EXPECT_EQ(conteudo(caminho), QByteArray("1\r\n"));
}

TEST(GravaLinhas, PastaSemEscritaDaErroENenhumArquivo)
{
    // Not even the system's administrator writes here.
    const ResultadoArquivo r = GravaLinhas(QStringLiteral("/proc/a.ent"), {QStringLiteral("1")});
    EXPECT_NE(r.Numero, 0);
    EXPECT_TRUE(r.Descricao.contains(QStringLiteral("/proc/a.ent"))) << r.Descricao.toStdString();
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/a.ent")));
}

// On a full disk the buffered lines cannot be written out: every writer reports it and the file it
// would replace stays as it was, byte for byte.
TEST(GravaLinhas, DiscoCheioGuardaOArquivoAnterior)
{
    struct Caso {
        const char* arquivo;
        std::function<ResultadoArquivo(const QString&)> grava;
    };
    const QStringList linhas(99, QString(40, u'7'));
    const Caso casos[] = {
        {"ts_det.ent", [&](const QString& c) { return GravaLinhas(c, linhas); }},
        {"acad.lsp", [&](const QString& c) { return LispCAD::RemoveBlocoLisp(c, linhas); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        const QString pasta = QDir(DiretorioPrograma()).filePath(QStringLiteral("cheio"));
        Tmpfs disco(pasta, "64k");
        if (!disco.Montado())
            GTEST_SKIP() << "sem disco cheio de teste: " << disco.Erro().toStdString();
        const QString caminho = QDir(pasta).filePath(QString::fromLatin1(caso.arquivo));
        const QByteArray antigo("(linha do engenheiro)\r\n");
        {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(antigo);
        }
        disco.Enche();
        const ResultadoArquivo r = caso.grava(caminho);
        EXPECT_NE(r.Numero, 0);
        EXPECT_FALSE(r.Descricao.isEmpty());
        EXPECT_EQ(conteudo(caminho), antigo);
    }
}

TEST(ArquivoArmadura, PrimeiraVirgulaViraPontoEBrancosIniciaisSaem)
{
    const std::array<QString, 9> textos
        = {QStringLiteral(" 3"), QStringLiteral(" ? "), QStringLiteral("12,5"), QStringLiteral("12,5,0"),
            QStringLiteral("7.5"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    EXPECT_EQ(ArquivoArmadura::Linhas(textos), QStringList({"3", "? ", "12.5", "12.5,0", "7.5", "0", "1", "1", "1"}));
}

} // namespace
