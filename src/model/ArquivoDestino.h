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

// Why something the engine would open beside the file at the path may not be opened, naming it, before the engine or
// the copy of a file's bytes looks, so that nothing is made beside it either: no regular file (a log made beside an
// index that is no file would stay), a link (the engine follows none there), or one this user may not read. Empty when
// each one there is a regular file of its own. Nothing is opened that could make the program wait.
QString VizinhoNaoComum(const QString& caminho);

// Gives the file written to take the place of the one at the path what that one has: its owner and group,
// wherever the system allows it, and its permission bits; with no file there, the permission bits the
// engineer's file-creation mask leaves of read and write for everyone. False when the bits could not be given.
bool Herda(const QString& novo, const QString& caminho);

} // namespace ArquivoDestino
