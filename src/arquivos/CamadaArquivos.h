#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

struct sqlite3;

// The engine's way to the files (its operating-system interface), ours: it forwards to the system's own, except that
// the engine never opens a file as the list of a change's journals, nor learns that a file a journal names exists,
// never deletes any file but a journal, log or index the layer made for it or took as a database's own, in the folder
// it found it in and while the name still holds it, never reaches a file through a link anywhere in
// its name, never opens in the place of one of its files anything but a regular file, without waiting on it, and never
// opens as a database's journal, log or index a file that has another name or another owner than the database, nor at
// a name it was given to keep another file than the one there. What it refuses becomes the engine's error.
namespace CamadaArquivos {

// Makes the layer the engine's default, once, before the first connection; false when the engine has no system
// interface to put it over.
bool Instala();

// The longest whole path of a file the engine opens: a database's, with its journal's suffix after it.
qsizetype MaiorCaminho();

// Whether the connection reaches its files through the layer.
bool NaCamada(sqlite3* motor);

// What the layer refused the engine on this thread while the object lives, and why the system would not open a file
// the engine could not do without.
class Recusas {
public:
    Recusas();
    // Why the engine could not go on, the file refused named as it stands to the database at the path: the database,
    // what lies beside it (its journal, log or index), a link on the way to it, or another file by its whole path;
    // empty when nothing was refused. What lies beside a private copy is named as beside the file it copies, when
    // given.
    QString Motivo(const QString& banco, const QString& copiado = QString()) const;
    // Why the engine failed, the failure's own reason given: said as Motivo says it when the layer refused something,
    // else with the system's reason when it would not open a file the engine needed. No reason, no failure: empty
    // stays empty.
    QString Explica(const QString& banco, const QString& motivo, const QString& copiado = QString()) const;

private:
    quint64 inicio;
    quint64 inicioFalhas;
};

// From now on until Solta, the engine opens the file at the whole path only as the file open at the descriptor: another
// file put at that name meanwhile is refused for the reason given, so that nothing the engine writes or reads there
// reaches another file. False, nothing changed, when the path is held to a file already: that one stays.
bool Fixa(const QString& caminho, int fd, const QString& motivo);
void Solta(const QString& caminho);

// Fixa while the object lives; a path held already stays held as it was, and after.
class Fixado {
public:
    Fixado(const QString& caminho, int fd, const QString& motivo)
        : caminho(caminho)
        , fixado(Fixa(caminho, fd, motivo))
    {
    }
    ~Fixado()
    {
        if (fixado)
            Solta(caminho);
    }
    Fixado(const Fixado&) = delete;
    Fixado& operator=(const Fixado&) = delete;

private:
    QString caminho;
    bool fixado;
};

// Given, runs each time the engine is about to open a database through the layer, with its name as the engine was
// given it, past the layer's look for a link on the way and before the engine makes it a full path: there a test acts
// as another program would at that moment. Empty, nothing runs.
void AoAbrir(std::function<void(const QString&)> passo);

} // namespace CamadaArquivos
