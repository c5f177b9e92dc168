#pragma once
#include <QByteArray>
#include <QString>

class QSqlDatabase;
class QSqlQuery;

// The digest of a project file's content: Save stores it in the file, Open sums what it read and compares.
namespace SomaProjeto {

// The mark of the way a file's content is summed, summed with it.
extern const char* const Formato;

// The SHA-256, in hexadecimal, of every row and column of the project's tables in key order, the gauges'
// column with them when the file has it; empty when the file cannot be read.
QByteArray Soma(const QSqlDatabase& banco, bool comBitolas);

// A file the program saved (it has the digest's table) must sum to what it holds: the reason it does not,
// else an empty text. A file made elsewhere has no digest and stands on the checks of its values alone.
QString Confere(const QSqlDatabase& banco, bool comSoma, bool comBitolas);

// Sums the content, with the gauges' column, and stores the digest in a table of its own, through the query
// given (in the caller's transaction).
bool Guarda(QSqlQuery& q, const QSqlDatabase& banco);

} // namespace SomaProjeto
