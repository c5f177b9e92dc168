#pragma once
#include <QString>

namespace ArquivoDestino {
class Destino;
}

// A change another program left pending beside a database file: its journal, or its log not yet written
// into the file.
namespace AlteracaoPendente {

// Ends the change pending beside the file at the destination, as found, as the engine's next opening of the file would
// (the journal undone, the log written into the file), so that nothing beside the file changes what a file put in its
// place reads as; beside a name with no file, a journal or a log of this user's belongs to nothing and goes, and
// another user's, or one name of a file that has more, stays and is named. The reason it cannot be done, else an empty
// text: anything beside the file that is no regular file, or a journal whose record names another file (which the
// engine is refused), named; the file in use while another program holds its lock, with or without anything beside the
// file; with nothing beside it, nothing else stops the file being replaced. The file found changed since the look
// (Destino::Intacto), or another file at its name, is another program's doing: said, and nothing ended. Only the change
// the engine ends is the program's own, and the file as it leaves it is the one looked at (Destino::Reconhece).
QString Conclui(ArquivoDestino::Destino& destino);

} // namespace AlteracaoPendente
