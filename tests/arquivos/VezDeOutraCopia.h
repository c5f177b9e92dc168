#pragma once
#include "arquivos/Sobras.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

// Another copy of the program tries for its turn on the file at the path, as copies take turns (Destino::Turno): a lock
// of that kind on an opening of its own, let go at once. Whether it had it.
inline bool OutraCopiaTomaAVez(const QString& caminho)
{
    const int fd = open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    const bool tomada = fd >= 0 && Sobras::Prende(fd);
    if (fd >= 0)
        close(fd);
    return tomada;
}
