#include "arquivos/Sobras.h"

#include "arquivos/Descritor.h"
#include "arquivos/Identidade.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Sobras {
namespace {

// The longest pause between two tries, in milliseconds.
constexpr int MaiorPausa = 16;

bool deixado(const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == geteuid();
}

} // namespace

bool Prende(int fd)
{
    return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

void Pausa(int vez)
{
    const int limite = std::min(MaiorPausa, 1 << std::min(vez, 4));
    std::this_thread::sleep_for(std::chrono::milliseconds(1 + QRandomGenerator::global()->bounded(limite)));
}

namespace {

// The leftover at the name, opened as what it was looked at: none for anything else.
Descritor aberto(int pasta, const QByteArray& nome, struct stat& st)
{
    // Looked at before it is opened, so that no pipe or device is ever opened.
    struct stat antes { };
    if (fstatat(pasta, nome.constData(), &antes, AT_SYMLINK_NOFOLLOW) != 0 || !deixado(antes))
        return {};
    Descritor d(openat(pasta, nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!d.Aberto() || fstat(d.Fd(), &st) != 0 || !MesmoArquivo(st, antes) || !deixado(st))
        return {};
    return d;
}

// Removes the name while it holds the file open there.
bool apagaSeAinda(int pasta, const QByteArray& nome, const struct stat& st)
{
    struct stat depois { };
    return fstatat(pasta, nome.constData(), &depois, AT_SYMLINK_NOFOLLOW) == 0 && MesmoArquivo(depois, st)
        && unlinkat(pasta, nome.constData(), 0) == 0;
}

} // namespace

bool Apaga(int pasta, const QByteArray& nome)
{
    struct stat st { };
    const Descritor d = aberto(pasta, nome, st);
    // Held, and still the file at the name: a copy that made it the moment before, and takes its lock only now, finds
    // it gone and makes another.
    return d.Aberto() && Prende(d.Fd()) && apagaSeAinda(pasta, nome, st);
}

bool ApagaDiario(int pasta, const QByteArray& nome)
{
    struct stat st { };
    if (fstatat(pasta, nome.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return false;
    const QByteArray diario = nome + SufixoDoDiario;
    const Descritor d = aberto(pasta, diario, st);
    return d.Aberto() && apagaSeAinda(pasta, diario, st);
}

} // namespace Sobras
