#include "comum/ChamadaRecusada.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Tmpfs.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/TextoGuardado.h"
#include "model/UltimoCalculo.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <sqlite3.h>
#include <vector>

namespace {

QString caminho()
{
    return QDir(DiretorioPrograma()).filePath(QStringLiteral("new.dts"));
}

// A fresh project database, open, with the concept code "020".
class BancoProjeto : public testing::Test {
protected:
    void SetUp() override
    {
        ModeloEscada.CodigoConcepcao = QStringLiteral("020");
        ASSERT_EQ(TS_Files::CriaBancoProjeto(caminho()).Numero, 0);
        ASSERT_EQ(TS_Files::AbreBancoProjeto(caminho()).Numero, 0);
    }
    void TearDown() override { TS_Files::FechaBancoProjeto(); }

    QStringList coluna(const QString& sql, int i = 0)
    {
        QStringList r;
        QSqlQuery q(TS_Files::BancoProjeto);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next())
            r << q.value(i).toString();
        return r;
    }
    bool executa(const QString& sql)
    {
        QSqlQuery q(TS_Files::BancoProjeto);
        return q.exec(sql);
    }
    ResultadoArquivo grava(const QString& tabela, const QString& campo, const QVariant& valor,
        const QString& lance = "0", const QVariant& sub = "0")
    {
        return TS_OBJ::GravaCampo(TS_Files::BancoProjeto, tabela, campo, valor, lance, sub);
    }
};

TEST_F(BancoProjeto, TabelasCamposChavesERelacoes)
{
    EXPECT_EQ(coluna("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
        (QStringList {"tsEST", "tsLAN", "tsREAMOM", "tsARM"}));
    const QStringList est = coluna("PRAGMA table_info(tsEST)", 1);
    ASSERT_EQ(est.size(), 42);
    EXPECT_EQ(est.mid(0, 18),
        (QStringList {"tsESTCOD", "tsESTGeoDataDef", "tsESTLVT", "tsESTLX", "tsESTH", "tsESTE", "tsESTNDP", "tsESTSL",
            "tsESTJ", "tsESTK", "tsESTL", "tsESTJDESC", "tsESTKDESC", "tsESTLDESC", "tsESTIC", "tsESTJC", "tsESTKC",
            "tsESTLC"}));
    EXPECT_EQ(est[18], QStringLiteral("tsESTESPMULT"));
    EXPECT_EQ(est[36], QStringLiteral("tsESTCOBMIN"));
    EXPECT_EQ(est.mid(37), (QStringList {"tsESTPROJ", "tsESTCLI", "tsESTEND", "tsESTRESP", "tsESTOBS"}));
    EXPECT_EQ(coluna("PRAGMA table_info(tsEST)", 2).mid(0, 7),
        (QStringList {"TEXT(255)", "BOOLEAN", "REAL", "REAL", "REAL", "REAL", "SMALLINT"}));
    EXPECT_EQ(coluna("PRAGMA table_info(tsARM)", 1),
        (QStringList {"tsESTCOD", "tsLANCOD", "tsARMCOD", "tsARMN", "tsARMNB", "tsARMESP"}));
    EXPECT_EQ(coluna("PRAGMA table_info(tsREAMOM)", 5), (QStringList {"1", "2", "3", "0"})); // key order
    EXPECT_EQ(coluna("PRAGMA table_info(tsLAN)", 1),
        (QStringList {"tsESTCOD", "tsLANCOD", "tsLANLY", "tsLANE", "tsLANS", "tsLANN"}));
    for (const char* t : {"tsEST", "tsLAN", "tsREAMOM", "tsARM"})
        EXPECT_TRUE(coluna(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(t))
                        .value(0)
                        .contains(QStringLiteral("CONSTRAINT %1x PRIMARY KEY").arg(t)))
            << t;
    struct Relacao {
        const char* tabela;
        const char* nome;
        QStringList campos;
        const char* pai;
    };
    for (const Relacao& r : {Relacao {"tsLAN", "ESTxLAN", {"tsESTCOD"}, "tsEST"},
             Relacao {"tsREAMOM", "LANxREAMOM", {"tsESTCOD", "tsLANCOD"}, "tsLAN"},
             Relacao {"tsARM", "LANxARM", {"tsESTCOD", "tsLANCOD"}, "tsLAN"}}) {
        const QString lista = QStringLiteral("PRAGMA foreign_key_list(%1)").arg(r.tabela);
        EXPECT_EQ(coluna(lista, 2), QStringList(r.campos.size(), r.pai)) << r.nome;
        EXPECT_EQ(coluna(lista, 3), r.campos) << r.nome;
        EXPECT_EQ(coluna(lista, 4), r.campos) << r.nome;
        EXPECT_EQ(coluna(lista, 5), QStringList(r.campos.size(), "CASCADE")) << r.nome;
        EXPECT_EQ(coluna(lista, 6), QStringList(r.campos.size(), "CASCADE")) << r.nome;
        EXPECT_TRUE(coluna(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(r.tabela))
                        .value(0)
                        .contains(QStringLiteral("CONSTRAINT %1 FOREIGN KEY").arg(r.nome)));
    }
}

TEST_F(BancoProjeto, RegrasDoEsquema)
{
    EXPECT_FALSE(executa("INSERT INTO tsEST (tsESTCOD) VALUES ('')")); // empty code
    EXPECT_FALSE(executa("INSERT INTO tsEST (tsESTCOD) VALUES (NULL)"));
    EXPECT_FALSE(executa("INSERT INTO tsLAN (tsESTCOD, tsLANCOD) VALUES ('020', 1)")); // orphan
    EXPECT_TRUE(executa("INSERT INTO tsEST (tsESTCOD, tsESTJDESC, tsESTOBS) VALUES ('020', '', '')"));
    EXPECT_FALSE(executa("UPDATE tsEST SET tsESTJDESC = '123456789012345678901'")); // 21 characters
    EXPECT_TRUE(executa("INSERT INTO tsLAN (tsESTCOD, tsLANCOD) VALUES ('020', 1)"));
    EXPECT_FALSE(executa("INSERT INTO tsARM (tsESTCOD, tsLANCOD, tsARMCOD) VALUES ('020', 2, 1)")); // orphan
    EXPECT_TRUE(executa("INSERT INTO tsARM (tsESTCOD, tsLANCOD, tsARMCOD, tsARMN) VALUES ('020', 1, 1, '')"));
    EXPECT_TRUE(executa("INSERT INTO tsREAMOM (tsESTCOD, tsLANCOD, tsREAMOMCOD, tsREAMOMID) VALUES ('020', 1, 1, '')"));
    EXPECT_FALSE(executa("UPDATE tsARM SET tsARMNB = 'muitas'"));
    EXPECT_FALSE(executa("UPDATE tsARM SET tsARMESP = 'x'"));
    // Deleting a concept takes its rows with it.
    EXPECT_TRUE(executa("DELETE FROM tsEST"));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM tsARM"), QStringList {"0"});
}

// Each text the engineer types or chooses is declared as long as the rule of stored texts takes it, and the
// database refuses one character more.
TEST_F(BancoProjeto, TextosTemOTamanhoDaRegra)
{
    ASSERT_TRUE(executa("INSERT INTO tsEST (tsESTCOD) VALUES ('020')"));
    ASSERT_TRUE(executa("INSERT INTO tsLAN (tsESTCOD, tsLANCOD) VALUES ('020', 1)"));
    ASSERT_TRUE(executa("INSERT INTO tsREAMOM (tsESTCOD, tsLANCOD, tsREAMOMCOD) VALUES ('020', 1, 1)"));
    ASSERT_TRUE(executa("INSERT INTO tsARM (tsESTCOD, tsLANCOD, tsARMCOD) VALUES ('020', 1, 1)"));
    QStringList campos;
    for (const TextoGuardado::Campo& c : TextoGuardado::Campos) {
        const QString tabela = QString::fromLatin1(c.tabela), nome = QString::fromLatin1(c.nome);
        const QStringList declarados = coluna(QStringLiteral("PRAGMA table_info(%1)").arg(tabela), 1);
        // The gauge is kept by Save in a column of its own.
        if (!declarados.contains(nome))
            continue;
        SCOPED_TRACE(c.nome);
        campos << nome;
        EXPECT_EQ(coluna(QStringLiteral("PRAGMA table_info(%1)").arg(tabela), 2).value(declarados.indexOf(nome)),
            QStringLiteral("TEXT(%1)").arg(c.tamanho));
        const QString grava = QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(tabela, nome);
        EXPECT_TRUE(executa(grava.arg(QString(c.tamanho, u'x'))));
        EXPECT_FALSE(executa(grava.arg(QString(c.tamanho + 1, u'x'))));
    }
    EXPECT_EQ(campos.size(), qsizetype(std::size(TextoGuardado::Campos)) - 1);
}

TEST_F(BancoProjeto, GravaCampoAcrescentaOuEdita)
{
    EXPECT_EQ(grava("tsEST", "tsESTLVT", 2.8f).Numero, 0);
    EXPECT_EQ(coluna("SELECT tsESTCOD, tsESTLVT, tsESTLX IS NULL FROM tsEST", 0), QStringList {"020"});
    EXPECT_EQ(coluna("SELECT tsESTLX IS NULL, tsESTH IS NULL FROM tsEST", 0), QStringList {"1"});
    EXPECT_FLOAT_EQ(coluna("SELECT tsESTLVT FROM tsEST").value(0).toFloat(), 2.8f);
    EXPECT_EQ(grava("tsEST", "tsESTLVT", 3.1).Numero, 0);
    EXPECT_EQ(coluna("SELECT tsESTLVT FROM tsEST"), QStringList {"3.1"});
    // The key field only makes sure the row is there.
    EXPECT_EQ(grava("tsEST", "tsESTCOD", "999").Numero, 0);
    EXPECT_EQ(coluna("SELECT tsESTCOD, tsESTLVT FROM tsEST"), QStringList {"020"});
    EXPECT_EQ(grava("TSest", "tsESTCOD", "020").Numero, 0); // any letter case for the table
    EXPECT_EQ(grava("tsLAN", "tsLANCOD", 0, "3").Numero, 0);
    EXPECT_EQ(coluna("SELECT tsLANCOD, tsLANLY IS NULL FROM tsLAN"), QStringList {"3"});
    EXPECT_EQ(grava("tsARM", "tsARMNB", 12.0, "3", "2").Numero, 0);
    EXPECT_EQ(grava("tsARM", "tsARMESP", 12.5, "3", QStringLiteral("2")).Numero, 0);
    EXPECT_EQ(coluna("SELECT tsLANCOD || '/' || tsARMCOD || '/' || tsARMNB || '/' || tsARMESP FROM tsARM"),
        QStringList {"3/2/12/12.5"});
    // Another concept: its own rows, the old ones untouched.
    ModeloEscada.CodigoConcepcao = QStringLiteral("120");
    EXPECT_EQ(grava("tsEST", "tsESTLVT", 1.5).Numero, 0);
    EXPECT_EQ(coluna("SELECT tsESTCOD || '=' || tsESTLVT FROM tsEST ORDER BY tsESTCOD"),
        (QStringList {"020=3.1", "120=1.5"}));
}

TEST_F(BancoProjeto, TextosDoEngenheiroSaoGravadosComoDigitados)
{
    const QString texto = QStringLiteral("d'Ávila [x]; DROP TABLE tsEST; --\"");
    EXPECT_EQ(grava("tsEST", "tsESTPROJ", texto).Numero, 0);
    EXPECT_EQ(coluna("SELECT tsESTPROJ FROM tsEST"), QStringList {texto});
    EXPECT_EQ(grava("tsEST", "tsESTCLI", QString("")).Numero, 0);
    EXPECT_EQ(coluna("SELECT tsESTCLI FROM tsEST"), QStringList {""});
}

TEST_F(BancoProjeto, FalhasNaoGravamNada)
{
    struct Caso {
        const char* nome;
        QString tabela, campo;
        QVariant valor;
        QString lance;
        QVariant sub;
    };
    const Caso casos[] = {
        {"tabela desconhecida", "tsXYZ", "tsESTLVT", 1.0, "0", "0"},
        {"tabela com colchete", "tsEST] --", "tsESTLVT", 1.0, "0", "0"},
        {"campo desconhecido", "tsEST", "tsESTNADA", 1.0, "0", "0"},
        {"campo com outra grafia", "tsEST", "TSESTLVT", 1.0, "0", "0"},
        {"lance que não é número", "tsLAN", "tsLANLY", 1.0, "1 OR 1=1", "0"},
        {"sub-registro que não é número", "tsARM", "tsARMN", "1", "1", "x"},
        {"valor que o campo não aceita", "tsEST", "tsESTLVT", "abc", "0", "0"},
        {"linha sem a linha do lance", "tsARM", "tsARMN", "1", "1", "1"},
        {"lance sem a linha da concepção", "tsLAN", "tsLANLY", 2.0, "1", "0"},
        {"NaN", "tsEST", "tsESTLVT", std::nan(""), "0", "0"},
        {"infinito em Single", "tsEST", "tsESTJ", std::numeric_limits<float>::infinity(), "0", "0"},
        {"além de um Single", "tsEST", "tsESTJ", 1e300, "0", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoArquivo r
            = TS_OBJ::GravaCampo(TS_Files::BancoProjeto, c.tabela, c.campo, c.valor, c.lance, c.sub);
        EXPECT_NE(r.Numero, 0);
        EXPECT_FALSE(r.Descricao.isEmpty());
        EXPECT_EQ(r.Arquivo, caminho());
        for (const char* t : {"tsEST", "tsLAN", "tsREAMOM", "tsARM"})
            EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)), QStringList {"0"}) << t;
    }
}

// A failure of the working database reads in the words Open gives a file for the same failure, the engine's
// own text after them: another program holding it, or no database at all.
TEST_F(BancoProjeto, FalhaDoBancoDizOQueAbrirDiria)
{
    // Refused at once, not after the wait for another program.
    ASSERT_TRUE(executa("PRAGMA busy_timeout = 0"));
    sqlite3* outro = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(caminho()).constData(), &outro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(outro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const QString emUso = grava("tsEST", "tsESTLVT", 1.0).Descricao;
    sqlite3_close(outro);
    EXPECT_TRUE(emUso.startsWith(
        QStringLiteral("O arquivo está sendo alterado por outro programa: feche-o e tente de novo. (")))
        << emUso.toStdString();

    QFile f(caminho());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(QByteArray(4096, 'x')) == 4096);
    f.close();
    const QString texto = grava("tsEST", "tsESTLVT", 2.0).Descricao;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("O arquivo não é um banco de dados. ("))) << texto.toStdString();
}

// A write the engine refuses for a reason outside the table of failures says that the engine refused it, with its
// code and its own text, not that the file is damaged; the table's failures keep their words.
TEST_F(BancoProjeto, GravacaoRecusadaForaDoQuadroDizOQueOBancoRecusou)
{
    struct Caso {
        const char* nome;
        QSqlError erro;
        const char* texto;
    };
    const Caso casos[] = {
        {"esquema mudado", QSqlError({}, "database schema has changed", QSqlError::StatementError, "17"),
            "O banco de dados recusou a gravação, com o erro 17 do SQLite. (database schema has changed)"},
        {"gravação desfeita", QSqlError({}, "abort due to ROLLBACK", QSqlError::StatementError, "516"),
            "O banco de dados recusou a gravação, com o erro 516 do SQLite. (abort due to ROLLBACK)"},
        {"erro do driver sem código", QSqlError("Unable to fetch row", {}, QSqlError::StatementError),
            "O banco de dados recusou a gravação. (Unable to fetch row)"},
        {"texto do banco com caractere de controle",
            QSqlError({}, "no such table: a\nb", QSqlError::StatementError, "1"),
            "O banco de dados recusou a gravação, com o erro 1 do SQLite. (no such table: a<U+000A>b)"},
        {"disco cheio, do quadro", QSqlError({}, "database or disk is full", QSqlError::StatementError, "13"),
            "O disco está cheio. (database or disk is full)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TS_Files::ErroSql(c.erro, caminho()).Descricao.toStdString(), c.texto);
    }
    // A trigger another program left in the working database calls a function the engine lacks.
    ASSERT_EQ(grava("tsEST", "tsESTLVT", 1.0).Numero, 0);
    ASSERT_TRUE(executa("CREATE TRIGGER alheio BEFORE UPDATE ON tsEST BEGIN SELECT nenhuma(); END"));
    EXPECT_EQ(grava("tsEST", "tsESTLVT", 2.0).Descricao.toStdString(),
        "O banco de dados recusou a gravação, com o erro 1 do SQLite. (no such function: nenhuma)");
}

// A batch is one transaction: a commit the engine refuses (another program holding the database) leaves none of it
// stored, each of its fields refused and said once; a field refused within the batch is refused alone, what the batch
// held before it is committed, and the fields after it are written one by one.
TEST_F(BancoProjeto, LoteConfirmaTudoOuRecusaCadaCampo)
{
    ASSERT_TRUE(executa("PRAGMA busy_timeout = 50"));
    sqlite3* outro = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(caminho()).constData(), &outro, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* leitura = nullptr;
    ASSERT_EQ(sqlite3_exec(outro, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_prepare_v2(outro, "SELECT COUNT(*) FROM tsEST", -1, &leitura, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(leitura), SQLITE_ROW);
    const qsizetype ditas = Criticas().size();
    {
        TS_OBJ::Lote lote;
        TS_OBJ::GravaProjeto("tsEST", "tsESTLVT", 3.5);
        TS_OBJ::GravaProjeto("tsEST", "tsESTLX", 2.0);
        EXPECT_FALSE(TS_OBJ::HaCamposRecusados("020"));
        // Its failure is the caller's to say.
        const ResultadoArquivo r = lote.Encerra();
        EXPECT_NE(r.Numero, 0);
        EXPECT_EQ(r.Arquivo, caminho());
        EXPECT_EQ(Criticas().size(), ditas);
        TS_OBJ::ConfereGravacao(r);
    }
    sqlite3_finalize(leitura);
    sqlite3_close(outro);
    ASSERT_EQ(Criticas().size(), ditas + 1);
    EXPECT_TRUE(Criticas().last().contains(QStringLiteral("não guardou o valor digitado")))
        << Criticas().last().toStdString();
    EXPECT_TRUE(TS_Files::CamposRecusados.contains(QStringList {"tsest", "tsESTLVT", "020", "0", "0"}.join(QChar(0))));
    EXPECT_TRUE(TS_Files::CamposRecusados.contains(QStringList {"tsest", "tsESTLX", "020", "0", "0"}.join(QChar(0))));
    EXPECT_EQ(coluna("SELECT COUNT(*) FROM tsEST"), QStringList {"0"});

    // Stored again alone, a field is no longer refused; the other stays refused.
    TS_OBJ::GravaProjeto("tsEST", "tsESTLVT", 3.5);
    EXPECT_EQ(TS_Files::CamposRecusados.size(), 1);

    // Within a batch: the field before the refused one is committed, the refused one alone is refused, the next
    // one stored.
    {
        TS_OBJ::Lote lote;
        TS_OBJ::GravaProjeto("tsEST", "tsESTLX", 2.0);
        TS_OBJ::GravaProjeto("tsEST", "tsESTH", std::numeric_limits<double>::quiet_NaN());
        TS_OBJ::GravaProjeto("tsEST", "tsESTSL", 1.0);
        EXPECT_EQ(lote.Encerra().Numero, 0);
    }
    const QString linha = QStringLiteral("SELECT tsESTLVT, tsESTLX, IFNULL(tsESTH, '-'), tsESTSL FROM tsEST");
    EXPECT_EQ(coluna(linha, 0) + coluna(linha, 1) + coluna(linha, 2) + coluna(linha, 3),
        (QStringList {"3.5", "2", "-", "1"}));
    EXPECT_EQ(TS_Files::CamposRecusados.size(), 1);
    EXPECT_TRUE(TS_Files::CamposRecusados.contains(QStringList {"tsest", "tsESTH", "020", "0", "0"}.join(QChar(0))));
}

// The disk fills in the middle of a batch, with no room left at all or with room for what the batch wrote before: a
// field is refused exactly when the database does not hold it, and the refusal said once; the fields the batch
// The inputs the last calculation is judged by follow what the project database holds, however it changed: a value
// written, a transaction undone after the inputs were read inside it, another database opened.
TEST_F(BancoProjeto, EntradasSeguemOBancoDesfeitoOuReaberto)
{
    const QByteArray vazio = UltimoCalculo::Entradas();
    ASSERT_EQ(grava("tsEST", "tsESTLVT", 2.0).Numero, 0);
    const QByteArray gravado = UltimoCalculo::Entradas();
    EXPECT_NE(gravado, vazio);
    ASSERT_TRUE(TS_Files::BancoProjeto.transaction());
    ASSERT_TRUE(executa(QStringLiteral("UPDATE tsEST SET tsESTLVT = 3")));
    EXPECT_NE(UltimoCalculo::Entradas(), gravado);
    ASSERT_TRUE(TS_Files::BancoProjeto.rollback());
    EXPECT_EQ(UltimoCalculo::Entradas(), gravado);
    TS_Files::FechaBancoProjeto();
    ASSERT_EQ(TS_Files::CriaBancoProjeto(caminho()).Numero, 0);
    ASSERT_EQ(TS_Files::AbreBancoProjeto(caminho()).Numero, 0);
    ASSERT_EQ(grava("tsEST", "tsESTLVT", 3.0).Numero, 0);
    const QByteArray outro = UltimoCalculo::Entradas();
    EXPECT_NE(outro, gravado);
    TS_Files::FechaBancoProjeto();
    ASSERT_EQ(TS_Files::CriaBancoProjeto(caminho()).Numero, 0);
    ASSERT_EQ(TS_Files::AbreBancoProjeto(caminho()).Numero, 0);
    ASSERT_EQ(grava("tsEST", "tsESTLVT", 2.0).Numero, 0);
    EXPECT_EQ(UltimoCalculo::Entradas(), gravado);
}

// committed before are not refused.
TEST(LoteNoDiscoCheio, RecusaSoOsCamposPerdidos)
{
    struct Campo {
        const char* tabela;
        const char* campo;
        QVariant valor;
        QString lance = QStringLiteral("0");
        QVariant sub = QStringLiteral("0");
    };
    std::vector<Campo> campos
        = {{"tsEST", "tsESTLVT", 3.5}, {"tsEST", "tsESTLX", 1.2}, {"tsEST", "tsESTPROJ", QString(55, u'a')}};
    for (int lance = 1; lance <= 4; ++lance)
        for (int sub = 1; sub <= 3; ++sub)
            campos.push_back({"tsARM", "tsARMN", QString(3, QChar(u'0' + sub)), QString::number(lance), sub});
    struct Caso {
        off_t livres; // once the disk is filled
        QStringList guardados;
    };
    const Caso casos[] = {{0, {}}, {8192, {"tsESTLVT", "tsESTLX", "tsESTPROJ"}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.livres);
        const QTemporaryDir pasta;
        const Tmpfs disco(pasta.filePath(QStringLiteral("disco")), "256k");
        if (!disco.Montado())
            GTEST_SKIP() << disco.Erro().toStdString();
        const QString banco = pasta.filePath(QStringLiteral("disco/new.dts"));
        ModeloEscada.CodigoConcepcao = QStringLiteral("020");
        ASSERT_EQ(TS_Files::CriaBancoProjeto(banco).Numero, 0);
        ASSERT_EQ(TS_Files::AbreBancoProjeto(banco).Numero, 0);
        const qsizetype ditas = Criticas().size();
        {
            TS_OBJ::Lote lote;
            for (size_t i = 0; i < campos.size(); ++i) {
                if (i == 3)
                    disco.Enche(caso.livres);
                const Campo& c = campos[i];
                TS_OBJ::GravaProjeto(c.tabela, c.campo, c.valor, c.lance, c.sub);
            }
            TS_OBJ::ConfereGravacao(lote.Encerra());
        }
        QStringList guardados, errados;
        for (const Campo& c : campos) {
            const bool guardado = TS_OBJ::ValorGravado(c.tabela, c.campo, c.lance, c.sub) == c.valor;
            const bool recusado = TS_Files::CamposRecusados.contains(
                QStringList {QString::fromLatin1(c.tabela).toLower(), c.campo, "020", c.lance, c.sub.toString()}.join(
                    QChar(0)));
            if (guardado)
                guardados << c.campo;
            if (guardado == recusado)
                errados << QStringLiteral("%1 %2 %3").arg(c.campo, c.lance, c.sub.toString());
        }
        EXPECT_EQ(errados.join(u'\n').toStdString(), "");
        EXPECT_EQ(guardados, caso.guardados);
        EXPECT_EQ(Criticas().size(), ditas + 1) << Criticas().join(u'\n').toStdString();
        TS_Files::FechaBancoProjeto();
    }
}

TEST(GravaCampo, SemBancoAbertoDevolveOErro)
{
    const ResultadoArquivo r
        = TS_OBJ::GravaCampo(QSqlDatabase(), QStringLiteral("tsEST"), QStringLiteral("tsESTLVT"), 1.0, "0", "0");
    EXPECT_NE(r.Numero, 0);
    EXPECT_TRUE(r.Arquivo.isEmpty());
}

TEST(CriaBancoProjeto, SubstituiOArquivoAnteriorEFalhaSemDeixarNada)
{
    ModeloEscada.CodigoConcepcao = QStringLiteral("020");
    ASSERT_EQ(TS_Files::CriaBancoProjeto(caminho()).Numero, 0);
    ASSERT_EQ(TS_Files::AbreBancoProjeto(caminho()).Numero, 0);
    TS_OBJ::GravaCampo(TS_Files::BancoProjeto, "tsEST", "tsESTLVT", 1.0, "0", "0");
    TS_Files::FechaBancoProjeto();
    const ResultadoArquivo r = TS_Files::CriaBancoProjeto(caminho());
    EXPECT_EQ(r.Numero, 0);
    EXPECT_TRUE(r.Descricao.isEmpty());
    EXPECT_EQ(r.Arquivo, caminho());
    ASSERT_EQ(TS_Files::AbreBancoProjeto(caminho()).Numero, 0);
    QSqlQuery q(TS_Files::BancoProjeto);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM tsEST") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    TS_Files::FechaBancoProjeto();

    const ResultadoArquivo falha = TS_Files::CriaBancoProjeto(QStringLiteral("/proc/new.dts"));
    EXPECT_NE(falha.Numero, 0);
    EXPECT_FALSE(falha.Descricao.isEmpty());
    EXPECT_EQ(falha.Arquivo, QStringLiteral("/proc/new.dts"));
    // A folder in the way stays, and the database is made at the next name.
    QDir(DiretorioPrograma()).mkdir(QStringLiteral("outro.dts"));
    const QString pasta = QDir(DiretorioPrograma()).filePath(QStringLiteral("outro.dts"));
    EXPECT_EQ(
        TS_Files::CriaBancoProjeto(pasta).Arquivo, QDir(DiretorioPrograma()).filePath(QStringLiteral("outro-2.dts")));
    EXPECT_TRUE(QFileInfo(pasta).isDir());
}

// The working database is a scratch copy that the next New clears: New, a typed value's commit and a batch's never wait
// on the disk for it, its journal or its folder. On a disk that refuses every sync they all succeed, and the values are
// there.
TEST(CriaBancoProjeto, BancoDeTrabalhoNuncaSincroniza)
{
    for (const long chamada : {SYS_fdatasync, SYS_fsync}) {
        SCOPED_TRACE(chamada == SYS_fdatasync ? "fdatasync" : "fsync");
        EXPECT_TRUE(ComChamadaRecusada(chamada, EIO, [] {
            ModeloEscada.CodigoConcepcao = QStringLiteral("020");
            if (TS_Files::CriaBancoProjeto(caminho()).Numero != 0 || TS_Files::AbreBancoProjeto(caminho()).Numero != 0)
                return false;
            TS_OBJ::GravaProjeto("tsEST", "tsESTLVT", 1.5);
            TS_OBJ::Lote lote;
            TS_OBJ::GravaProjeto("tsEST", "tsESTLX", 2.0);
            TS_OBJ::GravaProjeto("tsEST", "tsESTH", 0.12);
            return lote.Encerra().Numero == 0 && TS_Files::CamposRecusados.isEmpty()
                && TS_OBJ::ValorGravado("tsEST", "tsESTLVT") == 1.5 && TS_OBJ::ValorGravado("tsEST", "tsESTH") == 0.12;
        })) << "o sistema não aceita um filtro de chamadas, ou o banco de trabalho sincronizou";
    }
}

} // namespace
