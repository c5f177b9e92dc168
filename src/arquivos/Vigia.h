#pragma once
#include <QString>

// Every change of the file from now on, and of those beside it it is told to watch too, as the system sees it happen: a
// write, a truncation, their links or permissions changed, a file moved or removed. Unlike their times, which may keep
// one value over several writes, no change goes unseen.
class Vigia {
public:
    explicit Vigia(const QString& caminho);
    ~Vigia();

    // Watches the file at the path too, not through a link; false when there is none to watch.
    bool Tambem(const QString& outro);

    // Nothing changed the files since the watch began; false too when the system could not watch them.
    bool Quieto() const;

    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    int erro = 0; // why the system refused the watch

private:
    int fd;
};
