#pragma once
#include <QFile>
#include <QString>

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
