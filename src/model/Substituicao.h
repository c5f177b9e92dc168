#pragma once
#include "model/ArquivoDestino.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <limits>

// The one way a file of the program's, or the engineer's project, takes the place of the file at a name.
namespace Substituicao {

// What a copy's name leaves room for, where what opens it by its path has limits of its own: the longest whole path it
// takes, and the longest suffix it puts after the name.
struct Limite {
    qsizetype caminho = std::numeric_limits<qsizetype>::max();
    qsizetype sufixo = 0;
};

// A file made beside the one at the destination, to take its place. Left behind by a program that stopped, its name
// says what it is: the file's name, cut where it must so that it fits the folder and the limit, then
// ".salvando-Tessarindo-" and six letters or digits. Removed with the object unless put in place.
class Substituto {
public:
    explicit Substituto(ArquivoDestino::Destino& destino, Limite limite = {});
    ~Substituto();
    Substituto(const Substituto&) = delete;
    Substituto& operator=(const Substituto&) = delete;

    // Why it could not be made; empty when it was.
    const QString& Erro() const { return erro; }
    // Its path with no link on the way, which leads to it while Erro is empty; its name in the destination's folder.
    QString Caminho() const;
    const QByteArray& Nome() const { return nome; }
    // The file made, open for reading and writing.
    int Descritor() const { return fd; }
    // Writes the bytes into it, all of them: why not, else empty.
    QString Escreve(const QByteArray& bytes);
    // Gives it what the destination has (Heranca::Herda).
    bool Herda();
    // Why it is no longer at its name and path, another program having swapped or removed it or moved its folder; empty
    // while it is.
    QString Trocado() const;
    // What is said of it once another program's file took its name.
    QString Troca() const;
    // Puts it in the place of the destination, when its name and path still lead to the file made, once the disk has
    // its bytes; then syncs the folder, so that the change survives a power cut. Why not, else empty; a failed sync of
    // the folder is said as such, the file in place. Another program's file that took its name at the last moment
    // goes back, and the file in place stays.
    QString ColocaNoLugar();

private:
    // Its name in the folder, and its path unless told not to, lead to the file made.
    bool onde(bool peloCaminho = true) const;

    ArquivoDestino::Destino& destino;
    QByteArray nome;
    int fd = -1;
    QString erro;
};

// Given, runs just before a copy is put in the place of its file, once it was last seen at its name: there a test acts
// as another program would at that moment. Empty, nothing runs.
void AoColocar(std::function<void()> passo);

} // namespace Substituicao
