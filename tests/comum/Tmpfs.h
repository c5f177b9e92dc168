#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs mounted on a new folder for one test, unmounted when it goes out of scope (also
// when an assertion leaves the test early). Mounting needs root: Erro() says why it is absent.
class Tmpfs {
public:
    Tmpfs(const QString& pasta, const char* tamanho)
        : pasta(pasta)
    {
        if (geteuid() != 0) {
            erro = QStringLiteral("precisa de root para montar um tmpfs");
            return;
        }
        QDir().mkpath(pasta);
        const QByteArray opcoes = QByteArray("size=") + tamanho;
        if (mount("tmpfs", QFile::encodeName(pasta).constData(), "tmpfs", 0, opcoes.constData()) != 0)
            erro = QStringLiteral("mount: ") + QString::fromLocal8Bit(strerror(errno));
        else
            montado = true;
    }
    ~Tmpfs()
    {
        if (montado)
            umount2(QFile::encodeName(pasta).constData(), MNT_DETACH);
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool Montado() const { return montado; }
    QString Erro() const { return erro; }

    // Writes a filler file until not one more byte fits, then gives back the bytes asked to be left free.
    void Enche(off_t livres = 0) const
    {
        const int fd = open(QFile::encodeName(QDir(pasta).filePath(QStringLiteral(".enchimento"))).constData(),
            O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const QByteArray bloco(4096, 'x');
        while (write(fd, bloco.constData(), bloco.size()) > 0) { }
        while (write(fd, "x", 1) > 0) { }
        if (livres > 0)
            (void)!ftruncate(fd, std::max<off_t>(0, lseek(fd, 0, SEEK_END) - livres));
        close(fd);
    }

    bool SomenteLeitura() const
    {
        return mount(nullptr, QFile::encodeName(pasta).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QString pasta;
    QString erro;
    bool montado = false;
};
