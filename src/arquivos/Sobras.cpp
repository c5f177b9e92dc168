#include "arquivos/Sobras.h"

#include "arquivos/Descritor.h"
#include "arquivos/Identidade.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <algorithm>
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

bool Apaga(int pasta, const QByteArray& nome)
{
    // Looked at before it is opened, so that no pipe or device is ever opened.
    struct stat antes { };
    if (fstatat(pasta, nome.constData(), &antes, AT_SYMLINK_NOFOLLOW) != 0 || !deixado(antes))
        return false;
    const Descritor aberto(openat(pasta, nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st { };
    if (!aberto.Aberto() || fstat(aberto.Fd(), &st) != 0 || !MesmoArquivo(st, antes) || !deixado(st)
        || !Prende(aberto.Fd()))
        return false;
    // Held, and still the file at the name: a copy that made it the moment before, and takes its lock only now, finds
    // it gone and makes another.
    struct stat depois { };
    return fstatat(pasta, nome.constData(), &depois, AT_SYMLINK_NOFOLLOW) == 0 && MesmoArquivo(depois, st)
        && unlinkat(pasta, nome.constData(), 0) == 0;
}

} // namespace Sobras
