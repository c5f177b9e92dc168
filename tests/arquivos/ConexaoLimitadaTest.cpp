#include "arquivos/ConexaoLimitada.h"

#include "arquivos/MotivosArquivo.h"
#include "comum/Bancos.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <string>

namespace {

// What the statement gives on the file through a connection bounded by the budget: its first value, else why not.
QString Le(const QString& arquivo, const char* sql, ConexaoLimitada::Orcamento& orcamento)
{
    const ConexaoLimitada::Conexao c("Limitada", arquivo, QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlQuery q(c.Banco());
    if (!ConexaoLimitada::Limita(c.Banco(), &orcamento))
        return QStringLiteral("sem limite");
    return q.exec(QString::fromLatin1(sql)) && q.next() ? q.value(0).toString() : MotivosArquivo::Motivo(q.lastError());
}

// The reading of a file is bounded by the work it takes, counted alike on every machine: the same file always gets the
// same answer, and one beyond the bound is refused as what it is, not as damaged. A statement whose every step takes
// long meets a time far beyond what the work bound takes.
TEST(ConexaoLimitada, MesmaRespostaAteOFimDoOrcamento)
{
    const QTemporaryDir pasta;
    const QString demais = MotivosArquivo::GrandeOuLento;
    const char* conta = "SELECT count(*) FROM t WHERE x > 0";
    struct Caso {
        const char* nome;
        int linhas; // of the table t in the file
        const char* sql;
        QString resposta;
        int leituras;
    };
    const Caso casos[] = {
        {"pouco trabalho", 1000, conta, QStringLiteral("1000"), 3},
        {"trabalho demais", 100000, conta, demais, 3},
        // Milliseconds a row, each row a few steps: minutes in all.
        {"cada passo lento", 1,
            "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 20000) "
            "SELECT sum(length(replace(hex(zeroblob(1000000 + x % 2)), '0', '00'))) FROM c",
            demais, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = pasta.filePath(QString::fromUtf8(c.nome));
        ASSERT_TRUE(Executa(arquivo,
            ("CREATE TABLE t (x); INSERT INTO t WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE "
             "i < "
                + std::to_string(c.linhas) + ") SELECT i FROM c")
                .c_str()));
        for (int i = 0; i < c.leituras; ++i) {
            ConexaoLimitada::Orcamento orcamento;
            QElapsedTimer tempo;
            tempo.start();
            EXPECT_EQ(Le(arquivo, c.sql, orcamento).toStdString(), c.resposta.toStdString());
            EXPECT_LT(tempo.elapsed(), 20000);
            EXPECT_EQ(orcamento.Esgotado(), c.resposta == demais);
        }
    }
}

} // namespace
