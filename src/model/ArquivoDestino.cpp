#include "model/ArquivoDestino.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace ArquivoDestino {

QString Alvo(const QString& caminho)
{
    QFileInfo i(caminho);
    // A loop of links ends here and fails at the write.
    for (int n = 0; n < 40 && i.isSymLink(); ++n)
        i = QFileInfo(i.symLinkTarget());
    return i.absoluteFilePath();
}

bool SomenteLeitura(const QString& caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat st { };
    if (stat(nome.constData(), &st) != 0)
        return false;
    // Root may write anything: the permission bits still say what the engineer meant.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(nome.constData(), W_OK) != 0;
}

} // namespace ArquivoDestino
