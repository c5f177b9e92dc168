#pragma once
#include "arquivos/Identidade.h"

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <future>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// A moment the module's seam does not name: the instant a call reaches the system, before the kernel does it. Runs the
// block on a thread of its own, on which each call of that number (SYS_flock, SYS_openat, ...) first waits for the
// step, run on this thread with the call's arguments, as another program would act at that instant. False, the block
// not run, where the kernel lets no program stop another's calls (seccomp's notices to user space).
inline bool NaChamada(
    long chamada, const std::function<void(const seccomp_data&)>& passo, const std::function<void()>& bloco)
{
    std::promise<int> ouvinte;
    std::thread fio([&] {
        sock_filter filtro[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __u32(chamada), 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog programa {std::size(filtro), filtro};
        // Bound are this thread alone, and only until it ends.
        const int fd = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
            ? int(syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &programa))
            : -1;
        ouvinte.set_value(fd);
        if (fd >= 0)
            bloco();
    });
    const int fd = ouvinte.get_future().get();
    for (pollfd p {fd, POLLIN, 0}; fd >= 0; p.revents = 0) {
        if (poll(&p, 1, -1) < 0 && errno == EINTR)
            continue;
        // Anything but a call waiting: the thread ended.
        seccomp_notif pedido {};
        if (!(p.revents & POLLIN) || ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &pedido) != 0)
            break;
        passo(pedido.data);
        seccomp_notif_resp resposta {};
        resposta.id = pedido.id;
        resposta.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &resposta);
    }
    // Closed first, so that a call still waiting fails instead of waiting for ever.
    if (fd >= 0)
        close(fd);
    fio.join();
    return fd >= 0;
}

// The call is on a descriptor (its first argument) open at the file that lies at the path.
inline bool NoArquivo(const seccomp_data& d, const QString& caminho)
{
    struct stat aberto { };
    struct stat noCaminho { };
    return fstat(int(d.args[0]), &aberto) == 0 && lstat(QFile::encodeName(caminho).constData(), &noCaminho) == 0
        && MesmoArquivo(aberto, noCaminho);
}
