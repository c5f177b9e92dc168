#pragma once
#include "model/ConexaoLimitada.h"
#include "model/ResultadoArquivo.h"

class QString;
class QTemporaryDir;

// A private copy of a database file being read, as one committed state: the engine reads the copy, so
// nothing is ever written beside the engineer's file (a log, a lock) and the file changing meanwhile cannot
// reach the reading.
namespace CopiaSegura {

// Copies the regular file at the path into the folder, with the change another program left unfinished
// undone as the engine would undo it. The result names the copy; its number and text say why there is none.
ResultadoArquivo Copia(const QString& caminho, const QTemporaryDir& pasta, ConexaoLimitada::Orcamento* orcamento);

} // namespace CopiaSegura
