#pragma once
#include "arquivos/ResultadoArquivo.h"

#include <QString>
#include <QStringList>

// The CAD start-up block: six lines in the platform's start-up LISP file that load the drawing
// program from the program directory at every start of the platform.
namespace LispCAD {

// Error number of a path that cannot go into the block.
constexpr qint16 CaminhoRecusado = -1;

// The file at the path as the platform finds it, through the look at its folder: the file there, else the file of that
// folder whose name is the path's whatever the case of its letters (the platform reads ACAD.LSP as acad.lsp). Its path;
// empty when the folder holds none.
QString NoDisco(const QString& caminho);

// Writes the block for the platform named, whose executable is exe, in place of any earlier one, into
// the platform's start-up file in the executable's folder: "icad.lsp" for IntelliCAD, else "acad.lsp".
// A path with a double quote or a control character is refused and nothing is written.
ResultadoArquivo InstalaLispCAD(const QString& nome, const QString& exe);

// Rewrites the file without any start-up block, followed by the lines given; the file as it was
// becomes its backup (".old"). A file that does not exist is created, without a backup. Both files are
// written aside and renamed into place, so a failure leaves them as they were.
ResultadoArquivo RemoveBlocoLisp(const QString& arquivo, const QStringList& seguintes = {});

} // namespace LispCAD
