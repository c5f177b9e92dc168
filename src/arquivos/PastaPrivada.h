#pragma once
#include "arquivos/Caminhada.h"

#include <QByteArray>
#include <QString>

// The program's private folders for the copies it reads, under the system's folder for temporary files. Each is held by
// its descriptor from the moment it is made, and everything in it is made, read and removed through that descriptor,
// the engine's files too (CaminhosFixos.h): a cleaner of old temporary files may remove the folder, and another user
// then put anything at its path, which is never used again.
namespace PastaPrivada {

class Pasta {
public:
    // A new folder, at a name nothing had, this user's and private (0700); not Valida where none could be made.
    Pasta();
    // Empties it, and removes it where its name still holds it.
    ~Pasta();
    Pasta(const Pasta&) = delete;
    Pasta& operator=(const Pasta&) = delete;

    // Still the folder made: this user's, private (0700), at its name.
    bool Valida() const;
    // Removes everything in it: false when something stays.
    bool Esvazia() const;
    // The whole path of the name in it, as the engine is given it.
    QString Caminho(const QByteArray& nome) const;
    // Makes a file of the name in it with the bytes, private (0600), while it is still the folder made: false when it
    // is not, when something lay at the name, or when not every byte was written.
    bool Grava(const QByteArray& nome, const QByteArray& bytes) const;
    // The bytes of the regular file of the name in it; none where there is none.
    QByteArray Le(const QByteArray& nome) const;

private:
    Caminhada::Pasta acima; // the folder that holds it
    QByteArray nome; // its name there
    int fd = -1;
};

// The folder kept for the readings, with nothing in it: made at the first reading and kept until the program ends, one
// for each user the program runs as; made anew, with a new name, when the one kept is no longer the folder made or
// cannot be emptied. Not Valida where no folder can be made.
const Pasta& Vazia();

// Removes what the last reading left in the folder kept.
void Esvazia();

} // namespace PastaPrivada
