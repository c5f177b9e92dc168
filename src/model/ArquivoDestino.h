#pragma once
#include <QString>

#include <functional>
#include <optional>
#include <sys/stat.h>

// The file a writer replaces, as the engineer keeps it.
namespace ArquivoDestino {

// What the engine keeps beside a database file and opens with it: its journal, its log and the log's index.
inline constexpr const char* Vizinhos[] = {"-journal", "-wal", "-shm"};

// The file at a path, found once: the folder that holds it, kept open, and its name there, with what the name was
// then. A link, at the name or at a folder on the way, is followed only where the system's rule for shared folders
// would follow it, in every folder: the link is the engineer's own or the folder owner's; and never to a file that is
// not there. Each later step works in that folder by that name without following a link, so no change at a name
// between two steps makes one of them act on another file.
class Destino {
public:
    explicit Destino(const QString& caminho);
    ~Destino();
    Destino(const Destino&) = delete;
    Destino& operator=(const Destino&) = delete;

    // Why the path leads to no place for a project, naming what it leads to: a link not followed, a loop of links,
    // a missing folder, what is no regular file. Empty when it leads to a regular file or to a name with none.
    const QString& Recusa() const { return recusa; }
    bool Existe() const { return existe; }
    // The file found, as the system described it at the look; null when there is none.
    const struct stat* Estado() const { return existe ? &estado : nullptr; }
    // The file found exists and is the one the other path leads to.
    bool Mesmo(const QString& outro) const;
    // The file exists and is kept read-only: no write permission for anyone, or none for this user.
    bool SomenteLeitura() const { return somenteLeitura; }
    // Why this user may not make a file in the folder, naming it; empty when the user may.
    QString SemGravacao() const;
    // Why the folder found is no longer where its path leads, another program having moved or swapped it; empty while
    // it is.
    QString Movida() const;
    // The file's path with no link on the way: what opens files by their path is given this.
    QString Caminho() const;
    // Removes what lies beside the file under the suffix, in the folder found, never through a link put on the way
    // since, when it is a regular file of one name and this user's: why it is there still, naming it, else empty.
    QString ApagaVizinho(const char* sufixo) const;

private:
    friend class Substituto;
    friend QString Substitui(const Destino& destino, const QByteArray& novo);

    // Syncs the folder, where a file was just put: why not, the file in place, else empty.
    QString sincronizada() const;

    int pasta = -1;
    QString caminhoPasta;
    QByteArray nome;
    QString recusa;
    bool existe = false;
    bool somenteLeitura = false;
    struct stat estado { };
};

// A file made beside the one at the destination, to take its place. Left behind by a program that stopped, its name
// says what it is: the file's name, cut where it must so that it fits the folder (for a database, with the engine's
// longest suffix after it, and within the engine's longest path), then ".salvando-Tessarindo-" and six letters or
// digits. Removed with the object unless put in place.
class Substituto {
public:
    // A database's copy is the only file the engine opens at its name while it exists.
    explicit Substituto(const Destino& destino, bool banco = true);
    ~Substituto();
    Substituto(const Substituto&) = delete;
    Substituto& operator=(const Substituto&) = delete;

    // Why it could not be made; empty when it was.
    const QString& Erro() const { return erro; }
    // Its path with no link on the way, which leads to it while Erro is empty.
    QString Caminho() const;
    // What the engine keeps beside it, there now though this program made none: its name, else empty.
    QString Vizinho() const;
    // Writes the bytes into it, all of them, and waits for the disk to have them: why not, else empty.
    QString Escreve(const QByteArray& bytes) const;
    // Gives it what the destination has (Herda).
    bool Herda() const;
    // Why it is no longer at its name and path, another program having swapped or removed it or moved its folder; empty
    // while it is. The engine opens it at its path only as the file made, else is refused for the copy swapped.
    QString Trocado() const;
    // Puts it in the place of the destination, when its name and path still lead to the file made, and syncs the
    // folder as Substitui does; why not, else empty. Another program's file that took its name at the last moment goes
    // back, and the file in place stays.
    QString ColocaNoLugar() const;

private:
    // Its name in the folder, and its path unless told not to, lead to the file made.
    bool onde(bool peloCaminho = true) const;
    // Why nothing was put in place: another file at its name.
    QString trocada() const;

    const Destino& destino;
    QByteArray nome;
    int fd = -1;
    bool fixo = false; // pinned for the engine
    QString erro;
};

// A file of the program's rewritten whole: the bytes written beside the file at the path, found as Destino finds it,
// and put in its place only when asked, so that a write that failed, or one left unfinished, keeps the file as it was.
class Gravacao {
public:
    Gravacao(const QString& caminho, const QByteArray& bytes);
    Gravacao(const Gravacao&) = delete;
    Gravacao& operator=(const Gravacao&) = delete;

    // Why the bytes could not be written aside, a sentence of its own; empty when they were.
    const QString& Erro() const { return erro; }
    // Puts them in the file's place: why not, else empty.
    QString Conclui() const;

private:
    Destino destino;
    std::optional<Substituto> copia;
    QString erro;
};

// Rewrites the file at the path whole with the bytes (a Gravacao concluded at once): why not, else empty.
QString Grava(const QString& caminho, const QByteArray& bytes);

// Renames the file of that name in the destination's folder over the destination, then syncs the folder so that
// the change survives a power cut. Why it could not, else empty; a failed sync is said as such, the file in place.
QString Substitui(const Destino& destino, const QByteArray& novo);

// Given, runs just before a copy is put in the place of its file, once it was last seen at its name: there a test acts
// as another program would at that moment. Empty, nothing runs.
void AoColocar(std::function<void()> passo);

// Given, runs in place of the system's sync of a folder a file was just put in, with the folder open for it, and
// answers as the system would (-1 and errno on failure): there a test sees the sync happen, or makes it fail. Empty,
// the system syncs.
void AoSincronizar(std::function<int(int)> passo);

// Why something the engine would open beside the file at the path may not be opened, naming it, before the engine or
// the copy of a file's bytes looks, so that nothing is made beside it either: no regular file (a log made beside an
// index that is no file would stay), a link (the engine follows none there), or one this user may not read. Empty when
// each one there is a regular file of its own. Nothing is opened that could make the program wait.
QString VizinhoNaoComum(const QString& caminho);

// Gives the file open at the descriptor, written to take the place of another, what that one has (null: there is
// none): its owner and group, wherever the system allows it, and its permission bits; with no file there, the
// permission bits the engineer's file-creation mask leaves of read and write for everyone. False when the bits could
// not be given.
bool Herda(int novo, const struct stat* anterior);

} // namespace ArquivoDestino
