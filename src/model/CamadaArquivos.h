#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

struct sqlite3;

// The engine's way to the files (its operating-system interface), ours: it forwards to the system's own, except that
// the engine never opens a file as the list of a change's journals, nor learns that a file a journal names exists,
// never deletes any file but a database's own journal, log and index, and never opens in the place of one of its files
// anything but a regular file, without waiting on it. What it refuses becomes the engine's error.
namespace CamadaArquivos {

// Makes the layer the engine's default, once, before the first connection; false when the engine has no system
// interface to put it over.
bool Instala();

// Whether the connection reaches its files through the layer.
bool NaCamada(sqlite3* motor);

// What the layer refused the engine on this thread while the object lives.
class Recusas {
public:
    Recusas();
    // Why the engine could not go on, what it was refused named as beside the database at the path: the journal whose
    // record names another file, or what lies in the place of the database, its journal, log or index; empty when
    // nothing was refused.
    QString Motivo(const QString& banco) const;
    // Why the engine failed, the failure's own reason given: said as Motivo says it when the layer refused something.
    // No reason, no failure: empty stays empty.
    QString Explica(const QString& banco, const QString& motivo) const;

private:
    quint64 inicio;
};

// Given, runs each time the engine is about to open a database through the layer, with its path: there a test acts as
// another program would at that moment. Empty, nothing runs.
void AoAbrir(std::function<void(const QString&)> passo);

} // namespace CamadaArquivos
