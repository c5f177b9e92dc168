#pragma once
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Runs the block in a child process: true when it returned true within the seconds given. A child still at it
// then is killed, so that what holds it up never holds the tests.
inline bool NoPrazo(const std::function<bool()>& bloco, int segundos)
{
    const pid_t filho = fork();
    if (filho == 0)
        _exit(bloco() ? 0 : 1);
    int estado = 0;
    pid_t fim = 0;
    for (int i = 0; i < segundos * 100 && (fim = waitpid(filho, &estado, WNOHANG)) == 0; ++i)
        usleep(10000);
    if (fim == 0) {
        kill(filho, SIGKILL);
        waitpid(filho, nullptr, 0);
    }
    return fim == filho && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}
