#pragma once
#include <QByteArray>

#include <vector>

// Every change of the file found from now on, and of those beside it it is told to watch too, as the system sees it
// happen: a write, a truncation, their links or permissions changed, a file moved or removed. Unlike their times, which
// may keep one value over several writes, no change goes unseen. Each is watched where the look found it, through what
// holds it open, never at a path that may lead to another file by then.
class Vigia {
public:
    // The file open at the descriptor (even O_PATH).
    explicit Vigia(int arquivo);
    ~Vigia();

    // Watches too the file at the name in the folder open at the descriptor, not through a link; false when there is
    // none to watch.
    bool Tambem(int pasta, const QByteArray& nome);

    // Nothing changed the files since the watch began; false too when the system could not watch them.
    bool Quieto() const;

    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    int erro = 0; // why the system refused the watch

private:
    // Watches the file at the path (through /proc/self/fd) with the flags: false, and why, when the system would not.
    bool vigia(const QByteArray& caminho, unsigned flags);

    // Each file watched: the system's watch, and the changes seen on it before this one began.
    struct Vigiado {
        int watch;
        quint64 antes;
    };
    std::vector<Vigiado> vigiados;
    bool vigiando = false;
};
