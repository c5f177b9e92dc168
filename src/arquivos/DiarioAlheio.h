#pragma once

class QString;
namespace ConexaoLimitada {
class Orcamento;
}

// The journal another program left beside a database file, a change it did not finish.
namespace DiarioAlheio {

// Undoes the change in the copy, its journal beside it, as the engine would undo it at its next opening of the file at
// the path; a journal whose record names another file, which the engine is refused, is named as it lies beside the file
// at the path. Why it could not be undone, else empty.
QString Desfaz(const QString& caminho, const QString& copia, ConexaoLimitada::Orcamento* orcamento);

} // namespace DiarioAlheio
