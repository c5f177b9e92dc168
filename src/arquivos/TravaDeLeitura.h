#pragma once
#include "arquivos/Vigia.h"

#include <QByteArray>
#include <QString>

namespace ArquivoDestino {
class Destino;
}
namespace ConexaoLimitada {
class Orcamento;
}
struct sqlite3;

// The first bytes of the file found, as far as its header tells the engine's mode; empty where they cannot be read, or
// the file is too large to copy. Read and closed before any lock: closing a descriptor of the file drops the process's.
QByteArray CabecaDoBanco(const ArquivoDestino::Destino& destino);
// In the engine's log mode: the header says so, or a log lies beside the file.
bool EmModoLog(const QByteArray& cabeca, bool comLog);

// The engine's read transaction on the engineer's file while it lives: another program's commit waits until
// the copy is taken, or in the engine's log mode goes to the log without touching what the transaction
// reads, so the copy is one committed state. Without it, the file (and in log mode its log) is watched while its bytes
// are read.
class TravaDeLeitura {
public:
    // A connection that only reads: what lies beside the file is another program's and is read as it is found. A
    // journal left by a program that stopped halfway keeps the lock from being taken (the engine may not undo it
    // here), as does any other failure of the engine, and the copy of the bytes tells. In log mode the engine reads
    // through a log and its index, and makes them where they do not both lie beside the file already; made by this
    // connection, they would stay there. Where they lie with no program using them, left by one that ended, the engine
    // would rebuild the index: the bytes are copied then too, the log with them. The watch begins before anything is
    // looked at.
    TravaDeLeitura(const ArquivoDestino::Destino& destino, ConexaoLimitada::Orcamento* orcamento);
    ~TravaDeLeitura();
    TravaDeLeitura(const TravaDeLeitura&) = delete;
    TravaDeLeitura& operator=(const TravaDeLeitura&) = delete;

    // In log mode, the pages of the state the transaction reads, as the engine has them from the file and the
    // log; empty without the transaction, and in rollback mode, where the file's bytes are that state.
    QByteArray Retrato() const;

    // Whether the bytes read while the lock lives are one committed state. Without the transaction they are one
    // while nothing wrote into the file, and in log mode while no program came to it meanwhile: one that uses the
    // file keeps its log and its index beside it, so one that came either wrote into the log watched, or left there
    // the one of them that was missing when the file was looked at. An index alone, with no log, is no program's.
    bool UmEstado() const { return travada || (vigia.Quieto() && (!modoLog || ninguemVeio())); }

    // Why the system refused the watch; 0 while it watches.
    int SemVigia() const { return vigia.erro; }

    bool modoLog = false; // the header is in log mode, or a log lies beside the file
    bool ocupado = false; // another program holds the file past the wait
    bool travada = false; // the file is one committed state: a journal beside it belongs to a live writer

private:
    bool ha(const char* sufixo) const;
    bool comIndice() const { return ha("-shm"); }
    bool ninguemVeio() const;

    const ArquivoDestino::Destino& destino;
    QString caminho;
    Vigia vigia;
    bool semIndice = false; // no index lay beside the file when it was looked at
    bool semLog = false; // nor a log
    bool logVigiado = false; // the log there was watched from before it was looked at
    sqlite3* m = nullptr;
};
