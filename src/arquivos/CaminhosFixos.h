#pragma once
#include "arquivos/Caminhada.h"
#include "arquivos/Descritor.h"

#include <QString>

#include <optional>
#include <string>

struct Identidade;

// The paths the engine's file layer opens only as one file, so that nothing the engine writes or reads there reaches
// another file put at the name.
namespace CamadaArquivos {

// What the file held at a path is kept for: a file of the engineer's, whose writes the engine makes reach the disk; or
// a scratch database that the program makes anew, whose writes, and those of its journal, log or index, it never syncs,
// so that nothing waits on the disk for it (a refused commit still rolls back whole, from the journal).
enum class Uso { Duravel, Rascunho };

// From now on until Solta, the engine opens the file at the whole path only as the file open at the descriptor: another
// file put at that name meanwhile is refused for the reason given, so that nothing the engine writes or reads there
// reaches another file. False, nothing changed, when the path is held to a file already: that one stays.
bool Fixa(const QString& caminho, int fd, const QString& motivo, Uso uso = Uso::Duravel);
void Solta(const QString& caminho);

// The database at the whole path, as the engine names it, is held as a scratch database.
bool Rascunho(const std::string& banco);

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

// From now on until SoltaPasta, the engine reaches the folder at the whole path, and every file in it, only through the
// folder open at the descriptor (a descriptor of its own): never by the path, which may come to lead to another folder
// meanwhile. False, nothing changed, when the path is held to a folder already or the system gives no descriptor.
bool FixaPasta(const QString& caminho, int fd);
void SoltaPasta(const QString& caminho);

// The folder held for the file at the whole path, as the engine names it (for the folder itself at that path, with
// propria): a descriptor of its own, not open where the system gives none; nothing where no folder is held there.
std::optional<Descritor> PastaFixada(const char* caminho, bool propria = false);

// The folder that holds the file at the whole path, as the engine reaches it: the one held for it, else the one the
// walk reaches with no link on the way.
Caminhada::Pasta PastaDoArquivo(const char* caminho);

// Why the file at the whole path, as the engine names it, is refused there: the path is held to another file. None
// when it is held to none, or to this one.
std::optional<QString> Trocado(const std::string& caminho, const Identidade& arquivo);

} // namespace CamadaArquivos
