#include "outputs/GravaLinhas.h"

#include "comum/Tmpfs.h"
#include "outputs/ArquivoArmadura.h"
#include "outputs/LispCAD.h"
#include "platform/DiretorioPrograma.h"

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
    const ResultadoArquivo r = GravaLinhas(
        caminho, {QStringLiteral("Nº 1"), QStringLiteral("linha\r\ncom quebra"), QString(), QStringLiteral("2")});
    EXPECT_EQ(r.Numero, 0);
    EXPECT_EQ(conteudo(caminho), QByteArray("N\xBA 1\r\nlinhacom quebra\r\n\r\n2\r\n"));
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
