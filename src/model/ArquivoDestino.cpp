#include "model/ArquivoDestino.h"

#include "model/MotivosArquivo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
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

QString NaoEArquivo(const QString& caminho, bool faltaConta)
{
    struct stat st { };
    if (stat(QFile::encodeName(caminho).constData(), &st) != 0) {
        if (errno != ENOENT)
            return MotivosArquivo::Motivo(errno);
        return faltaConta ? QStringLiteral("O arquivo não existe.") : QString();
    }
    return S_ISREG(st.st_mode) ? QString() : MotivosArquivo::NaoComum(st.st_mode);
}

unsigned Modo(const QString& caminho)
{
    struct stat st { };
    if (stat(QFile::encodeName(caminho).constData(), &st) == 0)
        return st.st_mode & 07777;
    // The mask can only be read by setting it: set back at once.
    const mode_t mascara = umask(0);
    umask(mascara);
    return 0666 & ~mascara;
}

} // namespace ArquivoDestino
