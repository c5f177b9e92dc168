#pragma once
#include "arquivos/ArquivoDestino.h"
#include "arquivos/ResultadoArquivo.h"
#include "arquivos/Substituicao.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// A file of the program's rewritten whole.
namespace Gravacao {

// The bytes written beside the file found, and put in its place only when asked, so that a write that failed, or one
// left unfinished, keeps the file as it was. Where the file system allows it the copy has no name until then, so that
// a program killed meanwhile leaves nothing beside the file.
class Pendente {
public:
    // Given a model, the new file takes its owner, group and permissions (a backup is never more open than the file it
    // keeps), else the destination's.
    Pendente(
        ArquivoDestino::Destino& destino, const QByteArray& bytes, const ArquivoDestino::Destino* modelo = nullptr);
    // Written by the writer into the new file, open at the descriptor for reading and writing, that answers why not,
    // else empty.
    Pendente(ArquivoDestino::Destino& destino, const std::function<QString(int)>& escreve,
        const ArquivoDestino::Destino* modelo = nullptr);
    Pendente(const Pendente&) = delete;
    Pendente& operator=(const Pendente&) = delete;

    // Why the bytes could not be written aside, a sentence of its own; empty when they were.
    const QString& Erro() const { return erro; }
    // Puts them in the file's place: why not, else empty.
    QString Conclui();

private:
    ArquivoDestino::Destino& destino;
    std::optional<Substituicao::Substituto> copia;
    QString erro;
};

// Writes the file at the path through `grava`, given the look at it, in this copy of the program's turn on the file
// found (Destino::Turno), held from before `grava` reads it until its own is in place: copies of the program writing
// the file at once each have their turn, each reading what the one before put in place. Where, `grava` failing, another
// copy put its own in place since the look (at the name lies, instead of the file found, or where the look found none,
// a regular file of this user with one name), the file is looked at again and `grava` runs again, a bounded number of
// times. What `grava` says, else the file held by another copy or program past the wait (or replaced at every look),
// with QFileDevice::WriteError.
using Escreve = std::function<ResultadoArquivo(ArquivoDestino::Destino& achado)>;
ResultadoArquivo EmTurno(const QString& caminho, const Escreve& grava);

// Rewrites the file at the path whole with the bytes (a Pendente concluded at once), in turn: why not, else empty.
QString Grava(const QString& caminho, const QByteArray& bytes);

// What a rewrite makes of the file as the look found it (read through that look, never by its path): the new bytes,
// else why not (a number that is not 0).
using Refaz = std::function<ResultadoArquivo(const ArquivoDestino::Destino& achado, QByteArray& bytes)>;
// Rewrites the file at the path, in turn, with what `refaz` makes of it: another copy's rewrite put in place meanwhile
// is read again, so that what that copy wrote stays. The file found already holding what `refaz` made stays as it is. A
// path that leads to no place for a file is said with QFileDevice::OpenError, a failed rewrite with WriteError.
ResultadoArquivo Regrava(const QString& caminho, const Refaz& refaz);

} // namespace Gravacao
