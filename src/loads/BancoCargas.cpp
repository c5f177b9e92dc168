#include "loads/BancoCargas.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {
// Accented and quoted table names are written as SQL identifiers.
QString identificador(const QString& nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}
} // namespace

const QStringList& BancoCargas::Tabelas()
{
    static const QStringList t
        = {QStringLiteral("Revestimento"), QStringLiteral("Sobrecargas"), QStringLiteral("Ações Variáveis")};
    return t;
}

BancoCargas::BancoCargas()
    : conexao(QStringLiteral("Cargas-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

BancoCargas::~BancoCargas()
{
    if (banco.isValid()) {
        banco.close();
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexao);
    }
}

BancoCargas::Erro BancoCargas::erroSql(const QSqlError& e) const
{
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return {ok && n != 0 ? n : int(QSqlError::UnknownError), e.text()};
}

BancoCargas::Erro BancoCargas::Abre(const QString& caminho, const QString& nomeTabela)
{
    if (!QFileInfo(caminho).isFile())
        return {53, QStringLiteral("Arquivo não encontrado: ") + caminho};
    if (!Tabelas().contains(nomeTabela))
        return {3078, QStringLiteral("Tabela inexistente: ") + nomeTabela};
    banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
    banco.setDatabaseName(caminho);
    if (!banco.open())
        return erroSql(banco.lastError());
    QSqlQuery q(banco);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(nomeTabela);
    if (!q.exec() || !q.next())
        return erroSql(q.lastError().isValid() ? q.lastError() : QSqlError(QStringLiteral("Arquivo inválido")));
    if (q.value(0).toInt() == 0)
        return {3078, QStringLiteral("Tabela inexistente: ") + nomeTabela};
    tabela = nomeTabela;
    return Requery();
}

BancoCargas::Erro BancoCargas::Requery()
{
    registros.clear();
    QSqlQuery q(banco);
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("SELECT rowid, \"Descrição\", \"Valor\" FROM %1 ORDER BY rowid").arg(identificador(tabela))))
        return erroSql(q.lastError());
    while (q.next())
        registros.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble()});
    return {};
}

int BancoCargas::ProcuraDescricao(const QString& descricao) const
{
    const QString procurada = descricao.toUpper();
    for (size_t i = 0; i < registros.size(); ++i)
        if (registros[i].descricao.toUpper() == procurada)
            return int(i);
    return -1;
}

BancoCargas::Erro BancoCargas::Adiciona(const QString& descricao, float valor)
{
    QSqlQuery q(banco);
    q.prepare(QStringLiteral("INSERT INTO %1 (\"Descrição\", \"Valor\") VALUES (?, ?)").arg(identificador(tabela)));
    q.addBindValue(descricao);
    q.addBindValue(double(valor));
    return q.exec() ? Erro {} : erroSql(q.lastError());
}

BancoCargas::Erro BancoCargas::Altera(int posicao, const QString& descricao, float valor)
{
    QSqlQuery q(banco);
    q.prepare(
        QStringLiteral("UPDATE %1 SET \"Descrição\" = ?, \"Valor\" = ? WHERE rowid = ?").arg(identificador(tabela)));
    q.addBindValue(descricao);
    q.addBindValue(double(valor));
    q.addBindValue(Item(posicao).linha);
    return q.exec() ? Erro {} : erroSql(q.lastError());
}

BancoCargas::Erro BancoCargas::Exclui(int posicao)
{
    QSqlQuery q(banco);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(identificador(tabela)));
    q.addBindValue(Item(posicao).linha);
    if (!q.exec())
        return erroSql(q.lastError());
    registros.erase(registros.begin() + posicao);
    return {};
}
