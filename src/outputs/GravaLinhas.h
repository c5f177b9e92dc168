#pragma once
#include "arquivos/ResultadoArquivo.h"

#include <QStringList>

// Writes a text file of the drawing program: one value a line, each ended by CR LF, in the 8-bit code
// page (Windows-1252). A carriage return or line feed inside a value is dropped, so every value keeps its
// line. A value with a character the code page lacks is refused, naming the field of its line (campos,
// parallel to the lines; the line number where none is given), and the file is left untouched. The file
// is replaced in one step: a failed write leaves the previous file, or none, in place.
ResultadoArquivo GravaLinhas(const QString& caminho, const QStringList& linhas, const QStringList& campos = {});
// Whether the file holds exactly what GravaLinhas writes for these lines.
bool TemAsLinhas(const QString& caminho, const QStringList& linhas);
