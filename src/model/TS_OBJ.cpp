#include "model/TS_OBJ.h"

#include "arquivos/RecusasDaCamada.h"
#include "arquivos/Trecho.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "platform/Mensagens.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

namespace TS_OBJ {

bool DefineGeometria = false;
TCarregamentos Carregamentos;

namespace {
QString esquema(const QString& codigo)
{
    return codigo.right(2);
}

bool em(const QString& esquema, std::initializer_list<const char*> lista)
{
    for (const char* e : lista)
        if (esquema == QLatin1String(e))
            return true;
    return false;
}
} // namespace

qint16 NumeroLances(const QString& codigo)
{
    bool ok = false;
    const int n = esquema(codigo).toInt(&ok);
    if (!ok)
        return 0;
    if (n >= 0 && n <= 19)
        return 1;
    if (n == 20 || n == 21)
        return 2;
    if ((n >= 30 && n <= 39) || (n >= 50 && n <= 52))
        return 3;
    if (n == 40 || n == 41)
        return 4;
    return 0;
}

qint16 LancesComDados(const QString& codigo)
{
    return NumeroLances(codigo) - (esquema(codigo).toInt() >= 50 ? 1 : 0);
}

qint16 NumeroValoresReaMom(const QString& codigo, qint16 linha)
{
    const QString e = esquema(codigo);
    if (em(e, {"00", "01", "03", "11", "13"}))
        return 3;
    if ((e == QLatin1String("32") && linha == 2) || (e == QLatin1String("41") && linha == 3)
        || (em(e, {"50", "51"}) && linha == 2) || (e == QLatin1String("52") && (linha == 1 || linha == 3)))
        return 3;
    if (em(e, {"02", "12"}))
        return 6;
    return 4;
}

qint16 NumeroIdsReaMom(const QString& codigo, qint16 linha)
{
    const QString e = esquema(codigo);
    if (em(e, {"02", "12"}))
        return 4;
    if ((e == QLatin1String("32") && linha == 2) || (e == QLatin1String("41") && linha == 3)
        || (e == QLatin1String("51") && linha == 2) || (e == QLatin1String("52") && (linha == 1 || linha == 3)))
        return 1;
    return 2;
}

qint16 NumeroPosicoesArmadura(const QString& codigo, qint16 linha)
{
    return em(esquema(codigo), {"50", "51", "52"}) && linha == 2 ? 2 : 3;
}

QString NomeFormResultados(const QString& codigo)
{
    static const QStringList esquemas
        = {"00", "01", "02", "03", "10", "11", "12", "13", "20", "21", "30", "31", "32", "40", "41", "50", "51", "52"};
    const QString e = esquema(codigo);
    return esquemas.contains(e) ? QStringLiteral("ESTx") + e : QString();
}

namespace {
ResultadoArquivo falha(qint16 numero, const QString& texto, const QString& arquivo)
{
    return {numero, texto, arquivo};
}
} // namespace

namespace {
ResultadoArquivo gravaCampo(const QSqlDatabase& banco, const QString& tabela, const QString& campo,
    const QVariant& valor, const QString& lance, const QVariant& subRegistro);

// The keys of one row of the current concept code, and the condition that selects it.
struct Linha {
    QStringList chaves;
    QVariantList valores;
    QString onde;
};

ResultadoArquivo localiza(
    const TS_Files::Tabela& t, const QString& lance, const QVariant& subRegistro, const QString& arquivo, Linha& l)
{
    l.chaves = QStringList {QStringLiteral("tsESTCOD")};
    l.valores = QVariantList {ModeloEscada.CodigoConcepcao};
    if (t.chave.size() > 1) {
        bool ok = false;
        const qint16 n = lance.toShort(&ok);
        if (!ok)
            return falha(3075, QStringLiteral("Número de lance inválido: ") + lance, arquivo);
        l.chaves << QStringLiteral("tsLANCOD");
        l.valores << n;
    }
    if (t.chave.size() > 2) {
        bool ok = false;
        const qint16 n = subRegistro.toString().toShort(&ok);
        if (!ok)
            return falha(3075, QStringLiteral("Número de registro inválido: ") + subRegistro.toString(), arquivo);
        l.chaves << QString::fromLatin1(t.chave[2]);
        l.valores << n;
    }
    QStringList condicoes;
    for (const QString& c : l.chaves)
        condicoes << c + QStringLiteral(" = ?");
    l.onde = condicoes.join(QStringLiteral(" AND "));
    return {0, QString(), arquivo};
}

QString chaveDoCampo(const QString& tabela, const QString& campo, const QString& codigo, const QString& lance,
    const QVariant& subRegistro)
{
    return QStringList {tabela.toLower(), campo, codigo, lance, subRegistro.toString()}.join(QChar(0));
}

// The open batch: the fields its transaction wrote, stored only once it commits.
bool emLote = false;
QSet<QString> noLote;

// The batch committed as it stands; when it cannot be, what it wrote is undone and refused.
ResultadoArquivo encerraLote()
{
    QSqlDatabase& banco = TS_Files::BancoProjeto;
    const QString arquivo = banco.databaseName();
    const QSet<QString> gravados = std::exchange(noLote, {});
    if (!std::exchange(emLote, false) || !banco.isOpen())
        return {0, QString(), arquivo};
    const CamadaArquivos::Recusas recusas;
    if (banco.commit())
        return {0, QString(), arquivo};
    ResultadoArquivo r = TS_Files::ErroSql(banco.lastError(), arquivo);
    // The engine may have undone the transaction already; whichever, none of it is in the database.
    banco.rollback();
    r.Descricao = recusas.Explica(arquivo, r.Descricao);
    TS_Files::CamposRecusados.unite(gravados);
    return r;
}
} // namespace

Lote::Lote()
    : dono(!emLote && TS_Files::BancoProjeto.isOpen() && TS_Files::BancoProjeto.transaction())
{
    emLote = emLote || dono;
}

ResultadoArquivo Lote::Encerra()
{
    return std::exchange(dono, false) ? encerraLote()
                                      : ResultadoArquivo {0, QString(), TS_Files::BancoProjeto.databaseName()};
}

Lote::~Lote()
{
    if (dono)
        encerraLote();
}

ResultadoArquivo GravaCampo(const QSqlDatabase& banco, const QString& tabela, const QString& campo,
    const QVariant& valor, const QString& lance, const QVariant& subRegistro)
{
    const CamadaArquivos::Recusas recusas;
    ResultadoArquivo r = gravaCampo(banco, tabela, campo, valor, lance, subRegistro);
    // What the engine was refused beside the database (a journal's record naming another file) is named.
    r.Descricao = recusas.Explica(r.Arquivo, r.Descricao);
    if (banco.isOpen() && banco.connectionName() == TS_Files::BancoProjeto.connectionName()) {
        const QString chave = chaveDoCampo(tabela, campo, ModeloEscada.CodigoConcepcao, lance, subRegistro);
        if (r.Numero == 0) {
            TS_Files::CamposRecusados.remove(chave);
            if (emLote)
                noLote.insert(chave);
        } else {
            TS_Files::CamposRecusados.insert(chave);
            noLote.remove(chave);
            // After a failed statement the engine may have undone the transaction: what it holds is committed now or
            // refused, and the fields that follow are written one by one. The field's own failure is the one told.
            encerraLote();
        }
    }
    return r;
}

void ConfereGravacao(const ResultadoArquivo& r)
{
    if (TS_Files::CamposRecusados.isEmpty())
        TS_Files::RecusaAvisada = false;
    if (r.Numero == 0 || !TS_Files::BancoProjeto.isOpen() || TS_Files::RecusaAvisada)
        return;
    TS_Files::RecusaAvisada = true;
    Mensagens::Atual().Critica(QStringLiteral("ATENÇÃO!"),
        QStringLiteral("O banco de dados do projeto ") + TrechoDoCaminho(r.Arquivo)
            + QStringLiteral(" não guardou o valor digitado.") + QChar(13) + r.Descricao);
}

void GravaProjeto(const QString& tabela, const QString& campo, const QVariant& valor, const QString& lance,
    const QVariant& subRegistro)
{
    ConfereGravacao(GravaCampo(TS_Files::BancoProjeto, tabela, campo, valor, lance, subRegistro));
}

bool HaCamposRecusados(const QString& codigo)
{
    for (const QString& chave : TS_Files::CamposRecusados)
        if (chave.section(QChar(0), 2, 2) == codigo)
            return true;
    return false;
}

QVariant ValorGravado(const QString& tabela, const QString& campo, const QString& lance, const QVariant& subRegistro)
{
    const TS_Files::Tabela* t = TS_Files::ProcuraTabela(tabela);
    Linha linha;
    if (!TS_Files::BancoProjeto.isOpen() || !t || !TS_Files::ProcuraCampo(*t, campo)
        || localiza(*t, lance, subRegistro, QString(), linha).Numero != 0)
        return {};
    QSqlQuery q(TS_Files::BancoProjeto);
    if (!q.prepare(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + QString::fromLatin1(t->nome)
            + QStringLiteral(" WHERE ") + linha.onde))
        return {};
    for (const QVariant& v : linha.valores)
        q.addBindValue(v);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

void GravaSeMudou(const QString& tabela, const QString& campo, const QVariant& valor, const QString& lance,
    const QVariant& subRegistro, const QVariant& inicial)
{
    const QVariant gravado = ValorGravado(tabela, campo, lance, subRegistro);
    const QVariant antes = gravado.isNull() ? inicial : gravado;
    const bool texto = valor.typeId() == QMetaType::QString;
    const bool igual
        = !antes.isNull() && (texto ? antes.toString() == valor.toString() : antes.toDouble() == valor.toDouble());
    // A value the database refused is written again even when it reads as unchanged.
    if (igual
        && !TS_Files::CamposRecusados.contains(
            chaveDoCampo(tabela, campo, ModeloEscada.CodigoConcepcao, lance, subRegistro)))
        return;
    GravaProjeto(tabela, campo, valor, lance, subRegistro);
}

namespace {
// Whether a refusal is of a field the statements clear.
using Esquecido = std::function<bool(const QString& tabela, const QString& campo)>;

// The statements in one transaction; the refusals of what they cleared go with it.
ResultadoArquivo esquece(const QStringList& comandos, const Esquecido& esquecido)
{
    QSqlDatabase& banco = TS_Files::BancoProjeto;
    const QString arquivo = banco.databaseName();
    if (!banco.isOpen())
        return {0, QString(), arquivo};
    const CamadaArquivos::Recusas recusas;
    QSqlQuery q(banco);
    // Within a batch the statements are a savepoint of its transaction.
    const bool dentro = emLote;
    bool ok = dentro ? q.exec(QStringLiteral("SAVEPOINT esquece")) : banco.transaction();
    for (const QString& comando : comandos)
        ok = ok && q.exec(comando);
    ok = ok && (dentro ? q.exec(QStringLiteral("RELEASE esquece")) : banco.commit());
    if (ok) {
        for (QSet<QString>* campos : {&TS_Files::CamposRecusados, &noLote})
            for (auto i = campos->begin(); i != campos->end();)
                i = esquecido(i->section(QChar(0), 0, 0), i->section(QChar(0), 1, 1)) ? campos->erase(i) : std::next(i);
        return {0, QString(), arquivo};
    }
    ResultadoArquivo r = TS_Files::ErroSql(q.lastError().isValid() ? q.lastError() : banco.lastError(), arquivo);
    if (dentro) {
        QSqlQuery desfaz(banco);
        desfaz.exec(QStringLiteral("ROLLBACK TO esquece"));
        TS_Files::Desfeito();
        desfaz.exec(QStringLiteral("RELEASE esquece"));
        encerraLote();
    } else
        banco.rollback();
    r.Descricao = recusas.Explica(arquivo, r.Descricao);
    return r;
}

} // namespace

ResultadoArquivo EsqueceEtapas()
{
    QStringList tabelas;
    for (const TS_Files::Tabela& t : TS_Files::Esquema())
        tabelas << QString::fromLatin1(t.nome);
    return Esquece(tabelas, {});
}

ResultadoArquivo Esquece(const QStringList& tabelas, const QStringList& camposEST)
{
    QStringList comandos;
    // Children first, whatever the engine does with the relations.
    const std::vector<TS_Files::Tabela>& esquema = TS_Files::Esquema();
    for (auto t = esquema.rbegin(); t != esquema.rend(); ++t)
        if (tabelas.contains(QLatin1String(t->nome), Qt::CaseInsensitive))
            comandos << QStringLiteral("DELETE FROM ") + QString::fromLatin1(t->nome);
    QStringList nulos;
    for (const TS_Files::Campo& c : TS_Files::ProcuraTabela(QStringLiteral("tsEST"))->campos)
        if (camposEST.contains(QLatin1String(c.nome)))
            nulos << QString::fromLatin1(c.nome) + QStringLiteral(" = NULL");
    if (!nulos.isEmpty())
        comandos << QStringLiteral("UPDATE tsEST SET ") + nulos.join(QStringLiteral(", "));
    return esquece(comandos, [&](const QString& tabela, const QString& campo) {
        return tabelas.contains(tabela, Qt::CaseInsensitive)
            || (tabela.compare(QLatin1String("tsEST"), Qt::CaseInsensitive) == 0 && camposEST.contains(campo));
    });
}

QMap<QString, QString> NomesGravados(const QString& codigo)
{
    QMap<QString, QString> nomes;
    const char* const consultas[][2] = {
        {"tsRESREAMOMID", "SELECT tsLANCOD, tsREAMOMCOD, tsREAMOMID FROM tsREAMOM WHERE tsESTCOD = ?"},
        {"tsRESARMN", "SELECT tsLANCOD, tsARMCOD, tsARMN FROM tsARM WHERE tsESTCOD = ?"},
    };
    for (const auto& [caixa, consulta] : consultas) {
        QSqlQuery q(TS_Files::BancoProjeto);
        if (!TS_Files::BancoProjeto.isOpen() || !q.prepare(QString::fromLatin1(consulta)))
            continue;
        q.addBindValue(codigo);
        if (!q.exec())
            continue;
        while (q.next())
            if (!q.value(2).isNull())
                nomes.insert(
                    QString::fromLatin1(caixa) + q.value(0).toString() + q.value(1).toString(), q.value(2).toString());
    }
    return nomes;
}

namespace {
ResultadoArquivo gravaCampo(const QSqlDatabase& banco, const QString& tabela, const QString& campo,
    const QVariant& valor, const QString& lance, const QVariant& subRegistro)
{
    if (!banco.isValid())
        return falha(91, QStringLiteral("O banco de dados do projeto não está aberto."), QString());
    const QString arquivo = banco.databaseName();
    if (!banco.isOpen())
        return falha(91, QStringLiteral("O banco de dados do projeto não está aberto."), arquivo);
    // Table and field names come only from the schema: the engineer's text is always a bound value.
    const TS_Files::Tabela* t = TS_Files::ProcuraTabela(tabela);
    if (!t)
        return falha(3078, QStringLiteral("Tabela inexistente: ") + tabela, arquivo);
    const TS_Files::Campo* c = TS_Files::ProcuraCampo(*t, campo);
    if (!c)
        return falha(3265, QStringLiteral("Campo inexistente: ") + campo, arquivo);
    // The engine would store NaN as null and inf as a number: neither is a value.
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        const double v = valor.toDouble();
        if (!std::isfinite(v)
            || (c->tipo == TS_Files::Campo::Simples && std::fabs(v) > std::numeric_limits<float>::max()))
            return falha(3421,
                QStringLiteral("Valor inválido para o campo ") + campo + QStringLiteral(": ") + valor.toString(),
                arquivo);
    }

    Linha linha;
    if (const ResultadoArquivo r = localiza(*t, lance, subRegistro, arquivo, linha); r.Numero != 0)
        return r;
    const QStringList& chaves = linha.chaves;
    const QVariantList& valores = linha.valores;
    const QString& onde = linha.onde;
    const QString nome = QString::fromLatin1(t->nome);

    // The project database keeps its statements prepared; another database prepares each anew.
    const bool projeto = banco.connectionName() == TS_Files::BancoProjeto.connectionName();
    QSqlQuery q(banco);
    auto executa = [&](const QString& comando, const QVariantList& argumentos) {
        if (!(projeto ? TS_Files::Prepara(q, comando) : q.prepare(comando)))
            return false;
        for (const QVariant& a : argumentos)
            q.addBindValue(a);
        return q.exec();
    };
    bool ok = executa(QStringLiteral("SELECT COUNT(*) FROM ") + nome + QStringLiteral(" WHERE ") + onde, valores)
        && q.next();
    if (ok) {
        const bool existe = q.value(0).toInt() > 0;
        q.finish();
        const bool chave = campo == nome + QStringLiteral("COD");
        if (!existe) {
            QStringList colunas = chaves;
            QVariantList argumentos = valores;
            if (!chave) {
                colunas << campo;
                argumentos << valor;
            }
            ok = executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(nome, colunas.join(QStringLiteral(", ")),
                                 QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                argumentos);
        } else if (!chave) {
            QVariantList argumentos = {valor};
            argumentos += valores;
            ok = executa(QStringLiteral("UPDATE ") + nome + QStringLiteral(" SET ") + campo
                    + QStringLiteral(" = ? WHERE ") + onde,
                argumentos);
        }
    }
    const QSqlError erro = q.lastError();
    q.finish();
    if (ok)
        return {0, QString(), arquivo};
    return TS_Files::ErroSql(erro, arquivo);
}
} // namespace

} // namespace TS_OBJ
