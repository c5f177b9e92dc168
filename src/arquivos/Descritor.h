#pragma once
#include <cstddef>
#include <optional>
#include <sys/types.h>

// A file the program opened, held by its descriptor and closed with the object: read and written at offsets, so that
// what holds it never moves a position another holder of the file relies on.
class Descritor {
public:
    Descritor() = default;
    // Takes the descriptor (-1: none) as its own.
    explicit Descritor(int fd)
        : fd(fd)
    {
    }
    ~Descritor();
    Descritor(Descritor&& outro) noexcept;
    Descritor& operator=(Descritor&& outro) noexcept;
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;

    // A descriptor of its own for the file open at one its owner keeps: none when the system gives none.
    static Descritor Duplica(int fd);

    int Fd() const { return fd; }
    bool Aberto() const { return fd >= 0; }
    // Closes it now.
    void Fecha();

    // Reads from the offset until the buffer is full or the file ends: how many bytes, fewer also when the system
    // refuses.
    size_t Le(void* destino, size_t tamanho, off_t onde) const;
    // Writes the bytes at the offset: how many, fewer when the system refuses.
    size_t Escreve(const void* origem, size_t tamanho, off_t onde) const;
    // Cuts or extends the file to the size: false when the system would not.
    bool Trunca(off_t tamanho) const;
    // Its size now; none when the system does not say.
    std::optional<off_t> Tamanho() const;

private:
    int fd = -1;
};
