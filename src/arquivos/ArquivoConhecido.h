#pragma once
#include "arquivos/Identidade.h"
#include "arquivos/VizinhosDoBanco.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

namespace ArquivoDestino {
class Destino;
}

// The file at a project's name as this program knows it: the one it last opened or saved there, or the one that was
// there when the engineer chose the name to save under. Another file at that name, or the same one changed since, is
// replaced only with the engineer's word.
namespace ArquivoConhecido {

// Whence the file is known.
enum class Origem {
    Programa, // this program opened or saved it
    Escolha, // it was there when the engineer chose the name, and the choice replaces it
};

struct Conhecido {
    std::optional<Identidade> arquivo; // none: no file was there
    Origem origem = Origem::Escolha;
    // The file's bytes summed when it became known, and when that was: a file whose times are not older than
    // that, at the grain of the coarsest file system, may have been changed without its times telling it.
    QByteArray resumo = {};
    qint64 quando = 0; // seconds since the epoch
    // The engine's log beside the file, with changes in it not yet written into the file, as it was then: a change
    // written into the log since is a change of the file.
    VizinhosDoBanco::Log log = {};
};

// The copy the program wrote, open at the descriptor, about to take a file's place: as the program wrote it, its bytes
// summed now.
Conhecido Feito(int fd);

// A Save the engineer declined, the file at the name being another's or changed: nothing was written.
inline constexpr qint16 Recusado = qint16(QFileDevice::AbortError);

// Keeps in the record the log beside the file found as it is now, where it has changes in it: its bytes summed, then
// described, so that a change made meanwhile differs from one or the other; one this user may not read, described.
void ComOLog(Conhecido& conhecido, const ArquivoDestino::Destino& destino);

// The file at the path now, found as Save finds it; none where there is no regular file or the path is refused.
std::optional<Identidade> NoCaminho(const QString& caminho);

// The file at the name the engineer chose to save under, which the choice agreed to replace: the file the look found
// there, its bytes summed before it is described, so that a change made meanwhile is asked about.
Conhecido Escolhido(const QString& caminho);

// What Save found at the name that only the engineer's word lets it replace.
struct Duvida {
    // Whose file it is and why it is asked: "O arquivo …, do usuário …, foi alterado depois que …".
    QString porque;
    // Where the name is a link followed to the file, a sentence that says so after a blank (Destino::PelaLigacao).
    QString pelaLigacao;
};

// The file the look found at the destination against the one known: none where it may be replaced at once (there is
// none, or it is the one known, untouched, its log too); else what the engineer is to be asked.
std::optional<Duvida> Confere(const ArquivoDestino::Destino& alvo, const Conhecido& conhecido);

// What is known at the name once the program itself changed the file the look found there (ended the change another
// program left beside it: Destino::Reconhece): that file as the program left it, whence it was known kept; else what
// was known before.
Conhecido Concluido(const ArquivoDestino::Destino& alvo, const Conhecido& antes);

// What is known at the path once the program put its copy (Feito) in place there, or tried to: the copy as the program
// wrote it, when the file now at the path is that copy as seen before the move, even where the folder's sync then
// failed; the file known before, when it is back at its name as it was but for the program's own second names and
// renames; else no file. The program's own actions are never taken for another program's, nor another program's
// change, made as the copy took its place, for the program's.
Conhecido Salvo(const QString& caminho, const Conhecido& copia, const Conhecido& antes = {});

} // namespace ArquivoConhecido
