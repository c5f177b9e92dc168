#include "model/SomaProjeto.h"

#include "model/TS_Files.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The project's tables in memory, untyped, so each value keeps the kind it is inserted with.
class SomaEmMemoria : public testing::Test {
protected:
    void SetUp() override
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("SomaEmMemoria"));
        b.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(b.open());
        for (const TS_Files::Tabela& t : TS_Files::Esquema()) {
            const QStringList extras
                = qstrcmp(t.nome, "tsARM") == 0 ? QStringList {QStringLiteral("tsARMFI")} : QStringList();
            Executa(QStringLiteral("CREATE TABLE %1 (%2)")
                        .arg(QString::fromLatin1(t.nome), TS_Files::ListaDeCampos(t, extras)));
        }
    }
    void TearDown() override
    {
        QSqlDatabase::database(QStringLiteral("SomaEmMemoria"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("SomaEmMemoria"));
    }
    static QSqlDatabase Banco() { return QSqlDatabase::database(QStringLiteral("SomaEmMemoria"), false); }
    static void Executa(const QString& sql)
    {
        QSqlQuery q(Banco());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // A flight with its riser, two support names and a bar position; the three descriptions as given.
    static QByteArray SomaDe(const char* descricoes)
    {
        Executa(QStringLiteral("DELETE FROM tsEST"));
        Executa(QStringLiteral("INSERT INTO tsEST (tsESTCOD, tsESTLVT, tsESTNDP, tsESTJDESC, tsESTKDESC, tsESTLDESC) "
                               "VALUES ('020', 1.6, 1, %1)")
                    .arg(QString::fromUtf8(descricoes)));
        return SomaProjeto::Soma(Banco(), true);
    }
};

// The digest of a known content is a known value: the way a file is summed is part of every file saved.
TEST_F(SomaEmMemoria, ConteudoConhecidoTemSomaConhecida)
{
    Executa(QStringLiteral("INSERT INTO tsLAN (tsESTCOD, tsLANCOD, tsLANE) VALUES ('020', 1, 17.5)"));
    Executa(QStringLiteral("INSERT INTO tsREAMOM VALUES ('020', 1, 2, 'VB'), ('020', 1, 1, 'VA')"));
    Executa(QStringLiteral("INSERT INTO tsARM VALUES ('020', 1, 1, '7', 9, 12.5, '10.0')"));
    EXPECT_EQ(SomaDe("'Piso cerâmico', '', NULL").toStdString(),
        "4d885db687809ef08c3c27453c6514849bcbbb212c957b418a20fdf3f669e64b");
    // Without the gauges' column the same rows sum otherwise.
    EXPECT_NE(SomaProjeto::Soma(Banco(), false), SomaDe("'Piso cerâmico', '', NULL"));
}

// Contents that differ only by where a character or a kind falls sum differently.
TEST_F(SomaEmMemoria, ConteudosVizinhosSomamDiferente)
{
    struct Caso {
        const char* nome;
        const char* um;
        const char* outro;
    };
    const Caso casos[] = {
        {"letra passada ao campo seguinte", "'xS', 'y', NULL", "'x', 'Sy', NULL"},
        {"texto vazio e nulo", "'', NULL, NULL", "NULL, '', NULL"},
        {"número e texto", "1, NULL, NULL", "'1', NULL, NULL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray um = SomaDe(c.um);
        EXPECT_EQ(um.size(), 64);
        EXPECT_NE(um, SomaDe(c.outro));
    }
}

} // namespace
