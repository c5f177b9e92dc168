#include "arquivos/ConexaoLimitada.h"

#include "arquivos/CamadaArquivos.h"

#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

namespace ConexaoLimitada {
namespace {

// The engine handle under Qt's driver.
sqlite3* motor(const QSqlDatabase& banco)
{
    const QVariant h = banco.driver()->handle();
    return h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData())
                                                                 : nullptr;
}

int gastou(void* orcamento)
{
    return static_cast<Orcamento*>(orcamento)->Gasta() ? 0 : 1;
}

} // namespace

QSqlError Abre(QSqlDatabase& banco)
{
    if (!banco.open())
        return banco.lastError();
    if (CamadaArquivos::NaCamada(motor(banco)))
        return {};
    banco.close();
    return QSqlError(QStringLiteral("a conexão não passa pela camada de arquivos do programa"), QString(),
        QSqlError::ConnectionError, QString::number(SQLITE_MISUSE));
}

Conexao::Conexao(const char* nome, const QString& arquivo, const QString& opcoes)
    : nome(QString::fromLatin1(nome))
{
    QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), this->nome);
    b.setConnectOptions(opcoes);
    b.setDatabaseName(arquivo);
    erro = Abre(b);
}

Conexao::~Conexao()
{
    QSqlDatabase::database(nome, false).close();
    QSqlDatabase::removeDatabase(nome);
}

QSqlDatabase Conexao::Banco() const
{
    return QSqlDatabase::database(nome, false);
}

bool Orcamento::Gasta()
{
    esgotado = esgotado || --centenas < 0 || prazo.hasExpired();
    return !esgotado;
}

bool Limita(const QSqlDatabase& banco, Orcamento* orcamento)
{
    return Limita(motor(banco), orcamento);
}

bool Limita(sqlite3* m, Orcamento* orcamento)
{
    if (!m)
        return false;
    sqlite3_progress_handler(m, 100, gastou, orcamento);
    sqlite3_limit(m, SQLITE_LIMIT_LENGTH, 4 << 20);
    sqlite3_limit(m, SQLITE_LIMIT_SQL_LENGTH, 1 << 20);
    sqlite3_limit(m, SQLITE_LIMIT_EXPR_DEPTH, 100);
    sqlite3_db_config(m, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(m, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(m, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(m, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    return true;
}

qint64 Mudancas(const QSqlDatabase& banco)
{
    sqlite3* m = motor(banco);
    return m ? qint64(sqlite3_total_changes64(m)) : -1;
}

bool ContaDesfeitas(const QSqlDatabase& banco, quint64* desfeitas)
{
    sqlite3* m = motor(banco);
    if (!m)
        return false;
    sqlite3_rollback_hook(
        m, [](void* contador) { ++*static_cast<quint64*>(contador); }, desfeitas);
    return true;
}

bool DeixaOLog(const QSqlDatabase& banco)
{
    sqlite3* m = motor(banco);
    return m && sqlite3_db_config(m, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) == SQLITE_OK;
}

bool Executa(QSqlQuery& q, const char* sql, const QVariantList& valores)
{
    if (!q.prepare(QString::fromLatin1(sql)))
        return false;
    for (const QVariant& v : valores)
        q.addBindValue(v);
    return q.exec();
}

} // namespace ConexaoLimitada
