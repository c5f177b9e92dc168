#pragma once
#include "model/RegistrosProjeto.h"

#include <QString>

class QSqlDatabase;

// The checks of a project read from a file: every table and field there, every value within what the
// program can write and as its box shows it, every key in range and once, every flight there.
namespace VerificacaoProjeto {

// What the file's layout has beyond the project database's own tables and fields.
struct Extras {
    bool comSoma = false; // the digest's table of a file this program saved
    bool comBitolas = false; // the gauges' column of the bar positions
};

// Reads the project of the file's tables into p, numbers brought to their boxes' decimals: the first fault
// found, else an empty text.
QString Le(const QSqlDatabase& banco, ArquivoProjeto::Projeto& p, Extras& extras);

} // namespace VerificacaoProjeto
