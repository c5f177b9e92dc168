#pragma once
#include "arquivos/Identidade.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <optional>
#include <string>

namespace ArquivoDestino {
class Destino;
}

// What the engine keeps beside a database file and opens with it: its journal, its log and the log's index.
namespace VizinhosDoBanco {

inline constexpr const char* Sufixos[] = {"-journal", "-wal", "-shm"};

// The longest of them: a name made for a database leaves room for it.
inline constexpr qsizetype MaiorSufixo = [] {
    qsizetype maior = 0;
    for (const char* v : Sufixos)
        maior = std::max(maior, qsizetype(std::char_traits<char>::length(v)));
    return maior;
}();

// The log's header: a log no longer than it holds no change.
inline constexpr qint64 CabecalhoDoLog = 32;

// The engine's log beside a database file, with changes in it not yet written into the file, as it was seen: none where
// there was none (or one no longer than its header).
struct Log {
    std::optional<Identidade> estado;
    QByteArray resumo = {}; // its bytes summed; empty where this user may not read it
};
// The log beside the file at the name, in the folder open at the descriptor, as it is now: its bytes summed, then
// described, so that a change made meanwhile differs from one or the other.
Log LogAgora(int pasta, const QByteArray& nome);
// The log beside it now is not the one seen: one came or went, or it was written into since; by its status time too,
// and where its times are not older than the moment it was seen (seconds since the epoch), at the file system's grain,
// by its bytes. Without its status time, which the engine's own opening of the log moves (as root, the engine gives the
// log the database's owner), always by its bytes.
bool LogMudou(int pasta, const QByteArray& nome, const Log& visto, qint64 quando, bool status = true);

// Why something the engine would open beside the file the look found, in the folder it found, may not be opened, naming
// it, before the engine or the copy of a file's bytes looks, so that nothing is made beside it either: no regular file
// (a log made beside an index that is no file would stay), a link (the engine follows none there), or one this user may
// not read. Empty when each one there is a regular file of its own. Nothing is opened that could make the program wait.
QString NaoComum(const ArquivoDestino::Destino& destino);

} // namespace VizinhosDoBanco
