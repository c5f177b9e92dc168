#pragma once
#include "arquivos/ResultadoArquivo.h"
#include "model/TextoGuardado.h"

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// Rules derived from the concept code, and the state shared by the workflow.
namespace TS_OBJ {

// True when the complementary data give the plan lengths of the flights, false for step data.
extern bool DefineGeometria;

// The descriptions of the loads chosen in the loads database.
struct TCarregamentos {
    QString JDESC, KDESC, LDESC;
};
// The characters of a load's description that the project keeps: what the captions and the report show of it,
// before Save as after Open.
constexpr int TamanhoDescricao = TextoGuardado::Do("tsESTJDESC").tamanho;
extern TCarregamentos Carregamentos;

// The flights of a concept code (the results rows for adjacent flights); 0 for no concept.
qint16 NumeroLances(const QString& codigo);
// The flights whose data the complementary panel takes: adjacent flights have two, their landing aside.
qint16 LancesComDados(const QString& codigo);
qint16 NumeroValoresReaMom(const QString& codigo, qint16 linha);
qint16 NumeroIdsReaMom(const QString& codigo, qint16 linha);
qint16 NumeroPosicoesArmadura(const QString& codigo, qint16 linha);
// The name of the results window of the code ("ESTx20"); empty when the code has no scheme.
QString NomeFormResultados(const QString& codigo);

// Writes one field of the project database in the row of the current concept code (and of the
// flight and sub-record for the per-flight tables), adding the row when missing. A call naming the
// table's own key field only makes sure the row exists. Never raises; failures come in the record.
ResultadoArquivo GravaCampo(const QSqlDatabase& banco, const QString& tabela, const QString& campo,
    const QVariant& valor, const QString& lance, const QVariant& subRegistro);

// While one lives, the writes to the open project database go in one transaction, committed when it ends (the one
// begun first ends it). Each field's refusal is recorded as when written alone; a field written but not committed is
// refused with the engine's reason. After the first failed write the rest go one by one.
class Lote {
    Q_DISABLE_COPY_MOVE(Lote)
public:
    Lote();
    // Ends it now: the commit's failure, its fields refused, for the caller to say (ConfereGravacao); nothing failed
    // when it began within another, or was ended already.
    [[nodiscard]] ResultadoArquivo Encerra();
    // Ends it, when the caller did not; what failed stays refused, unsaid.
    ~Lote();

private:
    bool dono;
};

// What every writer does with GravaCampo's result: the first field the open project database refuses is
// reported with the engine's reason, once, until every refused field has been stored again. A write made
// while no project database is open reports nothing.
void ConfereGravacao(const ResultadoArquivo& resultado);
// One field of the open project database written and its refusal reported.
void GravaProjeto(const QString& tabela, const QString& campo, const QVariant& valor,
    const QString& lance = QStringLiteral("0"), const QVariant& subRegistro = QStringLiteral("0"));
// Whether the open project database lacks a value of the concept code that it refused.
bool HaCamposRecusados(const QString& codigo);

// The value of one field in the open project database, in the row of the current concept code (and of the
// flight and sub-record); null when the row or the value is missing.
QVariant ValorGravado(const QString& tabela, const QString& campo, const QString& lance = QStringLiteral("0"),
    const QVariant& subRegistro = QStringLiteral("0"));
// GravaProjeto for a value checked again without being changed: nothing is written when it is the value
// stored or, none being stored, the one its box showed before the engineer touched it (`inicial`). Texts
// compare as texts, other values as numbers.
void GravaSeMudou(const QString& tabela, const QString& campo, const QVariant& valor, const QString& lance,
    const QVariant& subRegistro, const QVariant& inicial);

// A concept applied: the open project database forgets all that the step windows stored (geometry, loads, the
// results' names and numbers), as their windows do; the title block, which outlives a concept, its window stores
// again. Nothing to forget while no project database is open.
ResultadoArquivo EsqueceEtapas();
// The open project database forgets, in one transaction, the rows of the tables named and the fields of table tsEST
// named, with the refusals of those fields alone. Nothing to forget while no project database is open.
ResultadoArquivo Esquece(const QStringList& tabelas, const QStringList& camposEST);

// The support names and position numbers of the concept code stored in the open project database, by the
// name of the results window's box they were typed in ("tsRESREAMOMID12", "tsRESARMN23").
QMap<QString, QString> NomesGravados(const QString& codigo);

} // namespace TS_OBJ
