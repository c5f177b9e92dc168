#include "comum/Sincronizacao.h"

#include "arquivos/ArquivoConhecido.h"
#include "model/ArquivoProjeto.h"
#include "outputs/TabelaRelatorio.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// The report table and the project, each written by its own writer, are synced as every rewritten file is.
TEST(Sincronizacao, TabelaEProjetoSincronizamOsBytesEAPasta)
{
    const QTemporaryDir pasta;
    const QString tabela = pasta.filePath(QStringLiteral("RPT020.dbf"));
    const TabelaRelatorio::Linha linha {{QStringLiteral("ASID1"), QStringLiteral("novo")}};
    // A saved project, open as the program's working database.
    const QString projeto = pasta.filePath(QStringLiteral("obra.dts"));
    const QString trabalho = pasta.filePath(QStringLiteral("trabalho"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(DIRETORIO_TESTES "/shell/dados/apoio_de_7.dts"), trabalho));
    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Trabalho"));
    banco.setDatabaseName(trabalho);
    ASSERT_TRUE(banco.open());
    // As the program's working database has it: without what Save adds.
    for (const char* sql : {"ALTER TABLE tsARM DROP COLUMN tsARMFI", "DROP TABLE tsSOMA"})
        ASSERT_EQ(banco.exec(QString::fromLatin1(sql)).lastError().type(), QSqlError::NoError) << sql;
    ConfereSincronizacao(pasta.path(),
        {
            {"a tabela do relatório", tabela,
                [&] {
                    QFile::remove(tabela);
                    TabelaRelatorio::Cria(tabela, {{QStringLiteral("ASID1"), 10}});
                },
                [&] { return TabelaRelatorio::Grava(tabela, linha).Descricao; }},
            {"o projeto", projeto, [&] { QFile::remove(projeto); },
                [&] {
                    ArquivoConhecido::Conhecido novo; // no file at the name
                    return ArquivoProjeto::SalvaProjeto(banco, QStringLiteral("020"), true, {}, projeto, novo)
                        .Descricao;
                },
                QStringLiteral("Erro de leitura ou gravação no disco. (disk I/O error)")},
        });
}

} // namespace
