#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <sys/stat.h>

// The walk from a path to the folder that holds a file, one name at a time, so that each link on the way is met
// before it is followed: the one walk every file of the program's, and the engine's, is reached by.
namespace Caminhada {

// How a link on the way is taken: under the system's rule for shared folders (Segue), or never.
enum class Ligacoes { PelaRegra, Nenhuma };

// The system's rule for shared folders, where another user's link could lead the engineer's program to the engineer's
// own files: a link is followed when it is the engineer's own or the owner's of the folder that holds it.
bool Segue(const struct stat& ligacao, const struct stat& pasta);

// Why the link named is not followed: whose it is and where it leads, from the folder that holds it.
QString NaoSegue(const QString& oQue, uid_t dono, const QString& pasta, const QByteArray& alvo);

// What the link open at the descriptor (O_PATH, not followed) holds: the path it leads to; empty, errno set, when not.
QByteArray LeLigacao(int fd);

// The path of the name in the folder at that path.
QString Junta(const QString& pasta, const QByteArray& nome);

// The folder reached, kept open as a place to work in one name at a time (O_PATH), closed with the object.
class Pasta {
public:
    Pasta() = default;
    // The folder open at the descriptor, taken as its own, at its path with no link on the way; not reached where the
    // descriptor is -1, for the reason errno holds.
    Pasta(int fd, const QString& real);
    ~Pasta();
    Pasta(Pasta&& outra) noexcept;
    Pasta& operator=(Pasta&& outra) noexcept;

    // Its descriptor; -1 when the walk did not reach it.
    int Fd() const { return fd; }
    // Its path with no link on the way.
    const QString& Real() const { return real; }
    // Why it was not reached: the system's error number; 0 with no Recusa, the folder was moved meanwhile.
    int Erro() const { return erro; }
    // Why a link on the way was not followed, naming it; empty when none was refused.
    const QString& Recusa() const { return recusa; }
    // What lies at the name in the folder, a link there not followed: false, errno set, when nothing does. The one look
    // at a name beside a file found.
    bool Ve(const QByteArray& nome, struct stat& st) const;
    // The names in the folder of everything but the folders in it; none where it cannot be read.
    QByteArrayList Nomes() const;
    // Where the walk stopped: the path up to the name it could not go through.
    const QByteArray& Ate() const { return ate; }

private:
    friend class Andada;
    int fd = -1;
    QString real;
    int erro = 0;
    QString recusa;
    QByteArray ate;
};

// The end of a path as the walk found it: the folder that holds the last name, the name, and what lies there.
struct Fim {
    Fim() = default;
    ~Fim();
    Fim(Fim&& outro) noexcept;
    Fim& operator=(Fim&&) = delete;

    // The folder of the last name; not reached (Fd() -1) where the walk stopped on the way.
    Pasta pasta;
    // The last name, in that folder.
    QByteArray nome;
    // That folder as the path, or a link followed at its end, spells it: what a message names where the walk stopped.
    QByteArray pastaDoNome;
    // What lies at the name, held (O_PATH) so that no file made after it takes its number, and what it was then; -1
    // where nothing does (erro says why) or a link there was refused.
    int arquivo = -1;
    struct stat estado { };
    int erro = 0;
    // The last link followed at the end of the path and where it leads, as a message names them; empty when none was.
    QString ligacao, alvo;
    // Why a link at the last name was not followed, naming it; empty when none was refused.
    QString recusa;
};

// The folder at the path: each folder opened inside the one before it without following a link, a link met followed
// only as told, with one count of the links followed; a relative path starts at the working folder. Under the rule,
// the folder reached is checked to be the one its path with no link leads to.
Pasta Abre(const QByteArray& caminho, Ligacoes ligacoes);

// The same walk to the folder of the last name, and a look at that name, a link there followed as the ones on the way
// are, on the same count: the folder and what lies at the name, found together.
Fim Anda(const QByteArray& caminho, Ligacoes ligacoes);

} // namespace Caminhada
