#pragma once
#include "model/ResultadoArquivo.h"

#include <QStringList>

// The last projects opened or saved, most recent first, kept in the settings file under
// "LASTPRJ1" to "LASTPRJ4".
namespace ProjetosRecentes {

constexpr int Quantidade = 4;

// The list as stored, without the files that are gone.
QStringList Le();
// Puts the file at the head of the list (once, at most four) and stores the list.
ResultadoArquivo Acrescenta(const QString& caminho);
ResultadoArquivo Grava(const QStringList& lista);

} // namespace ProjetosRecentes
