#include "ServidorX.h"

#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

ServidorX::ServidorX()
{
    int canal[2];
    const int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nulo < 0 || pipe2(canal, O_CLOEXEC) != 0)
        return;
    // Xvfb writes the display it took to this descriptor once it takes connections.
    const std::string descritor = std::to_string(canal[1]);
    const char* const argumentos[]
        = {"Xvfb", "-displayfd", descritor.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", nullptr};
    const pid_t pai = getpid();
    pid = fork();
    if (pid == 0) {
        // It ends with the tests, even when they crash.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != pai)
            _exit(1);
        dup2(nulo, STDOUT_FILENO);
        dup2(nulo, STDERR_FILENO);
        fcntl(canal[1], F_SETFD, 0);
        execvp("Xvfb", const_cast<char* const*>(argumentos));
        _exit(127);
    }
    close(nulo);
    close(canal[1]);
    // A server that fails closes the pipe: the reading ends without a number.
    QByteArray numero;
    for (char c = 0;;) {
        const ssize_t n = read(canal[0], &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != 1 || c == '\n')
            break;
        numero += c;
    }
    close(canal[0]);
    if (pid > 0 && !numero.isEmpty())
        tela = ':' + numero;
}

ServidorX::~ServidorX()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

bool ComGerenciador(Display* tela)
{
    Atom tipo = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    XGetWindowProperty(tela, DefaultRootWindow(tela), XInternAtom(tela, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
        XA_WINDOW, &tipo, &formato, &n, &resto, &dados);
    if (dados)
        XFree(dados);
    return n == 1;
}

namespace {

// The tests start a window manager, press Caps Lock and start programs: all of it on a server of their own,
// never on the display they were given. The program a test starts (this binary again) comes to the same one.
class ServidorDosTestes {
public:
    ServidorDosTestes()
    {
        const QByteArray herdado = qgetenv(ServidorX::DosTestes);
        if (!herdado.isEmpty() && herdado == qgetenv("DISPLAY"))
            return;
        servidor.emplace();
        if (servidor->Tela().isEmpty()) {
            std::fputs("Não foi possível iniciar o servidor X dos testes (Xvfb).\n", stderr);
            std::exit(1);
        }
        qputenv("DISPLAY", servidor->Tela());
        qputenv(ServidorX::DosTestes, servidor->Tela());
    }

private:
    std::optional<ServidorX> servidor;
};

// Made before main, so the application connects to it.
const ServidorDosTestes servidorDosTestes;

} // namespace
