#include "model/ArquivoDestino.h"

#include "model/MotivosArquivo.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ArquivoDestino {
namespace {

// The file-creation mask as the system reports it: setting it to read it would give a file another thread
// creates meanwhile no mask at all. Where it is not reported, the mask that keeps a file to its owner.
unsigned mascara()
{
    QFile f(QStringLiteral("/proc/self/status"));
    const QByteArray status = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    for (const QByteArray& linha : status.split('\n'))
        if (linha.startsWith("Umask:")) {
            bool ok = false;
            const unsigned m = linha.mid(6).trimmed().toUInt(&ok, 8);
            if (ok && m <= 0777)
                return m;
        }
    return 077;
}

} // namespace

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

QString VizinhoNaoComum(const QString& caminho)
{
    for (const char* sufixo : Vizinhos) {
        const QString vizinho = caminho + QLatin1String(sufixo);
        const QByteArray nome = QFile::encodeName(vizinho);
        struct stat st { };
        struct stat alvo { };
        // Another program's journal may go between the looks.
        if (lstat(nome.constData(), &st) != 0)
            continue;
        // A link to what is no file is named by what it leads to.
        if (S_ISLNK(st.st_mode) && stat(nome.constData(), &alvo) == 0 && !S_ISREG(alvo.st_mode))
            st = alvo;
        if (!S_ISREG(st.st_mode))
            return MotivosArquivo::NaoComum(st.st_mode, MotivosArquivo::AoLado(vizinho));
        if (access(nome.constData(), R_OK) != 0 && errno == EACCES)
            return MotivosArquivo::SemLeitura(MotivosArquivo::AoLado(vizinho));
    }
    return {};
}

bool Herda(const QString& novo, const QString& caminho)
{
    const int fd = open(QFile::encodeName(novo).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st { };
    const bool existe = stat(QFile::encodeName(caminho).constData(), &st) == 0;
    // The owner before the mode, since a change of owner may drop the set-user and set-group bits. Only root
    // gives another owner; a user who is not one gives the group where the user belongs to it.
    if (existe && fchown(fd, st.st_uid, st.st_gid) != 0)
        (void)!fchown(fd, uid_t(-1), st.st_gid);
    const bool ok = fchmod(fd, existe ? st.st_mode & 07777 : 0666 & ~mascara()) == 0;
    close(fd);
    return ok;
}

} // namespace ArquivoDestino
