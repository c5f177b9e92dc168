#include "outputs/GravaLinhas.h"

#include "outputs/ArquivoArmadura.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>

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

TEST(ArquivoArmadura, PrimeiraVirgulaViraPontoEBrancosIniciaisSaem)
{
    const std::array<QString, 9> textos
        = {QStringLiteral(" 3"), QStringLiteral(" ? "), QStringLiteral("12,5"), QStringLiteral("12,5,0"),
            QStringLiteral("7.5"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    EXPECT_EQ(ArquivoArmadura::Linhas(textos), QStringList({"3", "? ", "12.5", "12.5,0", "7.5", "0", "1", "1", "1"}));
}

} // namespace
