#pragma once
#include "arquivos/ResultadoArquivo.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

class FolhaResultados;
class QPrinter;
class QTextDocument;

// Fills the report table of the concept code from the step windows and the results as handed in, and gives the row the
// table holds; failures come back in the record.
ResultadoArquivo PreencheTabelaRelatorio(
    const QString& codigo, const FolhaResultados& resultados, QMap<QString, QString>& tabela);
// The report of the current concept while the results of its last calculation may be handed in: the quantities,
// the table, then the report or the fill's error. Nothing is written otherwise.
void ImprimeRelatorio();

// The report made from a concept's template and table: shown in a print preview, printed, or
// written as a PDF.
namespace Relatorio {

// Where a report goes: the print preview, or what a test puts in its place.
using Apresentacao = std::function<void(const QString& titulo, QTextDocument& documento)>;
// An empty one brings the print preview back.
void DefineApresentacao(Apresentacao apresentacao);

// The report of the code under the title, from the row its table was filled with; none, after a message naming the
// file, when the template cannot be read.
std::unique_ptr<QTextDocument> Documento(const QString& codigo, const QString& titulo, QMap<QString, QString> valores);
// The document on the printer's pages, each with the issue date and the page number at its foot.
void Imprime(const QTextDocument& documento, QPrinter& impressora);
// Page breaks so that headings with the tables under them, or else each of those tables, are never
// split when they fit on a page, and no heading stays behind its table; the document's page size set.
void MantemTabelasInteiras(QTextDocument& documento);
// False when the file cannot be written.
bool GravaPdf(QTextDocument& documento, const QString& titulo, const QString& caminho);

} // namespace Relatorio
