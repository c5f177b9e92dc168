#include "arquivos/Descritor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Moves the bytes at the offset one call after another, a call the system broke off tried again: how many moved.
template <typename Chamada> size_t transfere(Chamada chamada, size_t tamanho, off_t onde)
{
    size_t feito = 0;
    while (feito < tamanho) {
        const ssize_t n = chamada(feito, tamanho - feito, onde + off_t(feito));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        feito += size_t(n);
    }
    return feito;
}

} // namespace

Descritor::~Descritor()
{
    Fecha();
}

Descritor::Descritor(Descritor&& outro) noexcept
    : fd(std::exchange(outro.fd, -1))
{
}

Descritor& Descritor::operator=(Descritor&& outro) noexcept
{
    if (this != &outro) {
        Fecha();
        fd = std::exchange(outro.fd, -1);
    }
    return *this;
}

Descritor Descritor::Duplica(int fd)
{
    return Descritor(fd < 0 ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

void Descritor::Fecha()
{
    if (fd >= 0)
        ::close(std::exchange(fd, -1));
}

size_t Descritor::Le(void* destino, size_t tamanho, off_t onde) const
{
    return transfere([&](size_t feito, size_t falta,
                         off_t aqui) { return pread(fd, static_cast<char*>(destino) + feito, falta, aqui); },
        tamanho, onde);
}

size_t Descritor::Escreve(const void* origem, size_t tamanho, off_t onde) const
{
    return transfere([&](size_t feito, size_t falta,
                         off_t aqui) { return pwrite(fd, static_cast<const char*>(origem) + feito, falta, aqui); },
        tamanho, onde);
}

bool Descritor::Trunca(off_t tamanho) const
{
    return ftruncate(fd, tamanho) == 0;
}

std::optional<off_t> Descritor::Tamanho() const
{
    struct stat st { };
    if (fstat(fd, &st) != 0)
        return std::nullopt;
    return st.st_size;
}
