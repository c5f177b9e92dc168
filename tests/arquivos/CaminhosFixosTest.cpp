#include "arquivos/CaminhosFixos.h"

#include "arquivos/RecusasDaCamada.h"
#include "comum/Arquivos.h"
#include "comum/Bancos.h"
#include "comum/NoBanco.h"
#include "comum/NoPrazo.h"
#include "comum/SemPermissao.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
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

QStringList conteudo(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// From FixaPasta on, the engine reaches the folder at the path, and every file in it, through the folder held, whatever
// the path leads to: once the folder is moved away, and another user puts at its path a link to a folder only root
// reads, a folder of its own holding links at the databases' names to root's files, a folder of its own with databases
// of its own at those names, a pipe, or nothing. A write (its journal made, synced into the folder, and removed) and a
// reading through the log a crash left reach the databases held; nothing at the path is opened, written or removed.
TEST(CaminhosFixos, PastaFixadaNuncaPeloCaminho)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    const QTemporaryDir raiz;
    const QDir r(raiz.path());
    ASSERT_EQ(chmod(QFile::encodeName(raiz.path()).constData(), 0755), 0);
    ASSERT_TRUE(r.mkpath(QStringLiteral("comum/nossa")) && r.mkpath(QStringLiteral("privada")));
    ASSERT_EQ(chmod(QFile::encodeName(r.filePath(QStringLiteral("comum"))).constData(), 01777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(r.filePath(QStringLiteral("privada"))).constData(), 0700), 0);
    const QString nossa = r.filePath(QStringLiteral("comum/nossa")),
                  movida = r.filePath(QStringLiteral("comum/movida"));
    const QString privada = r.filePath(QStringLiteral("privada")), alheios = r.filePath(QStringLiteral("alheios"));
    const QString banco = nossa + QStringLiteral("/banco.dts"), log = nossa + QStringLiteral("/log.dts");
    ASSERT_TRUE(CriaBanco(banco, "DELETE") && CriaBanco(log, "WAL"));
    ASSERT_TRUE(CriaBanco(privada + QStringLiteral("/banco.dts"), "DELETE"));
    ASSERT_TRUE(CriaBanco(privada + QStringLiteral("/log.dts"), "DELETE"));
    // Databases for the other user to put at the names.
    ASSERT_TRUE(r.mkpath(QStringLiteral("alheios")));
    ASSERT_TRUE(CriaBanco(alheios + QStringLiteral("/banco.dts"), "DELETE"));
    ASSERT_TRUE(CriaBanco(alheios + QStringLiteral("/log.dts"), "DELETE"));
    const QByteArray doRoot = LeBytes(privada + QStringLiteral("/banco.dts")),
                     logDoRoot = LeBytes(privada + QStringLiteral("/log.dts")),
                     alheio = LeBytes(alheios + QStringLiteral("/banco.dts"));

    const int fd = open(QFile::encodeName(nossa).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(CamadaArquivos::FixaPasta(nossa, fd));
    EXPECT_FALSE(CamadaArquivos::FixaPasta(nossa, fd));
    const auto solta = qScopeGuard([&] {
        CamadaArquivos::SoltaPasta(nossa);
        close(fd);
    });
    ASSERT_TRUE(QDir().rename(nossa, movida));

    enum class Poe { Nada, LigacaoParaPastaDoRoot, PastaComLigacoes, PastaComBancos, Pipe };
    struct Caso {
        const char* oQue;
        Poe poe;
    };
    const Caso casos[] = {
        {"nada", Poe::Nada},
        {"uma ligação para uma pasta do root", Poe::LigacaoParaPastaDoRoot},
        {"uma pasta com ligações para arquivos do root", Poe::PastaComLigacoes},
        {"uma pasta com bancos do outro usuário", Poe::PastaComBancos},
        {"um pipe", Poe::Pipe},
    };
    const QByteArray n = QFile::encodeName(nossa), p = QFile::encodeName(privada);
    int escritas = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        ASSERT_TRUE(ComoUsuarioComum([&] {
            switch (c.poe) {
            case Poe::Nada:
                return true;
            case Poe::LigacaoParaPastaDoRoot:
                return symlink(p.constData(), n.constData()) == 0;
            case Poe::PastaComLigacoes:
                return mkdir(n.constData(), 0777) == 0
                    && symlink((p + "/banco.dts").constData(), (n + "/banco.dts").constData()) == 0
                    && symlink((p + "/log.dts").constData(), (n + "/log.dts").constData()) == 0;
            case Poe::PastaComBancos:
                return mkdir(n.constData(), 0755) == 0 && GravaComoOutroUsuario(banco, alheio)
                    && GravaComoOutroUsuario(log, alheio);
            case Poe::Pipe:
                return mkfifo(n.constData(), 0666) == 0;
            }
            return false;
        }));
        const QStringList posto = conteudo(nossa);

        // In a child, so that a wait on the pipe never holds the tests up.
        EXPECT_TRUE(NoPrazo([&] { return Executa(banco, "UPDATE a SET v = v + 1"); }, 20));
        ++escritas;
        EXPECT_EQ(ValoresDoArquivo(banco).toStdString(), QStringLiteral("%1/1").arg(escritas).toStdString());
        const pid_t outro = OutroPrograma(log, "PRAGMA wal_autocheckpoint = 0; UPDATE z SET v = v + 1");
        ASSERT_GT(outro, 0);
        Para(outro);
        EXPECT_EQ(ValoresDoArquivo(log).toStdString(), QStringLiteral("1/%1").arg(escritas).toStdString());

        EXPECT_EQ(conteudo(movida).join(u' ').toStdString(), "banco.dts log.dts log.dts-shm log.dts-wal");
        EXPECT_EQ(conteudo(privada).join(u' ').toStdString(), "banco.dts log.dts");
        EXPECT_TRUE(LeBytes(privada + QStringLiteral("/banco.dts")) == doRoot);
        EXPECT_TRUE(LeBytes(privada + QStringLiteral("/log.dts")) == logDoRoot);
        EXPECT_EQ(conteudo(nossa), posto);
        if (c.poe == Poe::PastaComBancos) {
            EXPECT_TRUE(LeBytes(banco) == alheio);
            EXPECT_TRUE(LeBytes(log) == alheio);
        }
        unlink(n.constData());
        QDir(nossa).removeRecursively();
    }
}

} // namespace
