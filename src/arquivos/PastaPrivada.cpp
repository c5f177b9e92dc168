#include "arquivos/PastaPrivada.h"

#include "arquivos/CaminhosFixos.h"
#include "arquivos/ChamadasDoSistema.h"
#include "arquivos/Descritor.h"
#include "arquivos/Identidade.h"
#include "arquivos/LeituraLimitada.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace PastaPrivada {
namespace {

// Names drawn for a new folder before giving up: each one taken already is another's.
constexpr int Tentativas = 100;

// The name in the folder still holds the folder open at the descriptor.
bool noNome(const Caminhada::Pasta& acima, const QByteArray& nome, int fd)
{
    struct stat aberta { };
    struct stat naPasta { };
    return fstat(fd, &aberta) == 0 && fstatat(acima.Fd(), nome.constData(), &naPasta, AT_SYMLINK_NOFOLLOW) == 0
        && MesmoArquivo(aberta, naPasta);
}

// Removes the folder open at the descriptor, where the name still holds it.
void retira(const Caminhada::Pasta& acima, const QByteArray& nome, int fd)
{
    // Another user's folder, put at the name once this one was taken away, stays.
    if (noNome(acima, nome, fd))
        unlinkat(acima.Fd(), nome.constData(), AT_REMOVEDIR);
    ::close(fd);
}

} // namespace

Pasta::Pasta()
    : acima(Caminhada::Abre(QFile::encodeName(QDir::tempPath()), Caminhada::Ligacoes::PelaRegra))
{
    for (int i = 0; i < Tentativas && acima.Fd() >= 0; ++i) {
        const QByteArray n = "Tessarindo-" + ChamadasDoSistema::Sorteia(10);
        if (mkdirat(acima.Fd(), n.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            return;
        }
        // Between the making and the opening, a cleaner may take it and another user put anything at the name.
        const int aberta = openat(acima.Fd(), n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat st { };
        if (aberta < 0 || fstat(aberta, &st) != 0 || st.st_uid != geteuid()) {
            if (aberta >= 0)
                ::close(aberta);
            continue;
        }
        if (fchmod(aberta, 0700) == 0 && CamadaArquivos::FixaPasta(Caminhada::Junta(acima.Real(), n), aberta)) {
            nome = n;
            fd = aberta;
        } else
            retira(acima, n, aberta);
        return;
    }
}

Pasta::~Pasta()
{
    if (fd < 0)
        return;
    CamadaArquivos::SoltaPasta(Caminhada::Junta(acima.Real(), nome));
    Esvazia();
    retira(acima, nome, fd);
}

bool Pasta::Valida() const
{
    struct stat st { };
    return fd >= 0 && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid()
        && (st.st_mode & 07777) == 0700 && noNome(acima, nome, fd);
}

bool Pasta::Esvazia() const
{
    const int lida = fd < 0 ? -1 : openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = lida < 0 ? nullptr : fdopendir(lida);
    if (!d) {
        if (lida >= 0)
            ::close(lida);
        return false;
    }
    bool vazia = true;
    while (const dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        // Removed in it by name, never through a link: a link there goes, not what it leads to.
        vazia = (unlinkat(fd, e->d_name, 0) == 0 || (errno == EISDIR && unlinkat(fd, e->d_name, AT_REMOVEDIR) == 0))
            && vazia;
    }
    closedir(d);
    return vazia;
}

QString Pasta::Caminho(const QByteArray& n) const
{
    return Caminhada::Junta(Caminhada::Junta(acima.Real(), nome), n);
}

bool Pasta::Grava(const QByteArray& n, const QByteArray& bytes) const
{
    if (!Valida())
        return false;
    const Descritor f(openat(fd, n.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    return f.Aberto() && f.Escreve(bytes.constData(), size_t(bytes.size()), 0) == size_t(bytes.size());
}

QByteArray Pasta::Le(const QByteArray& n) const
{
    QString motivo;
    struct stat st { };
    QByteArray bytes;
    const int f = LeituraLimitada::Abre(fd, n, motivo, st);
    return f >= 0 && LeituraLimitada::Le(f, bytes, LeituraLimitada::Grande()).isEmpty() ? bytes : QByteArray();
}

namespace {

// One for each user the program runs as: no user reads or writes another's.
std::map<uid_t, std::unique_ptr<Pasta>> pastas;

} // namespace

const Pasta& Vazia()
{
    std::unique_ptr<Pasta>& pasta = pastas[geteuid()];
    if (!pasta || !pasta->Valida() || !pasta->Esvazia())
        pasta = std::make_unique<Pasta>();
    return *pasta;
}

void Esvazia()
{
    if (const auto p = pastas.find(geteuid()); p != pastas.end() && p->second)
        p->second->Esvazia();
}

} // namespace PastaPrivada
