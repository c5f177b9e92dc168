#pragma once
#include <cerrno>
#include <cstddef>
#include <functional>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the block in a child process in which the kernel itself answers the system call with the error, whoever makes
// it: what the program does then is what it does on a kernel or a file system that answers so. True when the block
// returned true; false too where the system takes no such filter.
inline bool ComChamadaRecusada(long chamada, int erro, const std::function<bool()>& bloco)
{
    const pid_t filho = fork();
    if (filho == 0) {
        sock_filter filtro[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(chamada), 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(erro) & SECCOMP_RET_DATA)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog programa {static_cast<unsigned short>(sizeof filtro / sizeof filtro[0]), filtro};
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa) != 0)
            _exit(2);
        _exit(bloco() ? 0 : 1);
    }
    int estado = 0;
    waitpid(filho, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}
