#include "model/ArquivoDestino.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Reading the engineer's file-creation mask never changes it: a file another thread of the program creates
// meanwhile takes the permissions the mask gives.
TEST(ArquivoDestino, LerAMascaraNaoAMuda)
{
    const QTemporaryDir pasta;
    const mode_t anterior = umask(027);
    std::atomic<bool> fim {false};
    unsigned modo = 0;
    std::thread leitor([&] {
        const QString novo = pasta.filePath(QStringLiteral("novo.dts"));
        while (!fim)
            modo = ArquivoDestino::Modo(novo);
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
    EXPECT_EQ(QString::number(modo, 8).toStdString(), "640");
}

} // namespace
