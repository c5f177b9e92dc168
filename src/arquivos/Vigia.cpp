#include "arquivos/Vigia.h"

#include "arquivos/ChamadasDoSistema.h"

#include <QByteArray>

#include <cerrno>
#include <map>
#include <mutex>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr uint32_t Mudancas = IN_MODIFY | IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF;

// The process's one instance of the system's watch, kept open: closing an instance waits for the kernel's grace period,
// milliseconds at every Open, where removing a watch does not. A child process makes its own.
struct Instancia {
    std::mutex guarda;
    int fd = -1;
    pid_t dono = 0;
    // Each watch of the instance: how many Vigias share it (one file watched twice) and how many changes it saw.
    struct Contagem {
        int vigias = 0;
        quint64 mudancas = 0;
    };
    std::map<int, Contagem> contagens;
};

// Never destroyed: a Vigia may outlive this file's destructors.
Instancia& instancia()
{
    static auto* i = new Instancia;
    return *i;
}

// Every change the system queued, counted on its watch; a queue that overflowed counts on every watch.
void conta(Instancia& i)
{
    alignas(inotify_event) char eventos[4096];
    for (ssize_t n; (n = ::read(i.fd, eventos, sizeof eventos)) > 0;)
        for (ssize_t k = 0; k < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(eventos + k);
            if (e->mask & IN_Q_OVERFLOW)
                for (auto& [watch, c] : i.contagens)
                    ++c.mudancas;
            else if (const auto c = i.contagens.find(e->wd); c != i.contagens.end())
                ++c->second.mudancas;
            k += ssize_t(sizeof(inotify_event) + e->len);
        }
}

} // namespace

Vigia::Vigia(int arquivo)
{
    Instancia& i = instancia();
    const std::lock_guard<std::mutex> g(i.guarda);
    if (i.fd < 0 || i.dono != getpid()) {
        // The parent's, shared with it after a fork, is the parent's to keep.
        if (i.fd >= 0)
            ::close(i.fd);
        i.contagens.clear();
        i.dono = getpid();
        i.fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }
    vigiando = i.fd >= 0 && vigia(ChamadasDoSistema::Entrada(arquivo), Mudancas);
    if (!vigiando)
        erro = errno;
}

Vigia::~Vigia()
{
    Instancia& i = instancia();
    const std::lock_guard<std::mutex> g(i.guarda);
    if (i.dono != getpid())
        return;
    for (const Vigiado& v : vigiados)
        if (const auto c = i.contagens.find(v.watch); c != i.contagens.end() && --c->second.vigias == 0) {
            inotify_rm_watch(i.fd, v.watch);
            i.contagens.erase(c);
        }
}

bool Vigia::vigia(const QByteArray& caminho, unsigned flags)
{
    Instancia& i = instancia();
    // What the system queued before this watch began is not this one's.
    conta(i);
    const int watch = inotify_add_watch(i.fd, caminho.constData(), flags);
    if (watch < 0)
        return false;
    Instancia::Contagem& c = i.contagens[watch];
    ++c.vigias;
    vigiados.push_back({watch, c.mudancas});
    return true;
}

bool Vigia::Tambem(int pasta, const QByteArray& nome)
{
    if (!vigiando)
        return false;
    const std::lock_guard<std::mutex> g(instancia().guarda);
    if (vigia(ChamadasDoSistema::Entrada(pasta) + '/' + nome, Mudancas | IN_DONT_FOLLOW))
        return true;
    if (errno != ENOENT)
        erro = errno;
    return false;
}

bool Vigia::Quieto() const
{
    Instancia& i = instancia();
    const std::lock_guard<std::mutex> g(i.guarda);
    if (!vigiando || i.dono != getpid())
        return false;
    conta(i);
    for (const Vigiado& v : vigiados)
        if (const auto c = i.contagens.find(v.watch); c == i.contagens.end() || c->second.mudancas != v.antes)
            return false;
    return true;
}
