#include "arquivos/ChamadasDoSistema.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ChamadasDoSistema {
namespace {

std::function<int(int)> aoSincronizar;
std::function<int(int, const char*, int, const char*, unsigned)> aoRenomear;
std::function<int(int, const char*, int, const char*)> aoLigar;
std::function<int(int, const char*, int, int)> aoAcessar;

int acessa(int fd, const char* nome, int modo, int flags)
{
    return aoAcessar ? aoAcessar(fd, nome, modo, flags) : faccessat(fd, nome, modo, flags);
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
    return aoSincronizar ? aoSincronizar(fd) : fdatasync(fd);
}

int SincronizaPasta(int fd)
{
    return aoSincronizar ? aoSincronizar(fd) : fsync(fd);
}

int Renomeia(int pasta, const char* nome, int paraPasta, const char* novo, unsigned flags)
{
    return aoRenomear ? aoRenomear(pasta, nome, paraPasta, novo, flags)
                      : renameat2(pasta, nome, paraPasta, novo, flags);
}

int Liga(int pasta, const char* nome, int paraPasta, const char* novo)
{
    return aoLigar ? aoLigar(pasta, nome, paraPasta, novo) : linkat(pasta, nome, paraPasta, novo, 0);
}

int Acessa(int fd, int modo)
{
    if (acessa(fd, "", modo, AT_EMPTY_PATH | AT_EACCESS) == 0)
        return 0;
    // Before Linux 5.8 the kernel takes no flags there, and the C library refuses the question (EINVAL), or says
    // the call is missing.
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    char entrada[32];
    std::snprintf(entrada, sizeof entrada, "/proc/self/fd/%d", fd);
    if (acessa(AT_FDCWD, entrada, modo, AT_EACCESS) == 0)
        return 0;
    return errno == ENOENT ? pelosBits(fd, modo) : -1;
}

void AoSincronizar(std::function<int(int)> passo)
{
    aoSincronizar = std::move(passo);
}

void AoRenomear(std::function<int(int, const char*, int, const char*, unsigned)> passo)
{
    aoRenomear = std::move(passo);
}

void AoLigar(std::function<int(int, const char*, int, const char*)> passo)
{
    aoLigar = std::move(passo);
}

void AoAcessar(std::function<int(int, const char*, int, int)> passo)
{
    aoAcessar = std::move(passo);
}

} // namespace ChamadasDoSistema
