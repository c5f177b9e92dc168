#pragma once
#include <QString>

// The program directory: the executable's folder, where the supplied files and the
// files the program writes live. Tests point it at a temporary folder.
QString DiretorioPrograma();
void DefineDiretorioPrograma(const QString& pasta);
