#include "model/ArquivoDestino.h"

#include "model/MotivosArquivo.h"
#include "platform/Mensagens.h"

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

// The journal's mark, with which the record of a change over several databases ends too.
constexpr QByteArrayView MarcaDiario("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

// A journal of these bytes ends in that record.
bool nomeiaOutro(QByteArrayView diario)
{
    return diario.size() >= 16 && diario.endsWith(MarcaDiario);
}

// The same of the journal at the path, read as found: a pipe put there since is not waited on.
bool diarioNomeiaOutro(const QByteArray& nome)
{
    const int fd = open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    struct stat st { };
    char fim[16];
    const bool nomeia = fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 16
        && pread(fd, fim, 16, st.st_size - 16) == 16 && nomeiaOutro(QByteArrayView(fim, 16));
    if (fd >= 0)
        close(fd);
    return nomeia;
}

QString aoLado(const QString& vizinho)
{
    return QStringLiteral("Ao lado do arquivo, ") + Trecho(QFileInfo(vizinho).fileName());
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
            return MotivosArquivo::NaoComum(st.st_mode, aoLado(vizinho));
        if (access(nome.constData(), R_OK) != 0 && errno == EACCES)
            return MotivosArquivo::SemLeitura(aoLado(vizinho));
        if (sufixo == Vizinhos[0] && diarioNomeiaOutro(nome))
            return MotivosArquivo::NomeiaOutroArquivo(aoLado(vizinho));
    }
    return {};
}

QString DiarioNomeiaOutro(const QString& caminho, const QByteArray& diario)
{
    return nomeiaOutro(diario) ? MotivosArquivo::NomeiaOutroArquivo(aoLado(caminho + QLatin1String(Vizinhos[0])))
                               : QString();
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
