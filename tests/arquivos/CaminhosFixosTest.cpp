#include "arquivos/CaminhosFixos.h"

#include "arquivos/RecusasDaCamada.h"
#include "comum/Arquivos.h"
#include "comum/NoBanco.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// From Fixa on, the engine opens the file at the path only as the file held there: that one opens, but another file
// moved to the name is neither read nor made a database, refused for the reason given, a second Fixa of the path
// changing nothing. Once Solta, the engine opens what lies there.
TEST(CaminhosFixos, OutroArquivoNoCaminhoFixadoERecusado)
{
    const QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("banco.dts")), outro = pasta.filePath(QStringLiteral("outro"));
    ASSERT_EQ(NoBanco(banco, "CREATE TABLE a (v)"), SQLITE_OK);
    const int fd = open(QFile::encodeName(banco).constData(), O_PATH | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto fecha = qScopeGuard([fd] { close(fd); });
    const QString motivo = QStringLiteral("O banco de dados foi trocado.");
    ASSERT_TRUE(CamadaArquivos::Fixa(banco, fd, motivo));
    auto solta = qScopeGuard([&banco] { CamadaArquivos::Solta(banco); });
    EXPECT_FALSE(CamadaArquivos::Fixa(banco, fd, QStringLiteral("Outro motivo.")));
    EXPECT_EQ(NoBanco(banco, "INSERT INTO a VALUES (1)"), SQLITE_OK);

    GravaBytes(outro, QByteArray());
    ASSERT_TRUE(QFile::remove(banco) && QFile::rename(outro, banco));
    const CamadaArquivos::Recusas recusas;
    EXPECT_NE(NoBanco(banco, "CREATE TABLE IF NOT EXISTS a (v)"), SQLITE_OK);
    EXPECT_EQ(recusas.Motivo(banco).toStdString(), motivo.toStdString());
    EXPECT_EQ(LeBytes(banco), QByteArray());

    solta.dismiss();
    CamadaArquivos::Solta(banco);
    EXPECT_EQ(NoBanco(banco, "CREATE TABLE IF NOT EXISTS a (v)"), SQLITE_OK);
}

} // namespace
