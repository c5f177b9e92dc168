#include "arquivos/ChamadasDoSistema.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace ChamadasDoSistema {
namespace {

// The test's, on the thread that put it there; no other thread sees it.
thread_local Ensaio* ensaio = nullptr;

int acessa(int fd, const char* nome, int modo, int flags)
{
    return ensaio ? ensaio->Acessa(fd, nome, modo, flags) : faccessat(fd, nome, modo, flags);
}

int abreSemNome(int pasta)
{
    return openat(pasta, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
}

int nomeia(int fd, int pasta, const char* nome)
{
    // Through its entry in /proc any user may name it; by the descriptor alone, only one the system trusts more.
    if (linkat(AT_FDCWD, Entrada(fd).constData(), pasta, nome, AT_SYMLINK_FOLLOW) == 0)
        return 0;
    return errno == ENOENT ? linkat(fd, "", pasta, nome, AT_EMPTY_PATH) : -1;
}

QByteArray sorteia(int quantos)
{
    static const char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray a;
    for (int i = 0; i < quantos; ++i)
        a += letras[QRandomGenerator::global()->bounded(int(sizeof letras - 1))];
    return a;
}

bool membro(gid_t grupo)
{
    if (grupo == getegid())
        return true;
    std::vector<gid_t> grupos(std::size_t(std::max(getgroups(0, nullptr), 0)));
    const int n = getgroups(int(grupos.size()), grupos.data());
    for (int i = 0; i < n; ++i)
        if (grupos[std::size_t(i)] == grupo)
            return true;
    return false;
}

// The permission bits of the file open at the descriptor, for this user: the owner's, the group's or the others'.
int pelosBits(int fd, int modo)
{
    struct stat st { };
    if (fstat(fd, &st) != 0)
        return -1;
    // Root reaches every file, and executes one that anyone may.
    if (geteuid() == 0 && (!(modo & X_OK) || (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))))
        return 0;
    const unsigned bits = geteuid() == st.st_uid ? st.st_mode >> 6 : membro(st.st_gid) ? st.st_mode >> 3 : st.st_mode;
    if ((bits & unsigned(modo)) == unsigned(modo))
        return 0;
    errno = EACCES;
    return -1;
}

} // namespace

int SincronizaDados(int fd)
{
    return ensaio ? ensaio->Sincroniza(fd, false) : fdatasync(fd);
}

int SincronizaPasta(int fd)
{
    return ensaio ? ensaio->Sincroniza(fd, true) : fsync(fd);
}

int SincronizaDisco(int fd)
{
    return ensaio ? ensaio->SincronizaDisco(fd) : syncfs(fd);
}

int Descreve(int fd, struct stat& st)
{
    return ensaio ? ensaio->Descreve(fd, st) : fstat(fd, &st);
}

int Renomeia(int pasta, const char* nome, int paraPasta, const char* novo, unsigned flags)
{
    return ensaio ? ensaio->Renomeia(pasta, nome, paraPasta, novo, flags)
                  : renameat2(pasta, nome, paraPasta, novo, flags);
}

int Liga(int pasta, const char* nome, int paraPasta, const char* novo)
{
    return ensaio ? ensaio->Liga(pasta, nome, paraPasta, novo) : linkat(pasta, nome, paraPasta, novo, 0);
}

int AbreSemNome(int pasta)
{
    return ensaio ? ensaio->AbreSemNome(pasta) : abreSemNome(pasta);
}

int Nomeia(int fd, int pasta, const char* nome)
{
    return ensaio ? ensaio->Nomeia(fd, pasta, nome) : nomeia(fd, pasta, nome);
}

QByteArray Sorteia(int quantos)
{
    return ensaio ? ensaio->Sorteia(quantos) : sorteia(quantos);
}

int Acessa(int fd, int modo)
{
    if (acessa(fd, "", modo, AT_EMPTY_PATH | AT_EACCESS) == 0)
        return 0;
    // Before Linux 5.8 the kernel takes no flags there, and the C library refuses the question (EINVAL), or says
    // the call is missing.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (acessa(AT_FDCWD, Entrada(fd).constData(), modo, AT_EACCESS) == 0)
        return 0;
    return errno == ENOENT ? pelosBits(fd, modo) : -1;
}

QByteArray Entrada(int fd)
{
    return QByteArrayLiteral("/proc/self/fd/") + QByteArray::number(fd);
}

int Reabre(int fd)
{
    return ::open(Entrada(fd).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

void Passa(Momento momento, const QString& caminho)
{
    if (ensaio)
        ensaio->Passa(momento, caminho);
}

Ensaio::Ensaio()
    : anterior(std::exchange(ensaio, this))
{
}

Ensaio::~Ensaio()
{
    ensaio = anterior;
}

int Ensaio::Sincroniza(int fd, bool pasta)
{
    return pasta ? fsync(fd) : fdatasync(fd);
}

int Ensaio::SincronizaDisco(int fd)
{
    return syncfs(fd);
}

int Ensaio::Descreve(int fd, struct stat& st)
{
    return fstat(fd, &st);
}

int Ensaio::Renomeia(int pasta, const char* nome, int paraPasta, const char* novo, unsigned flags)
{
    return renameat2(pasta, nome, paraPasta, novo, flags);
}

int Ensaio::Liga(int pasta, const char* nome, int paraPasta, const char* novo)
{
    return linkat(pasta, nome, paraPasta, novo, 0);
}

int Ensaio::AbreSemNome(int pasta)
{
    return abreSemNome(pasta);
}

int Ensaio::Nomeia(int fd, int pasta, const char* nome)
{
    return nomeia(fd, pasta, nome);
}

QByteArray Ensaio::Sorteia(int quantos)
{
    return sorteia(quantos);
}

int Ensaio::Acessa(int fd, const char* nome, int modo, int flags)
{
    return faccessat(fd, nome, modo, flags);
}

void Ensaio::Passa(Momento, const QString&) { }

} // namespace ChamadasDoSistema
