#pragma once

class QString;
namespace ConexaoLimitada {
class Orcamento;
}

// The journal another program left beside a database file, a change it did not finish.
namespace DiarioAlheio {

// Undoes the change in the copy, its journal beside it, as the engine would undo it at its next opening of the file at
// the path. Why it could not be undone, else empty, naming what was refused (a journal whose record names another file)
// or the journal itself, as they lie beside the file at the path.
QString Desfaz(const QString& caminho, const QString& copia, ConexaoLimitada::Orcamento* orcamento);

} // namespace DiarioAlheio
