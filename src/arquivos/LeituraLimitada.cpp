#include "arquivos/LeituraLimitada.h"

#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/Identidade.h"
#include "arquivos/MotivosArquivo.h"

#include <QCryptographicHash>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LeituraLimitada {

QString Grande()
{
    return QStringLiteral("O arquivo tem mais de %1 MiB, o maior tamanho que o Tessarindo lê.").arg(Limite >> 20);
}

int Abre(int pasta, const QByteArray& nome, QString& motivo, struct stat& st, const struct stat* achado)
{
    const int fd = openat(pasta, nome.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    // Looked at before, a file gone by now was taken away by the program changing it.
    if (fd < 0 && errno == ENOENT)
        motivo = MotivosArquivo::EmUso;
    else if (fd < 0 && errno == ELOOP)
        motivo = MotivosArquivo::NaoComum(S_IFLNK);
    else if (fd < 0)
        motivo = errno == EACCES || errno == EPERM ? MotivosArquivo::SemLeitura() : MotivosArquivo::NaoLido;
    else if (fstat(fd, &st) != 0)
        motivo = MotivosArquivo::NaoLido;
    else if (!S_ISREG(st.st_mode))
        motivo = MotivosArquivo::NaoComum(st.st_mode);
    // Another file at the name since the look was put there by the program changing it.
    else if (achado && !MesmoArquivo(st, *achado))
        motivo = MotivosArquivo::EmUso;
    else
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

QString Le(int fd, QByteArray& bytes, const QString& grande)
{
    QString motivo;
    struct stat st { };
    if (fstat(fd, &st) != 0)
        motivo = MotivosArquivo::Motivo(errno);
    else if (st.st_size > Limite)
        motivo = grande;
    else {
        bytes.resize(qsizetype(st.st_size));
        qsizetype lidos = 0;
        ssize_t n = 0;
        char resto;
        // As many bytes as it said, then one more that must not be there.
        while (lidos <= bytes.size()) {
            const bool dito = lidos < bytes.size();
            n = dito ? ::read(fd, bytes.data() + lidos, size_t(bytes.size() - lidos)) : ::read(fd, &resto, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            lidos += n;
        }
        if (n < 0)
            motivo = MotivosArquivo::Motivo(errno);
        // Shorter or longer than it said: it changed while being read.
        else if (lidos != bytes.size())
            motivo = MotivosArquivo::EmUso;
    }
    ::close(fd);
    return motivo;
}

QByteArray Soma(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

QByteArray Resumo(int fd)
{
    const int lido = ChamadasDoSistema::Reabre(fd);
    QByteArray bytes;
    if (lido < 0 || !Le(lido, bytes, Grande()).isEmpty())
        return {};
    return Soma(bytes);
}

} // namespace LeituraLimitada
