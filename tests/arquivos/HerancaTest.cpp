#include "arquivos/Heranca.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Reading the engineer's file-creation mask never changes it: a file another thread of the program creates
// meanwhile takes the permissions the mask gives.
TEST(Heranca, LerAMascaraNaoAMuda)
{
    const QTemporaryDir pasta;
    const mode_t anterior = umask(027);
    const QString novo = pasta.filePath(QStringLiteral("novo"));
    QFile arquivoNovo(novo);
    ASSERT_TRUE(arquivoNovo.open(QIODevice::WriteOnly));
    std::atomic<bool> fim {false}, herdou {true};
    std::thread leitor([&] {
        while (!fim)
            herdou = herdou && Heranca::Herda(arquivoNovo.handle(), nullptr);
    });
    const QByteArray outro = QFile::encodeName(pasta.filePath(QStringLiteral("outro")));
    int abertos = 0, outros = 0;
    for (int i = 0; i < 20000; ++i) {
        const int fd = open(outro.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        struct stat st { };
        if (fd >= 0 && fstat(fd, &st) == 0) {
            ++abertos;
            outros += (st.st_mode & 0777) != 0640;
        }
        close(fd);
        unlink(outro.constData());
    }
    fim = true;
    leitor.join();
    umask(anterior);
    EXPECT_EQ(abertos, 20000);
    EXPECT_EQ(outros, 0);
    EXPECT_TRUE(herdou);
    struct stat st { };
    EXPECT_TRUE(stat(QFile::encodeName(novo).constData(), &st) == 0 && (st.st_mode & 07777) == 0640);
}

// The file put in the place of another takes its owner and group wherever the system allows it: root gives
// both; a user who is not the owner gives the group when the user belongs to it, and otherwise the file keeps
// the user's own. The permission bits follow in every case, the special ones included.
TEST(Heranca, NovoTemODonoEOGrupoDoAnteriorOndeOSistemaPermite)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "os donos de teste pedem root";
    struct Caso {
        uid_t usuario; // who saves
        std::vector<gid_t> grupos; // the groups of that user
        uid_t dono;
        gid_t grupo; // of the file replaced
        uid_t donoNovo;
        gid_t grupoNovo;
    };
    const Caso casos[] = {
        {0, {0}, 1234, 5678, 1234, 5678},
        {65534, {65534, 5678}, 65534, 5678, 65534, 5678},
        {65534, {65534, 5678}, 1234, 5678, 65534, 5678},
        {65534, {65534}, 1234, 5678, 65534, 65534},
    };
    QTemporaryDir pasta;
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    const QByteArray anterior = QFile::encodeName(pasta.filePath(QStringLiteral("obra.dts")));
    const QByteArray novo = QFile::encodeName(pasta.filePath(QStringLiteral("obra.dts.novo")));
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 sobre %2:%3").arg(c.usuario).arg(c.dono).arg(c.grupo).toStdString());
        unlink(novo.constData());
        const int fd = open(anterior.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_TRUE(fd >= 0 && fchown(fd, c.dono, c.grupo) == 0 && fchmod(fd, 02770) == 0);
        close(fd);
        const pid_t filho = fork();
        if (filho == 0) {
            struct stat st { };
            const bool ok = stat(anterior.constData(), &st) == 0 && setgroups(c.grupos.size(), c.grupos.data()) == 0
                && setgid(c.grupos[0]) == 0 && setuid(c.usuario) == 0
                && Heranca::Herda(open(novo.constData(), O_CREAT | O_WRONLY, 0600), &st);
            _exit(ok ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        struct stat st { };
        ASSERT_EQ(stat(novo.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, c.donoNovo);
        EXPECT_EQ(st.st_gid, c.grupoNovo);
        EXPECT_EQ(QString::number(st.st_mode & 07777, 8).toStdString(), "2770");
    }
}

} // namespace
