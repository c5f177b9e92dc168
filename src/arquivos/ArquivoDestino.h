#pragma once
#include "arquivos/Caminhada.h"
#include "arquivos/Descritor.h"
#include "arquivos/Identidade.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <sys/stat.h>

// The file a writer replaces, as the engineer keeps it.
namespace ArquivoDestino {

// The file at a path, found once: the folder that holds it, kept open, and its name there, with what the name was
// then. A link, at the name or at a folder on the way, is followed only where the system's rule for shared folders
// would follow it (Caminhada::Segue), in every folder; and never to a file that is not there. Each later step works
// in that folder by that name without following a link, so no change at a name between two steps makes one of them
// act on another file.
class Destino {
public:
    // What the look keeps of the file found: how the system describes it; or, for a writer of a database that must tell
    // any change of it up to the moment the file is replaced, its bytes summed too (a change whose time of modification
    // was put back shows only in its status time, which the program's own exchange at the replacement moves as well),
    // and the engine's log beside it, whose changes are the file's.
    enum class Olhar { Estado, Conteudo };

    explicit Destino(const QString& caminho, Olhar olhar = Olhar::Estado);
    ~Destino();
    Destino(const Destino&) = delete;
    Destino& operator=(const Destino&) = delete;

    // Why the path leads to no place for a file, naming what it leads to: a link not followed, a loop of links, a
    // missing folder, what is no regular file. Empty when it leads to a regular file or to a name with none.
    const QString& Recusa() const { return recusa; }
    // The look found a regular file at the name.
    bool Existe() const { return recusa.isEmpty() && existe; }
    // The look found the name free: no file, and nothing refused.
    bool Ausente() const { return recusa.isEmpty() && !existe; }
    // The file found exists and is the one the other path leads to.
    bool Mesmo(const QString& outro) const;
    // Why this user may not put a new file at the name, a sentence of its own: the disk is mounted read-only, the file
    // there is kept read-only (no write permission for anyone, or none for this user), or the user may not make a file
    // in the folder, named. Empty when the user may.
    QString SemGravacao() const;
    // Why no file may be put at the name: the path refused (Recusa), else SemGravacao; empty when one may.
    QString NaoGrava() const { return recusa.isEmpty() ? SemGravacao() : recusa; }
    // Another copy's or program's replacement, over or under way, since the look: the file found left its name, another
    // file took it, something lies where the look found the name free, or an empty file found has bytes now. Not the
    // file found changed in place, nor a path the look refused.
    bool Substituido() const;
    // Why the folder found is no longer where its path leads, another program having moved or swapped it; empty while
    // it is.
    QString Movida() const;
    // The file's path with no link on the way: what opens files by their path is given this.
    QString Caminho() const;
    // The folder found, open (O_PATH), and its path with no link on the way.
    int Pasta() const { return pasta.Fd(); }
    const QString& CaminhoDaPasta() const { return pasta.Real(); }
    // The names in that folder of everything but the folders in it.
    QByteArrayList NaPasta() const { return pasta.Nomes(); }
    // Where the path's last name is a link followed to the file found, a sentence that says so, naming it, after a
    // blank; else empty.
    const QString& PelaLigacao() const { return pelaLigacao; }
    // The name in that folder.
    const QByteArray& Nome() const { return nome; }
    // Where the path's last name is a link, followed or leading to nothing, where it leads, as a message names it;
    // empty else.
    const QString& AlvoDaLigacao() const { return alvoDaLigacao; }
    // What the file found was at the look; null with no file found.
    const struct stat* Estado() const { return Existe() ? &estado : nullptr; }
    // The file found, held open (O_PATH) so that no other file takes its number while the object lives; -1 with none.
    int Arquivo() const { return Existe() ? arquivo : -1; }
    // What lies at the name in the folder found, a link there not followed: false, errno set, when nothing does. Beside
    // the file found, at its name with a suffix after it, lie what the engine keeps with a database and a writer's
    // copy.
    bool Ve(const QByteArray& outro, struct stat& st) const;
    // The program itself changed the file found (ended a change another program left in it): what it is now is what the
    // look found, so that the program's own change is never taken for another program's. Only for that: anything else
    // that changed it since the look is another program's.
    void Reconhece();
    // The program changed the file found (Reconhece): what it is now, as it recorded it then, its bytes summed and its
    // log, and when.
    bool Reconhecido() const { return reconhecido; }
    const QByteArray& Resumo() const { return resumo; }
    const VizinhosDoBanco::Log& Log() const { return log; }
    qint64 Quando() const { return quando; }
    // The file found, wherever its name is now, is as the look found it, or as the program's own change left it
    // (Reconhece): the same file, of the same size and time of modification and, told so, status time (which the
    // program's own second names and exchanges change); looked at for its content, of the same bytes, unless its status
    // time, compared and past the grain at the look, tells, with the same log beside it. False with no file found, or
    // where the system does not say.
    bool Intacto(bool status = true) const;
    // The file found, opened for reading in the folder found without following a link or waiting on a pipe, and only
    // while it is the file the look found: its descriptor, else -1 and why not in the reason.
    int AbreParaLer(QString& motivo) const;
    // The whole file found, read as AbreParaLer opens it and as LeituraLimitada reads any file from outside: why not,
    // else empty.
    QString Le(QByteArray& bytes) const;
    // Removes what lies beside the file under the suffix, in the folder found, never through a link put on the way
    // since, when it is a regular file of one name and this user's: why it is there still, naming it, else empty.
    QString ApagaVizinho(const char* sufixo);
    // The file found as it was at the look, as one file is told from another; none with no file found.
    std::optional<Identidade> Achado() const;
    // Something lies at the name in the folder found, a link there not followed (Ve).
    bool Ha(const QByteArray& outro) const;

    // This copy of the program's turn on the file found. Copies of the program that rewrite a file take turns on the
    // one they found, each from before it reads it, or at the latest from before it puts its own in its place, until
    // that is done: none puts a file in place, or undoes a swap, while another does. A lock of its own kind, apart from
    // the engine's, on the file found wherever its name is now, held while the object lives, and shared by every look
    // of this copy that holds it. Told to wait, it waits a bounded while for another copy to end its turn.
    enum class Vez {
        Tomada, // this copy holds it
        Ocupada, // another copy holds it still
        SemTrava, // there is none: no file found, one this user may not read, a file system that keeps no such locks
    };
    Vez Turno(bool esperar);

    // The program put its own new file, open at the descriptor, at the name: what lies there may be that one.
    void Colocou(int fd);
    // The description is of the file the program put at the name.
    bool Colocado(const struct stat& st) const;

private:
    void olha(const QString& caminho);
    // Sums the file found's bytes where the look is for its content and its times cannot tell a change from now on.
    void resume();

    Caminhada::Pasta pasta;
    QByteArray nome;
    int arquivo = -1; // the file found, held (O_PATH)
    QString recusa;
    bool existe = false;
    bool somenteLeitura = false;
    QString pelaLigacao;
    QString alvoDaLigacao;
    bool discoSomenteLeitura = false;
    struct stat estado { };
    Olhar olhar;
    QByteArray resumo; // the file found's bytes summed, for a look at its content
    bool pelosTempos = false; // its times were past the grain at the look: its status time tells any change since
    VizinhosDoBanco::Log log; // the log beside it, for a look at its content
    qint64 quando = 0; // when that was seen, in seconds since the epoch
    bool reconhecido = false;
    std::shared_ptr<const Descritor> turno; // the file found, open and locked, while its turn is this copy's
    std::optional<struct stat> colocado; // the program's own new file, once put at the name
};

} // namespace ArquivoDestino
