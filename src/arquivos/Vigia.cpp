#include "arquivos/Vigia.h"

#include "arquivos/ChamadasDoSistema.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr uint32_t Mudancas = IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;

} // namespace

Vigia::Vigia(int arquivo)
    : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (fd >= 0 && inotify_add_watch(fd, ChamadasDoSistema::Entrada(arquivo).constData(), Mudancas) < 0) {
        erro = errno;
        ::close(fd);
        fd = -1;
    } else if (fd < 0)
        erro = errno;
}

Vigia::~Vigia()
{
    if (fd >= 0)
        ::close(fd);
}

bool Vigia::Tambem(int pasta, const QByteArray& nome)
{
    if (fd < 0)
        return false;
    if (inotify_add_watch(fd, (ChamadasDoSistema::Entrada(pasta) + '/' + nome).constData(), Mudancas | IN_DONT_FOLLOW)
        >= 0)
        return true;
    if (errno != ENOENT)
        erro = errno;
    return false;
}

bool Vigia::Quieto() const
{
    alignas(inotify_event) char eventos[sizeof(inotify_event) + NAME_MAX + 1];
    return fd >= 0 && ::read(fd, eventos, sizeof eventos) < 0 && errno == EAGAIN;
}
