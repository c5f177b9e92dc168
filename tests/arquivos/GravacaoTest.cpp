#include "arquivos/Gravacao.h"

#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/Tmpfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// On a full disk, a rewrite of the file there, or of a new name there, says the disk is full: nothing is made there,
// and the file keeps its bytes.
TEST(Gravacao, DiscoCheioDizQueEstaCheio)
{
    const QTemporaryDir raiz;
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "sobre o arquivo" : "nome novo");
        const QString pasta = raiz.filePath(existe ? QStringLiteral("existe") : QStringLiteral("novo"));
        const Tmpfs disco(pasta, "1m");
        if (!disco.Montado())
            GTEST_SKIP() << "sem disco de teste: " << disco.Erro().toStdString();
        const QString arquivo = pasta + QStringLiteral("/Tessarindo.cfg");
        if (existe)
            GravaBytes(arquivo, "anterior");
        disco.Enche();
        const QStringList antes = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(Gravacao::Grava(arquivo, "novo").toStdString(), MotivosArquivo::Motivo(ENOSPC).toStdString());
        EXPECT_EQ(LeBytes(arquivo), existe ? "anterior" : "<ausente>");
        EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), antes);
    }
}

// A rewrite keeps the file's permissions, by the usual road and where the system will not name the copy made with no
// name (a file system, or a sandbox, that refuses every second name: the copy is then made with a name); a new file is
// made there too. Nothing is left beside the file.
TEST(Gravacao, RegravadoGuardaAsPermissoesMesmoSemNomearACopia)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
    const QString novo = pasta.filePath(QStringLiteral("novo.cfg"));
    struct Caso {
        const char* nome;
        mode_t modo;
        bool semNomear;
    };
    const Caso casos[] = {
        {"0644", 0644, false},
        {"0640", 0640, false},
        {"0644, sem nomear a cópia", 0644, true},
        {"0660, sem nomear a cópia", 0660, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(arquivo, "anterior");
        ASSERT_EQ(chmod(QFile::encodeName(arquivo).constData(), c.modo), 0);
        QFile::remove(novo);
        EnsaioDeFuncoes ensaio;
        const auto recusa = [](auto...) {
            errno = EPERM;
            return -1;
        };
        if (c.semNomear) {
            ensaio.AoNomear(recusa);
            ensaio.AoLigar(recusa);
        }
        EXPECT_EQ(Gravacao::Grava(arquivo, "novo").toStdString(), "");
        EXPECT_EQ(Gravacao::Grava(novo, "novo").toStdString(), "");
        EXPECT_EQ(LeBytes(arquivo), "novo");
        EXPECT_EQ(LeBytes(novo), "novo");
        struct stat st { };
        ASSERT_EQ(stat(QFile::encodeName(arquivo).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.modo);
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' '),
            QStringLiteral("novo.cfg Tessarindo.cfg"));
    }
}

// A rewrite that would put the very bytes the file holds in its place leaves the file found as it is: no copy made, no
// wait on the disk, even where the disk would refuse to keep it. One that changes them puts its own in place.
TEST(Gravacao, RegravadoIgualFicaComoEsta)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
    GravaBytes(arquivo, "LASTPRJ1\r\n/obra.dts\r\n");
    const auto inode = [&] {
        struct stat st { };
        return stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? st.st_ino : 0;
    };
    const ino_t antes = inode();
    const auto regrava = [&](const QByteArray& novos) {
        return Gravacao::Regrava(arquivo, [&](const ArquivoDestino::Destino&, QByteArray& bytes) {
            bytes = novos;
            return ResultadoArquivo {};
        });
    };
    {
        EnsaioDeFuncoes ensaio;
        ensaio.AoSincronizar([](int) {
            errno = EIO;
            return -1;
        });
        EXPECT_EQ(regrava("LASTPRJ1\r\n/obra.dts\r\n").Descricao.toStdString(), "");
    }
    EXPECT_EQ(inode(), antes);
    EXPECT_EQ(regrava("LASTPRJ1\r\n/outra.dts\r\n").Descricao.toStdString(), "");
    EXPECT_EQ(LeBytes(arquivo), "LASTPRJ1\r\n/outra.dts\r\n");
    EXPECT_NE(inode(), antes);
}

} // namespace
