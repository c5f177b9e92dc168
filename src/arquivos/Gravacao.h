#pragma once
#include "arquivos/ArquivoDestino.h"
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
    // The last Conclui left, in the place of the file the look found, a file of this user's with one name that another
    // copy of the program may have put there meanwhile: a writer that reads it again before its rewrite may try again.
    bool OutraCopiaGravou() const;

private:
    ArquivoDestino::Destino& destino;
    std::optional<Substituicao::Substituto> copia;
    QString erro;
};

// Rewrites the file at the path whole with the bytes (a Pendente concluded at once): why not, else empty.
QString Grava(const QString& caminho, const QByteArray& bytes);

} // namespace Gravacao
