#pragma once
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// In the folder given, the folder comum/obra, comum being one every user may write: obra's path, empty when it cannot
// be made.
inline QString ObraEmPastaComum(const QString& raiz)
{
    const QDir base(raiz);
    const bool feita = base.mkpath(QStringLiteral("comum/obra"))
        && chmod(QFile::encodeName(base.filePath(QStringLiteral("comum"))).constData(), 0777) == 0;
    return feita ? base.filePath(QStringLiteral("comum/obra")) : QString();
}

// As another user, nobody, would: the folder at the path moved to the same path with "-movida" after it, and an empty
// folder of nobody's made at the path.
inline bool TrocaPorPastaDeOutro(const QString& pasta)
{
    const QByteArray nome = QFile::encodeName(pasta);
    return rename(nome.constData(), (nome + "-movida").constData()) == 0 && mkdir(nome.constData(), 0755) == 0
        && chown(nome.constData(), 65534, 65534) == 0;
}
