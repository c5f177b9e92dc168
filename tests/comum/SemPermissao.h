#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the block as a user bound by file permissions; true when the block returned true. Root reads and
// writes anywhere: for root the block runs in a child process as nobody.
inline bool ComoUsuarioComum(const std::function<bool()>& bloco)
{
    if (geteuid() != 0)
        return bloco();
    const pid_t filho = fork();
    if (filho == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(bloco() ? 0 : 1);
    }
    int estado = 0;
    waitpid(filho, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// Runs the block with the folder read-only, as a user who may not write there.
inline bool SemPermissao(const QString& pasta, const std::function<bool()>& bloco)
{
    const QByteArray nome = QFile::encodeName(pasta);
    chmod(nome.constData(), 0555);
    const bool ok = ComoUsuarioComum(bloco);
    chmod(nome.constData(), 0755);
    return ok;
}

// A file as another user (nobody) makes it, with its bytes: whether it was made.
inline bool GravaComoOutroUsuario(const QString& caminho, const QByteArray& bytes)
{
    return ComoUsuarioComum([&] {
        const int fd = open(QFile::encodeName(caminho).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        const bool escrito = fd >= 0 && write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        return fd >= 0 && close(fd) == 0 && escrito;
    });
}
