#include "loads/BancoCargas.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"
#include "arquivos/Trecho.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <optional>

namespace {
// Names from the fixed lists, in brackets: unlike a quoted name, a missing column in brackets is an
// error, never taken for a text.
QString identificador(const QString& nome)
{
    return QLatin1Char('[') + nome + QLatin1Char(']');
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
    Fecha();
}

void BancoCargas::Fecha()
{
    if (banco.isValid()) {
        banco.close();
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(conexao);
    }
}

BancoCargas::Erro BancoCargas::erroSql(const QSqlError& e, const CamadaArquivos::Recusas* recusas) const
{
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return {ok && n != 0 ? n : int(QSqlError::UnknownError),
        recusas ? recusas->Explica(banco.databaseName(), e.text()) : e.text()};
}

BancoCargas::Erro BancoCargas::executa(QSqlQuery& q, const QString& sql, const QVariantList& valores) const
{
    // What the engine was refused (a journal's record naming another file, a journal of another owner) is named.
    const CamadaArquivos::Recusas recusas;
    if (q.prepare(sql)) {
        for (const QVariant& v : valores)
            q.addBindValue(v);
        if (q.exec())
            return {};
    }
    return erroSql(q.lastError(), &recusas);
}

BancoCargas::Erro BancoCargas::Abre(const QString& caminho, const QString& nomeTabela)
{
    const ArquivoDestino::Destino alvo(caminho);
    if (alvo.Ausente())
        return {53, QStringLiteral("Arquivo não encontrado: ") + TrechoDoCaminho(caminho)};
    // A folder on the way missing, or a link there not followed.
    if (alvo.Pasta() < 0)
        return {53, alvo.Recusa()};
    if (!Tabelas().contains(nomeTabela))
        return {3078, QStringLiteral("Tabela inexistente: ") + nomeTabela};
    // The file found is what the engine opens, by the path with no link on the way; whatever else lies there (a link
    // at the name, anything that is no file) is the engine's to refuse, naming it.
    const bool achado = alvo.Existe() && alvo.PelaLigacao().isEmpty();
    banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexao);
    banco.setDatabaseName(achado ? alvo.Caminho() : caminho);
    const CamadaArquivos::Recusas recusas;
    std::optional<CamadaArquivos::Fixado> fixado;
    if (achado)
        fixado.emplace(alvo.Caminho(), alvo.Arquivo(), MotivosArquivo::Trocado(caminho));
    if (const QSqlError e = ConexaoLimitada::Abre(banco); e.isValid())
        return erroSql(e, &recusas);
    QSqlQuery q(banco);
    const Erro e = executa(
        q, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {nomeTabela});
    if (e.numero != 0)
        return e;
    if (!q.next() || q.value(0).toInt() == 0)
        return {3078, QStringLiteral("Tabela inexistente: ") + nomeTabela};
    QSqlQuery tipo(banco);
    if (const Erro e
        = executa(tipo, QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
            {nomeTabela, QStringLiteral("Descrição")});
        e.numero != 0)
        return e;
    static const QRegularExpression tamanho(QStringLiteral("\\(\\s*(\\d{1,9})\\s*\\)"));
    tamanhoDescricao = tipo.next() ? tamanho.match(tipo.value(0).toString()).captured(1).toInt() : 0;
    tabela = nomeTabela;
    return Requery();
}

BancoCargas::Erro BancoCargas::Requery()
{
    registros.clear();
    QSqlQuery q(banco);
    q.setForwardOnly(true);
    const Erro e = executa(
        q, QStringLiteral("SELECT rowid, [Descrição], [Valor] FROM %1 ORDER BY rowid").arg(identificador(tabela)));
    if (e.numero != 0)
        return e;
    while (q.next())
        registros.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toDouble()});
    // A damaged page shows only when the reading reaches it.
    if (q.lastError().isValid()) {
        registros.clear();
        return erroSql(q.lastError());
    }
    return {};
}

QString BancoCargas::DescricaoGuardada(const QString& digitada)
{
    // A tab or a non-breaking space, or two blanks, look like one blank in the grid.
    return digitada.simplified().toUpper();
}

int BancoCargas::ProcuraDescricao(const QString& descricao) const
{
    const QString procurada = DescricaoGuardada(descricao);
    // Records stored with blanks at an end or doubled inside still count as the same description.
    for (size_t i = 0; i < registros.size(); ++i)
        if (DescricaoGuardada(registros[i].descricao) == procurada)
            return int(i);
    return -1;
}

BancoCargas::Erro BancoCargas::Adiciona(const QString& descricao, float valor)
{
    QSqlQuery q(banco);
    return executa(q, QStringLiteral("INSERT INTO %1 ([Descrição], [Valor]) VALUES (?, ?)").arg(identificador(tabela)),
        {descricao, double(valor)});
}

BancoCargas::Erro BancoCargas::Altera(int posicao, const QString& descricao, float valor)
{
    QSqlQuery q(banco);
    return executa(q,
        QStringLiteral("UPDATE %1 SET [Descrição] = ?, [Valor] = ? WHERE rowid = ?").arg(identificador(tabela)),
        {descricao, double(valor), Item(posicao).linha});
}

BancoCargas::Erro BancoCargas::Exclui(int posicao)
{
    QSqlQuery q(banco);
    const Erro e = executa(
        q, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(identificador(tabela)), {Item(posicao).linha});
    if (e.numero != 0)
        return e;
    registros.erase(registros.begin() + posicao);
    return {};
}
