#pragma once
#include "arquivos/ArquivoDestino.h"

#include <QByteArray>
#include <QString>

#include <limits>
#include <optional>
#include <sys/stat.h>

// The one way a file of the program's, or the engineer's project, takes the place of the file at a name.
namespace Substituicao {

// What a copy's name leaves room for, where what opens it by its path has limits of its own: the longest whole path it
// takes, and the longest suffix it puts after the name.
struct Limite {
    qsizetype caminho = std::numeric_limits<qsizetype>::max();
    qsizetype sufixo = 0;
};

// When a copy takes its name beside the file: at once, for what opens it by its path (the engine); or, where the file
// system makes a file with no name, only as it is put in place, so that a program killed meanwhile leaves nothing.
enum class Nomeada { NoInicio, AoColocar };

// Whether a copy put in place must survive a power cut: a scratch file that the program makes anew needs no sync.
enum class Duracao { Duravel, Rascunho };

// A file made beside the one at the destination, to take its place, held by this copy of the program (Sobras) for as
// long as the object lives. Left behind by a program that stopped, its name says what it is: the file's name, cut
// where it must so that it fits the folder and the limit, then ".salvando-Tessarindo-" and six letters or digits; the
// next copy made for the file clears what copies that ended left so. Removed with the object unless put in place.
class Substituto {
public:
    explicit Substituto(ArquivoDestino::Destino& destino, Limite limite = {}, Nomeada quando = Nomeada::NoInicio);
    ~Substituto();
    Substituto(const Substituto&) = delete;
    Substituto& operator=(const Substituto&) = delete;

    // Why it could not be made; empty when it was.
    const QString& Erro() const { return erro; }
    // Its path with no link on the way, which leads to it while Erro is empty; its name in the destination's folder
    // (none, while a copy made with no name has not taken one).
    QString Caminho() const;
    const QByteArray& Nome() const { return nome; }
    // The file made, open for reading and writing.
    int Descritor() const { return fd; }
    // Writes the bytes into it, all of them: why not, else empty.
    QString Escreve(const QByteArray& bytes);
    // Gives it what the destination has (Heranca::Herda), or, given, what the other file the look found has.
    bool Herda(const ArquivoDestino::Destino* modelo = nullptr);
    // Why it is no longer at its name and path, another program having swapped or removed it or moved its folder; empty
    // while it is.
    QString Trocado() const;
    // What is said of it once another program's file took its name.
    QString Troca() const;
    // Puts it in the place of the destination, when its name and path still lead to the file made, once the disk has
    // its bytes; then syncs the folder, so that the change survives a power cut. Only the file the look found is
    // replaced, and removed; a name the look found free takes the copy only while it is. On a kernel or a file system
    // that cannot exchange two files, or rename without replacing, the same holds, by second names. Why not, else
    // empty, saying what is at the name: a failed sync of the folder is said as such, the file in place; another
    // program's file that took the copy's name at the last moment goes back, and the file in place stays; another file
    // or folder at the name than the one found stays, and is named; the file found changed since the look, up to the
    // exchange itself (Destino::Intacto), stays as it is. The copy moved onto the name by another program is in place.
    // Done in this copy's turn on the file found (Destino::Turno), waited for while another copy holds it. A scratch
    // file is put in place with no sync, of its bytes or of the folder.
    QString ColocaNoLugar(Duracao duracao = Duracao::Duravel);
    // The last ColocaNoLugar found another file or folder at the name than the one the look found, and left it: a
    // file the engineer may be asked about.
    bool Apareceu() const { return apareceu; }
    // The last ColocaNoLugar found the file the look found written into since, in place, and left it as it was.
    bool Mudou() const { return mudou; }

private:
    // Its name in the folder, and its path unless told not to, lead to the file made.
    bool onde(bool peloCaminho = true) const;
    // The name holds the file made.
    bool eFeito(const QByteArray& oQue) const;
    // The copy seen in place: the name's new file, its folder synced.
    QString colocada();
    // What is there is the file the look found.
    bool achado(const struct stat& st) const;
    // What is at the name, for a message: the new file, the file found, or another's.
    QString descreve(const QByteArray& oQue) const;
    // Why nothing was put in place: another file or folder than the one found is at the name.
    QString outroNoLugar(const struct stat& st);
    // Why the system would not put it in place, with its reason.
    QString naoColocada(int erro) const;
    // Where each file is, when another program's change could not be undone, with the system's reason, if any.
    QString semVolta(int erro, const QByteArray& guarda = {}) const;
    // The roads of ColocaNoLugar: with the file found, exchanged or, where that cannot be, renamed over it; at a free
    // name. Why they end, empty when the copy is in place; none when a name changed meanwhile.
    std::optional<QString> troca();
    std::optional<QString> sobrepoe();
    std::optional<QString> poe();
    // Makes the copy at a name no other file has: why not, else empty.
    QString criaComNome();
    // Gives the copy made with no name a name no other file has, or, where the system names no such file, makes it
    // again with a name: why not, else empty.
    QString nomeia();
    QString comNome();
    // Clears the copies made for the file that copies of the program which ended left beside it.
    void limpaSobras() const;
    // Why no copy could be made in the folder, with the system's reason.
    QString naoCriada(int erro) const;
    // Why nothing was put in place: the file found was written into since the look.
    QString alterado();
    // The file found given a second name of a copy's kind, where the file system gives one: that name, empty where
    // there is none; nothing where the file found left its name, or another took it, meanwhile.
    std::optional<QByteArray> guardaAchado() const;
    // The second name goes, while it holds the file found.
    void solta(const QByteArray& guarda) const;
    // Another program's file went in place at the last moment: each file back at its own name, and why nothing was
    // put in place, or where each one is.
    QString desfaz(const QByteArray& guarda) const;
    // Gives what is at one name of the folder the other, where nothing is: 0, else -1 and errno (EEXIST: something is).
    int renomeiaSemSubstituir(const QByteArray& de, const QByteArray& para) const;

    ArquivoDestino::Destino& destino;
    QByteArray base; // its name before the letters or digits
    QByteArray nome;
    int fd = -1;
    QString erro;
    const ArquivoDestino::Destino* herdadoDe = nullptr; // what Herda gave it, given again to a copy made anew
    bool apareceu = false;
    bool mudou = false;
    Duracao duracao = Duracao::Duravel;
};

} // namespace Substituicao
