#include "arquivos/ArquivoDestino.h"
#include "comum/Arquivos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Anything at the path counts, a link leading nowhere too; nothing at it, or no folder on the way, does not.
TEST(Ocupado, QualquerCoisaNoCaminho)
{
    const QTemporaryDir pasta;
    GravaBytes(pasta.filePath(QStringLiteral("arquivo")), "x");
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("pasta")));
    ASSERT_EQ(symlink("nada", QFile::encodeName(pasta.filePath(QStringLiteral("ligacao"))).constData()), 0);
    struct Caso {
        const char* nome;
        bool ocupado;
    };
    const Caso casos[] = {{"arquivo", true}, {"pasta", true}, {"ligacao", true}, {"nada", false},
        {"nada/arquivo", false}, {"arquivo/arquivo", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ArquivoDestino::Ocupado(pasta.filePath(QString::fromLatin1(c.nome))), c.ocupado);
    }
}

} // namespace
