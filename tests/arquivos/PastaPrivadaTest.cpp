#include "arquivos/PastaPrivada.h"

#include "comum/Arquivos.h"
#include "comum/SemPermissao.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList conteudo(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The folder is made once and kept; what a reading left in it goes after it, and before the next; one removed
// meanwhile is made anew.
TEST(PastaPrivada, FeitaUmaVezEEsvaziadaDepoisDeCadaLeitura)
{
    const QString pasta = PastaPrivada::Vazia().path();
    ASSERT_TRUE(PastaPrivada::Vazia().isValid());
    EXPECT_EQ(conteudo(pasta), QStringList());
    EXPECT_EQ(QFileInfo(pasta).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther), 0);

    GravaBytes(pasta + QStringLiteral("/projeto.dts"), "copia");
    GravaBytes(pasta + QStringLiteral("/projeto.dts-journal"), "diario");
    PastaPrivada::Esvazia();
    EXPECT_EQ(conteudo(pasta), QStringList());

    // A copy the last reading could not clear goes before the next.
    GravaBytes(pasta + QStringLiteral("/projeto.dts-wal"), "log");
    EXPECT_EQ(PastaPrivada::Vazia().path(), pasta);
    EXPECT_EQ(conteudo(pasta), QStringList());

    ASSERT_TRUE(QDir(pasta).removeRecursively());
    const QString nova = PastaPrivada::Vazia().path();
    EXPECT_TRUE(PastaPrivada::Vazia().isValid());
    EXPECT_TRUE(QFileInfo(nova).isDir());
    EXPECT_EQ(conteudo(nova), QStringList());
}

// Each user the program runs as has a folder of its own.
TEST(PastaPrivada, UmaPorUsuario)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "só o administrador muda de usuário";
    const QString daRaiz = PastaPrivada::Vazia().path();
    EXPECT_TRUE(ComoUsuarioComum([&] {
        const QTemporaryDir& outra = PastaPrivada::Vazia();
        const bool sua = outra.isValid() && outra.path() != daRaiz && QFileInfo(outra.path()).ownerId() == geteuid();
        // The child ends without its destructors: it takes its folder away itself.
        return QDir(outra.path()).removeRecursively() && sua;
    }));
}

} // namespace
