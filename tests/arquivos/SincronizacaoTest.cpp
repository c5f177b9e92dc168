#include "comum/Arquivos.h"
#include "comum/ChamadaRecusada.h"
#include "model/ArquivoConhecido.h"
#include "model/ArquivoProjeto.h"
#include "model/Gravacao.h"
#include "model/MotivosArquivo.h"
#include "outputs/TabelaRelatorio.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

// With no test's hook in the way, every writer (a rewritten file, the report table, the project) has the system sync
// the copy's bytes before the copy takes the file's place, and the folder after: a disk that fails the first keeps the
// file as it was and says why; one that fails the second is said, the new file in place.
TEST(Sincronizacao, OSistemaSincronizaOsBytesEAPasta)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
    const QString tabela = pasta.filePath(QStringLiteral("RPT020.dbf"));
    const QString dito = pasta.filePath(QStringLiteral("dito"));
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
    struct Escritor {
        const char* nome;
        QString caminho;
        std::function<void()> prepara;
        std::function<QString()> grava;
        // What a refused sync of the bytes is said as: the engine syncs a project's bytes itself, first.
        QString semBytes = MotivosArquivo::Motivo(EIO);
    };
    const Escritor escritores[] = {
        {"um arquivo regravado", arquivo, [&] { GravaBytes(arquivo, "antes"); },
            [&] { return Gravacao::Grava(arquivo, "depois"); }},
        {"a tabela do relatório", tabela,
            [&] {
                QFile::remove(tabela);
                TabelaRelatorio::Cria(tabela, {{QStringLiteral("ASID1"), 10}});
            },
            [&] { return TabelaRelatorio::Grava(tabela, linha).Descricao; }},
        {"o projeto", projeto, [&] { QFile::remove(projeto); },
            [&] {
                ArquivoConhecido::Conhecido novo; // no file at the name
                return ArquivoProjeto::SalvaProjeto(banco, QStringLiteral("020"), true, {}, projeto, novo).Descricao;
            },
            QStringLiteral("Erro de leitura ou gravação no disco. (disk I/O error)")},
    };
    struct Caso {
        const char* falha;
        long chamada;
        bool novoNoLugar;
        QString dito; // of a refused sync of the folder; one of the bytes is said as the writer says it
    };
    const Caso casos[] = {
        {"nos bytes", SYS_fdatasync, false, {}},
        {"na pasta", SYS_fsync, true,
            QStringLiteral(
                "O arquivo novo já está no lugar do anterior, mas o sistema não confirmou a gravação da pasta "
                "%1 no disco: se o computador desligar antes disso, o arquivo anterior pode voltar. Tente "
                "de novo; se o erro continuar, verifique o disco. ")
                    .arg(pasta.path())
                + MotivosArquivo::Motivo(EIO)},
    };
    for (const Escritor& e : escritores)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(e.nome) + ", falha " + c.falha);
            e.prepara();
            const QByteArray antes = LeBytes(e.caminho);
            ASSERT_TRUE(ComChamadaRecusada(c.chamada, EIO, [&] {
                QFile f(dito);
                return f.open(QIODevice::WriteOnly) && f.write(e.grava().toUtf8()) >= 0;
            })) << "o sistema não aceita um filtro de chamadas";
            EXPECT_EQ(LeBytes(dito).toStdString(), (c.novoNoLugar ? c.dito : e.semBytes).toStdString());
            EXPECT_EQ(LeBytes(e.caminho) != antes, c.novoNoLugar);
            EXPECT_EQ(QDir(pasta.path()).entryList({QStringLiteral("*.salvando-Tessarindo-*")}), QStringList());
        }
}

} // namespace
