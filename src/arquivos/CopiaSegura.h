#pragma once
#include "arquivos/ArquivoConhecido.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/Identidade.h"
#include "arquivos/ResultadoArquivo.h"

#include <optional>

class QString;
namespace ArquivoDestino {
class Destino;
}
namespace PastaPrivada {
class Pasta;
}

// A private copy of a database file being read, as one committed state: the engine reads the copy, so
// nothing is left beside the engineer's file that was not there (a log, a lock) and the file changing
// meanwhile cannot reach the reading.
namespace CopiaSegura {

// Copies the regular file the look found, read where it found it, into the folder, with the change another program left
// unfinished undone as the engine would undo it; anything beside the file that the engine may not open is refused
// before the engine looks, and a journal whose record names another file when the engine, in the copy, is refused that
// file. A file copied without the engine's read transaction (one in log mode that no program uses now, one the engine
// cannot open) that another program changed meanwhile, or may have, is refused as in use. The result names the copy;
// its number and text say why there is none; none is made where the folder is no longer the one made. Given where, the
// file as the program read it (ArquivoConhecido): its own bytes summed as read, before any state of it was copied; no
// file where they could not be read.
ResultadoArquivo Copia(const ArquivoDestino::Destino& destino, const PastaPrivada::Pasta& pasta,
    ConexaoLimitada::Orcamento* orcamento, ArquivoConhecido::Conhecido* lido = nullptr);

// The file, its log and its journal as the system describes them now (none where nothing is): another program's write
// into any of them changes the mark, though not always one in the same tick of the system's clock.
struct Marca {
    std::optional<Identidade> arquivos[3];
    bool operator==(const Marca& outra) const;
};
Marca Marcado(const ArquivoDestino::Destino& destino);

// Whether another program changed the file while it was copied into the folder or since: its mark is no longer the one
// taken before the copy, or the file copied again holds other than the copy. Two readings of a file that goes back and
// forth between the same states may agree; the mark tells those apart.
bool Mudou(const ArquivoDestino::Destino& destino, const PastaPrivada::Pasta& copiada, const Marca& marca);

} // namespace CopiaSegura
