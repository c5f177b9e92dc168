#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QDeadlineTimer;
class QSqlError;
class QSqlQuery;

// The engine on a file from outside: a connection of its own, bounded, and its failures said as the
// engineer would understand them.
namespace ConexaoLimitada {

// A fault of the file's content; the driver's own faults carry its number.
constexpr qint16 ConteudoInvalido = 1;

// A connection of its own to a file, closed and removed when it goes; every query on it must go first.
class Conexao {
public:
    Conexao(const char* nome, const QString& arquivo, const QString& opcoes);
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;
    QSqlDatabase Banco() const;

private:
    QString nome;
};

// Every statement on the file stops at the deadline; no value may be longer than a project could hold; the
// file's schema runs nothing with side effects. False when the engine is not reachable under the driver.
bool Limita(const QSqlDatabase& banco, QDeadlineTimer* prazo);

// What an engine failure says of the file, in the engineer's words.
QString Motivo(const QSqlError& erro);

QString NaoEProjeto();
QString NaoEBanco();
QString Danificado();
QString EmUso();

// Prepares the statement, binds the values in order and runs it.
bool Executa(QSqlQuery& q, const char* sql, const QVariantList& valores);

} // namespace ConexaoLimitada
