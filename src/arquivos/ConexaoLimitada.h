#pragma once
#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>

class QSqlQuery;
struct sqlite3;

// The engine on a file from outside: a connection of its own, bounded.
namespace ConexaoLimitada {

// A fault of the file's content; the driver's own faults carry its number.
constexpr qint16 ConteudoInvalido = 1;

// How long another program's change of the file is waited for.
constexpr int EsperaMaxima = 2000; // ms

// Opens the connection set up in the database, its files reached through the program's own layer: no error when it is
// open; else the driver's, or, the connection closed again, the refusal of one that would reach them otherwise.
QSqlError Abre(QSqlDatabase& banco);

// A connection of its own to a file, closed and removed when it goes; every query on it must go first.
class Conexao {
public:
    Conexao(const char* nome, const QString& arquivo, const QString& opcoes);
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;
    QSqlDatabase Banco() const;
    // Why the connection is not open.
    QSqlError Erro() const { return erro; }

private:
    QString nome;
    QSqlError erro;
};

// What the reading of a file from outside may spend, over all the connections it opens: the engine's steps,
// counted alike on every machine, so that the same file always gets the same answer; and a time far beyond
// what those steps take, for a file whose steps each take long.
class Orcamento {
public:
    // A hundred steps more; false once the steps or the time are spent.
    bool Gasta();
    // A statement was stopped: what the reading saw is not the whole file.
    bool Esgotado() const { return esgotado; }

private:
    qint64 centenas = 1000; // a project is read in about a thousand steps
    QDeadlineTimer prazo {5000}; // ms
    bool esgotado = false;
};

// Every statement on the file stops when the budget is spent; no value may be longer than a project could
// hold; the file's schema runs nothing with side effects. False when the engine is not reachable under the
// driver.
bool Limita(const QSqlDatabase& banco, Orcamento* orcamento);
bool Limita(sqlite3* motor, Orcamento* orcamento);

// How many rows the connection's statements have changed since it opened (the engine's count), and how many of its
// transactions were undone since the counter given (the engine's hook, set here) began to count: together they move
// with every change of what it holds, but for a partial undo (ROLLBACK TO), which its caller counts. -1 when the engine
// is not reachable under the driver.
qint64 Mudancas(const QSqlDatabase& banco);
bool ContaDesfeitas(const QSqlDatabase& banco, quint64* desfeitas);

// The connection's closing leaves the file's log as it is, never written into the file, even where it is the last
// connection: false when the engine is not reachable under the driver.
bool DeixaOLog(const QSqlDatabase& banco);

// Prepares the statement, binds the values in order and runs it.
bool Executa(QSqlQuery& q, const char* sql, const QVariantList& valores);

} // namespace ConexaoLimitada
