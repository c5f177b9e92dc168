#pragma once
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Another user (nobody) puts at the name, over and over while the object lives, a link of its own to the file given and
// a file of its own; the folder must let nobody write there. Before each link, it reads what is at the name, and keeps
// a mark when that holds the text.
class Alternancia {
public:
    Alternancia(const QString& nome, const QString& alvo, const QByteArray& texto)
        : marca(QFile::encodeName(nome) + ".lido-pelo-outro")
    {
        const QByteArray n = QFile::encodeName(nome), a = QFile::encodeName(alvo);
        const QByteArray ligacao = n + ".ligacao-alheia", proprio = n + ".arquivo-alheio";
        QByteArray lidos(65536, 0);
        outro = fork();
        if (outro != 0)
            return;
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        // What is at the name is read just before each change of it, so that no file there goes unread.
        auto le = [&] {
            const int fd = open(n.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
            const ssize_t k = fd < 0 ? 0 : read(fd, lidos.data(), size_t(lidos.size()));
            if (fd >= 0)
                close(fd);
            if (k > 0 && memmem(lidos.constData(), size_t(k), texto.constData(), size_t(texto.size())))
                close(open(marca.constData(), O_WRONLY | O_CREAT, 0666));
        };
        for (;;) {
            unlink(ligacao.constData());
            le();
            if (symlink(a.constData(), ligacao.constData()) == 0)
                rename(ligacao.constData(), n.constData());
            const int fd = open(proprio.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd >= 0) {
                (void)!write(fd, "alheio\r\n", 8);
                close(fd);
                le();
                rename(proprio.constData(), n.constData());
            }
        }
    }
    ~Alternancia()
    {
        if (outro > 0) {
            kill(outro, SIGKILL);
            waitpid(outro, nullptr, 0);
        }
    }
    Alternancia(const Alternancia&) = delete;
    Alternancia& operator=(const Alternancia&) = delete;

    bool Ativa() const { return outro > 0; }
    // The other user read the text at the name.
    bool Leu() const { return access(marca.constData(), F_OK) == 0; }

private:
    QByteArray marca;
    pid_t outro;
};

// How many regular files of the folder hold the text (a link is not followed).
inline int ComOTexto(const QString& pasta, const QByteArray& texto)
{
    int n = 0;
    for (const QString& f : QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const int fd = open(QFile::encodeName(QDir(pasta).filePath(f)).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        QByteArray bytes(65536, 0);
        const ssize_t lidos = fd < 0 ? 0 : read(fd, bytes.data(), size_t(bytes.size()));
        if (fd >= 0)
            close(fd);
        n += lidos > 0 && bytes.left(lidos).contains(texto);
    }
    return n;
}
