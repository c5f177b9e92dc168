#pragma once
#include <QFileDevice>
#include <QString>

#include <ctime>
#include <functional>
#include <optional>
#include <sys/types.h>

struct stat;

namespace ArquivoDestino {
class Destino;
}

// The file at a project's name as this program knows it: the one it last opened or saved there, or the one that was
// there when the engineer chose the name to save under. Another file at that name, or the same one changed since, is
// replaced only with the engineer's word.
namespace ArquivoConhecido {

// What tells a file from another, and from itself changed: where it lives, its size and its times of change (the time
// of a change of its status only the system sets, so no program puts it back).
struct Identidade {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = 0;
    timespec modificado {}, alterado {};
};
Identidade De(const struct stat& st);

// Whence the file is known.
enum class Origem {
    Programa, // this program opened or saved it
    Escolha, // it was there when the engineer chose the name, and the choice replaces it
};

struct Conhecido {
    std::optional<Identidade> arquivo; // none: no file was there
    Origem origem = Origem::Escolha;
};

// A Save the engineer declined, the file at the name being another's or changed: nothing was written.
inline constexpr qint16 Recusado = qint16(QFileDevice::AbortError);

// The file at the path now, found as Save finds it; none where there is no regular file or the path is refused.
std::optional<Identidade> NoCaminho(const QString& caminho);

// The file at the name the engineer chose to save under, which the choice agreed to replace.
Conhecido Escolhido(const QString& caminho);

// Whether the file the look found at the destination may be replaced: there is none, it is the one known, or the
// engineer, told whose it is and why it is asked, says Sim.
bool PodeSubstituir(const ArquivoDestino::Destino& alvo, const Conhecido& conhecido);

// What is known at the path once the copy was put in place there: the file now at the path when it is the copy as seen
// before the move, which changes only its status time; no file when another one is there.
Conhecido Salvo(const QString& caminho, const std::optional<Identidade>& copia);

// Given, runs just after the file at a chosen name was seen: there a test acts as another program would between the
// engineer's choice and the Save. Empty, nothing runs.
void AoEscolher(std::function<void()> passo);

} // namespace ArquivoConhecido
