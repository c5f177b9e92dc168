#pragma once
#include <QString>
#include <QtGlobal>

struct sqlite3;

// The engine's way to the files (its operating-system interface), ours: it forwards to the system's own, except that
// the engine never opens a file as the list of a change's journals, nor learns that a file a journal names exists,
// never deletes any file but a journal, log or index the layer made for it or took as a database's own, in the folder
// it found it in and while the name still holds it (ArquivosDoMotor.h), never reaches a file through a link anywhere in
// its name, never opens in the place of one of its files anything but a regular file, without waiting on it, and never
// opens as a database's journal, log or index a file that has another name or another owner than the database, nor at
// a name it was given to keep another file than the one there (CaminhosFixos.h); in a folder it was given as held, it
// reaches every file only through that folder, never by the path. What it refuses becomes the engine's error, said by
// Recusas (RecusasDaCamada.h).
namespace CamadaArquivos {

// Makes the layer the engine's default, once, before the first connection; false when the engine has no system
// interface to put it over.
bool Instala();

// The longest whole path of a file the engine opens: a database's, with its journal's suffix after it.
qsizetype MaiorCaminho();

// Whether the connection reaches its files through the layer.
bool NaCamada(sqlite3* motor);

} // namespace CamadaArquivos
