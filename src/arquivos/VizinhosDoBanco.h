#pragma once
#include <QString>
#include <QtGlobal>

#include <algorithm>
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

// Why something the engine would open beside the file the look found, in the folder it found, may not be opened, naming
// it, before the engine or the copy of a file's bytes looks, so that nothing is made beside it either: no regular file
// (a log made beside an index that is no file would stay), a link (the engine follows none there), or one this user may
// not read. Empty when each one there is a regular file of its own. Nothing is opened that could make the program wait.
QString NaoComum(const ArquivoDestino::Destino& destino);

} // namespace VizinhosDoBanco
