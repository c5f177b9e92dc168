#include "model/CamadaArquivos.h"

#include "comum/Arquivos.h"
#include "model/ConexaoLimitada.h"
#include "model/MotivosArquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace {

// The layer as the engine meets it beside a database open through it, each rule at once, whatever the engine would
// have asked before: a file a journal's record names is never opened as the list of a change's journals, nor said to
// exist; no file is deleted but the database's own journal and log. Each refusal is the engine's error, told as the
// journal's; what the engine may have stays its own.
TEST(CamadaArquivos, ListaNuncaAbertaEArquivoAlheioNuncaApagado)
{
    const QTemporaryDir pasta;
    sqlite3* b = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(pasta.filePath(QStringLiteral("obra.dts"))).constData(), &b), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(b, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(b, "CREATE TABLE a (v)", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(CamadaArquivos::NaCamada(b));
    // The names as the engine gives them to the layer.
    const QByteArray banco = sqlite3_db_filename(b, "main");
    const QByteArray diario = banco + "-journal", notas = QFile::encodeName(pasta.filePath(QStringLiteral("notas")));
    GravaBytes(QFile::decodeName(notas), "Vigas a conferir.\n");
    GravaBytes(QFile::decodeName(diario), "diário");
    sqlite3_vfs* camada = sqlite3_vfs_find(nullptr);
    const std::unique_ptr<char[]> arquivo(new char[size_t(camada->szOsFile)]);
    int existe = -1;
    struct Caso {
        const char* oQue;
        std::function<int()> chamada;
        int codigo;
        int existe = -1; // as told
    };
    const Caso casos[] = {
        {"existe o arquivo nomeado", [&] { return camada->xAccess(camada, notas.constData(), 0, &existe); },
            SQLITE_IOERR_ACCESS},
        {"existe o próprio banco", [&] { return camada->xAccess(camada, banco.constData(), 0, &existe); },
            SQLITE_IOERR_ACCESS},
        {"existe uma lista que sumiu",
            [&] { return camada->xAccess(camada, (notas + "-sumiu").constData(), 0, &existe); }, SQLITE_OK, 0},
        {"existe o diário do banco", [&] { return camada->xAccess(camada, diario.constData(), 0, &existe); }, SQLITE_OK,
            1},
        {"abre como lista",
            [&] {
                return camada->xOpen(camada, notas.constData(), reinterpret_cast<sqlite3_file*>(arquivo.get()),
                    SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_READONLY, nullptr);
            },
            SQLITE_CANTOPEN},
        {"apaga o arquivo nomeado", [&] { return camada->xDelete(camada, notas.constData(), 0); }, SQLITE_IOERR_DELETE},
        {"apaga o próprio banco", [&] { return camada->xDelete(camada, banco.constData(), 0); }, SQLITE_IOERR_DELETE},
        {"apaga o diário do banco", [&] { return camada->xDelete(camada, diario.constData(), 0); }, SQLITE_OK},
    };
    const QString recusado
        = MotivosArquivo::NomeiaOutroArquivo(QStringLiteral("Ao lado do arquivo, ") + QFileInfo(diario).fileName());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        existe = -1;
        const CamadaArquivos::Recusas recusas;
        EXPECT_EQ(c.chamada(), c.codigo);
        if (c.codigo == SQLITE_OK) {
            EXPECT_EQ(existe, c.existe);
        }
        EXPECT_EQ(recusas.Motivo(QFile::decodeName(banco)).toStdString(),
            c.codigo == SQLITE_OK ? std::string() : recusado.toStdString());
    }
    EXPECT_EQ(LeBytes(QFile::decodeName(notas)).toStdString(), "Vigas a conferir.\n");
    EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(banco)));
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(diario)));
}

// A connection the engine would open without the layer (another one made the default meanwhile) goes no further.
TEST(CamadaArquivos, ConexaoForaDaCamadaERecusada)
{
    const QTemporaryDir pasta;
    sqlite3_vfs* camada = sqlite3_vfs_find(nullptr);
    ASSERT_TRUE(CamadaArquivos::Instala());
    ASSERT_EQ(sqlite3_vfs_register(sqlite3_vfs_find("unix"), 1), SQLITE_OK);
    bool aberta = true;
    QSqlError erro;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ForaDaCamada"));
        b.setDatabaseName(pasta.filePath(QStringLiteral("obra.dts")));
        erro = ConexaoLimitada::Abre(b);
        aberta = b.isOpen();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ForaDaCamada"));
    ASSERT_EQ(sqlite3_vfs_register(camada, 1), SQLITE_OK);
    EXPECT_FALSE(aberta);
    EXPECT_EQ(MotivosArquivo::Motivo(erro).toStdString(), "O Tessarindo não abriu o banco de dados como deveria.");
}

// What lies beside a project of a long name is named with both ends of its name: the start that tells the project
// and the end that tells the journal, log or index.
TEST(CamadaArquivos, VizinhoDeNomeLongoGuardaOsDoisFins)
{
    const QString projeto = QString(150, u'a') + QString(100, u'b') + QStringLiteral(".dts");
    const QString motivo = MotivosArquivo::AoLado(QStringLiteral("/obras/") + projeto + QStringLiteral("-journal"));
    EXPECT_TRUE(motivo.startsWith(QStringLiteral("Ao lado do arquivo, ") + QString(50, u'a'))) << motivo.toStdString();
    EXPECT_TRUE(motivo.endsWith(QString(50, u'b') + QStringLiteral(".dts-journal"))) << motivo.toStdString();
}

} // namespace
