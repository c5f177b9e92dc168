#pragma once
#include <QString>

// The file a writer replaces, as the engineer keeps it.
namespace ArquivoDestino {

// What the engine keeps beside a database file and opens with it: its journal, its log and the log's index.
inline constexpr const char* Vizinhos[] = {"-journal", "-wal", "-shm"};

// A link is followed to the file it names, so that the link stays a link and the file it names is written.
// The engine looks beside that file for what it keeps there.
QString Alvo(const QString& caminho);

// The file exists and is kept read-only: no write permission for anyone, or none for this user.
bool SomenteLeitura(const QString& caminho);

// Why the path, links followed, leads to no regular file: a folder, a pipe, a device, a loop of links, a
// missing file; empty when it names a regular file. A missing file counts only when told.
QString NaoEArquivo(const QString& caminho, bool faltaConta = true);

// Why something the engine would open beside the file at the path may not be opened, naming it: no regular file (a
// pipe there would hold the engine up for ever, and a log made beside an index that is no file would stay), a link
// (the engine follows none there), one this user may not read, or a journal that names another file. Empty when each
// one there is a regular file of its own. Nothing is opened that could make the program wait.
QString VizinhoNaoComum(const QString& caminho);

// Why the engine may not undo the journal of the file at the path, these its bytes as read, naming it: it ends in the
// journal's mark, as the record of a change over several databases does (the name of another file, its length and a
// checksum, 4 bytes each, big-endian, then the mark), and undoing it the engine would open the file named and may
// remove it. Nothing else of the record is looked at: one the engine would pass over (in a journal it would not
// undo, or with an empty name, one too long or a wrong checksum) is refused too. Empty otherwise.
QString DiarioNomeiaOutro(const QString& caminho, const QByteArray& diario);

// Gives the file written to take the place of the one at the path what that one has: its owner and group,
// wherever the system allows it, and its permission bits; with no file there, the permission bits the
// engineer's file-creation mask leaves of read and write for everyone. False when the bits could not be given.
bool Herda(const QString& novo, const QString& caminho);

} // namespace ArquivoDestino
