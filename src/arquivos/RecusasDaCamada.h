#pragma once
#include <QString>
#include <QtGlobal>

#include <string>
#include <sys/types.h>

// What the engine's file layer refused it, and why the system would not open a file, kept on each thread and said as
// the engineer knows the file.
namespace CamadaArquivos {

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

// A file the layer refused the engine, and why.
struct Recusa {
    enum Tipo { NomeiaOutro, NaoComum, SemLeitura, OutroNome, OutroDono, Trocado, NaoFeito };
    Tipo tipo = NaoComum;
    std::string caminho; // of the file refused, whole, as the engine names it
    unsigned modo = 0; // what lies there instead of a regular file
    quint64 nomes = 0; // how many names the file has
    uid_t dono = 0, donoDoBanco = 0;
    QString motivo = {}; // of a file not the one kept at its name
};

// The layer refused the engine the file: the refusal Recusas says, until the next one on this thread.
void Anota(Recusa recusa);

// The engine opening a file, while the object lives: the system's first refusal meanwhile is why the opening failed,
// unless the layer refused something.
class Abertura {
public:
    Abertura();
    // The opening failed, of a file the engine could not do without (a database, or one it was making).
    void Falhou() const;

private:
    quint64 antes;
};

// The system would not open the file at the whole path: kept when it is the first refusal of the opening under way,
// the one that says why, before the engine tries again to open the file only for reading.
void NaoAbriu(const std::string& caminho, int erro);

} // namespace CamadaArquivos
