#pragma once
#include "arquivos/ResultadoArquivo.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <vector>

// The project database "new.dts": its tables, its creation and the one open copy.
namespace TS_Files {

struct Campo {
    const char* nome;
    enum Tipo { Logico, Inteiro, Simples, Texto } tipo;
    int tamanho; // texts: the most characters
    bool comprimentoZero; // texts: whether an empty text may be stored
};

struct Tabela {
    const char* nome;
    std::vector<Campo> campos; // in creation order
    std::vector<const char*> chave;
};

// The four tables in creation order: tsEST, tsLAN, tsREAMOM, tsARM.
const std::vector<Tabela>& Esquema();
const Tabela* ProcuraTabela(const QString& nome); // letter case ignored
const Campo* ProcuraCampo(const Tabela& tabela, const QString& nome); // exact
// The table's fields in creation order, then the extra ones named, as a statement lists them.
QString ListaDeCampos(const Tabela& tabela, const QStringList& extras = {});

// Creates an empty project database at the path, closed again. On any failure nothing is left there.
ResultadoArquivo CriaBancoProjeto(const QString& caminho);
// Opens the database at the path as BancoProjeto, relations enforced.
ResultadoArquivo AbreBancoProjeto(const QString& caminho);
// Closes BancoProjeto, if any.
void FechaBancoProjeto();
// Why BancoProjeto is not open, as a write to it is told: the creation or opening that failed last, with its reason.
QString SemBancoProjeto();
// A driver failure of a write as a result record: its own number, else its kind; the text in the engineer's words,
// the engine's own text after them.
ResultadoArquivo ErroSql(const QSqlError& erro, const QString& arquivo);

// The open project database; not valid until a New has opened one.
extern QSqlDatabase BancoProjeto;
// What BancoProjeto holds may differ from what it held at another moment only where this differs: it moves with every
// opening and closing, every row a statement changed and every transaction undone.
struct Versao {
    quint64 aberturas = 0;
    qint64 mudancas = 0;
    quint64 desfeitas = 0;
    bool operator==(const Versao&) const = default;
};
Versao VersaoDoBanco();
// A part of a transaction undone (ROLLBACK TO), which the engine does not count.
void Desfeito();
// Puts in the query the statement on BancoProjeto, prepared at its first use and kept for as long as the database
// stays open: the same few statements run for every field typed. False, the query holding the error, when it cannot be
// prepared; such a statement is not kept. Each use ends with finish(), so that no statement holds the database
// between two.
bool Prepara(QSqlQuery& consulta, const QString& comando);

// The fields a write could not store in BancoProjeto and no later write of the same field stored, each as
// its table, field, concept code, flight and sub-record; whether the engineer has been told. Both start
// afresh with every database opened or closed.
extern QSet<QString> CamposRecusados;
extern bool RecusaAvisada;

} // namespace TS_Files
