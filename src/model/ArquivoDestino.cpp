#include "model/ArquivoDestino.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
            return Motivo(errno);
        return faltaConta ? QStringLiteral("O arquivo não existe.") : QString();
    }
    if (S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("O caminho é uma pasta, não um arquivo.");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("O caminho é um pipe, não um arquivo comum.");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("O caminho é um dispositivo, não um arquivo comum.");
    return QStringLiteral("O caminho não é um arquivo comum.");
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

QString Motivo(int erro)
{
    const std::pair<int, const char*> motivos[] = {
        {ENOENT, "O arquivo ou a pasta não existe."},
        {ENOSPC, "O disco está cheio."},
        {EDQUOT, "O disco está cheio."},
        {EACCES, "Sem permissão de acesso."},
        {EPERM, "Sem permissão de acesso."},
        {EROFS, "O disco é somente leitura."},
        {EISDIR, "O caminho é uma pasta, não um arquivo."},
        {ENOTDIR, "Uma parte do caminho não é uma pasta."},
        {ELOOP, "O caminho forma um ciclo de links."},
        {ENAMETOOLONG, "O caminho é longo demais."},
        {EIO, "Erro de leitura ou gravação no disco."},
    };
    QString m = QStringLiteral("Erro do sistema.");
    for (const auto& [numero, texto] : motivos)
        if (numero == erro) {
            m = QString::fromUtf8(texto);
            break;
        }
    return m + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(erro)) + QStringLiteral(")");
}

} // namespace ArquivoDestino
