#pragma once
#include <ctime>
#include <optional>
#include <sys/types.h>

struct stat;

// What tells a file from another, and from itself changed: where it lives, its size and its times of change (the time
// of a change of its status only the system sets, so no program puts it back).
struct Identidade {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = 0;
    timespec modificado {}, alterado {};

    static Identidade De(const struct stat& st);
    // The file open at the descriptor, as the system describes it now; none when it does not.
    static std::optional<Identidade> DoDescritor(int fd);

    // The same file: on the same device under the same number. The one comparison of two files.
    bool Mesmo(const Identidade& outra) const;
    // The same file with the same bytes, as far as its size and time of modification tell: a move or a second name
    // changes only the status time.
    bool MesmoConteudo(const Identidade& outra) const;
    // The same file, untouched since: its status time too.
    bool Intacto(const Identidade& outra) const;

    // The coarsest grain, in seconds, at which a file system keeps times (FAT's two seconds): a change within it may
    // leave every time as it was.
    static constexpr time_t Grao = 2;
    // Its times are older than the moment (seconds since the epoch) at that grain, so that a change made after it would
    // show in them; else only its bytes tell such a change.
    bool TemposDizem(time_t desde) const;
};

// The two descriptions are of the same file.
bool MesmoArquivo(const struct stat& a, const struct stat& b);
