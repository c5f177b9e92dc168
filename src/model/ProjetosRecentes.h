#pragma once
#include "arquivos/ResultadoArquivo.h"

#include <QStringList>

// The last projects opened or saved, most recent first, kept in the settings file under
// "LASTPRJ1" to "LASTPRJ4".
namespace ProjetosRecentes {

constexpr int Quantidade = 4;

struct Lista {
    QStringList caminhos;
    // The entries left out, each named with its line (a key's line that is more than the key and blanks, a control
    // character, a path that is not absolute), or the failure to read the settings file; empty for none.
    QString aviso;
    ResultadoArquivo erro; // the list could not be stored
};

// The list as stored, without the files that are gone. An entry left out is said once: the list is stored
// without it.
Lista Le();
// Puts the file at the head of the list (once, at most four) and stores the list; the list stored, else the
// one read.
Lista Acrescenta(const QString& caminho);

} // namespace ProjetosRecentes
