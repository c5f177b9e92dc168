#include "arquivos/Descritor.h"

#include "comum/Arquivos.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>

namespace {

// Reads and writes at the offsets given, whatever the other holder of the file did; a read past the end gives what
// there is; the size follows a write and a cut.
TEST(Descritor, LeEGravaNoDeslocamento)
{
    const QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("tabela.dbf"));
    GravaBytes(caminho, "0123456789");
    const Descritor d(open(QFile::encodeName(caminho).constData(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(d.Aberto());
    struct Caso {
        off_t onde;
        size_t pedidos;
        const char* lidos;
    };
    const Caso casos[] = {{0, 4, "0123"}, {6, 4, "6789"}, {8, 5, "89"}, {10, 3, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.onde);
        char bytes[16] = {};
        EXPECT_EQ(d.Le(bytes, c.pedidos, c.onde), qstrlen(c.lidos));
        EXPECT_EQ(QByteArray(bytes), QByteArray(c.lidos));
    }
    EXPECT_EQ(d.Escreve("ab", 2, 12), 2u);
    EXPECT_EQ(d.Tamanho(), off_t(14));
    EXPECT_EQ(LeBytes(caminho), QByteArray("0123456789\0\0ab", 14));
    EXPECT_TRUE(d.Trunca(3));
    EXPECT_EQ(d.Tamanho(), off_t(3));
    EXPECT_EQ(LeBytes(caminho), "012");
}

// The object closes its descriptor when it goes or is told to, once; a duplicate is its own, open after the other
// closed; a descriptor closed refuses every call.
TEST(Descritor, FechaOSeu)
{
    const QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("tabela.dbf"));
    GravaBytes(caminho, "abc");
    const auto aberto = [](int fd) { return fcntl(fd, F_GETFD) != -1; };
    int fd = open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    int copia = -1;
    {
        Descritor d(fd);
        Descritor duplicado = Descritor::Duplica(d.Fd());
        copia = duplicado.Fd();
        ASSERT_NE(copia, fd);
        d.Fecha();
        EXPECT_FALSE(aberto(fd));
        EXPECT_FALSE(d.Aberto());
        EXPECT_FALSE(d.Tamanho());
        char c = 0;
        EXPECT_EQ(d.Le(&c, 1, 0), 0u);
        EXPECT_EQ(duplicado.Le(&c, 1, 2), 1u);
        EXPECT_EQ(c, 'c');
        const Descritor movido = std::move(duplicado);
        EXPECT_FALSE(duplicado.Aberto());
        EXPECT_TRUE(aberto(copia));
    }
    EXPECT_FALSE(aberto(copia));
    EXPECT_FALSE(Descritor::Duplica(-1).Aberto());
}

} // namespace
