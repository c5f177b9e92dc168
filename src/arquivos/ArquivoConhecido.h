#pragma once
#include "arquivos/Identidade.h"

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
    // The file's bytes summed (SHA-256) when it became known, and when that was: a file whose times are not older than
    // that, at the grain of the coarsest file system, may have been changed without its times telling it.
    QByteArray resumo = {};
    qint64 quando = 0; // seconds since the epoch
};

// The file at the path, just opened or saved as the identity says, known from the program: its bytes summed now.
Conhecido Conhece(const QString& caminho, const std::optional<Identidade>& arquivo, Origem origem);

// A Save the engineer declined, the file at the name being another's or changed: nothing was written.
inline constexpr qint16 Recusado = qint16(QFileDevice::AbortError);

// The file at the path now, found as Save finds it; none where there is no regular file or the path is refused.
std::optional<Identidade> NoCaminho(const QString& caminho);

// The file at the name the engineer chose to save under, which the choice agreed to replace.
Conhecido Escolhido(const QString& caminho);

// Whether the file the look found at the destination may be replaced: there is none, it is the one known, or the
// engineer, told whose it is and why it is asked, says Sim.
bool PodeSubstituir(const ArquivoDestino::Destino& alvo, const Conhecido& conhecido);

// What is known at the path once the program put its copy in place there, or tried to: the file now at the path when
// it is the copy as seen before the move, even where the folder's sync then failed; the file known before, when it is
// back at its name as it was but for the program's own second names and renames; else no file. The program's own
// actions are never taken for another program's.
Conhecido Salvo(const QString& caminho, const std::optional<Identidade>& copia, const Conhecido& antes = {});

} // namespace ArquivoConhecido
