#include "model/CamadaArquivos.h"

#include "comum/Arquivos.h"
#include "model/ConexaoLimitada.h"
#include "model/MotivosArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// The layer as the engine meets it beside a database open through it, each rule at once, whatever the engine would
// have asked before: a file a journal's record names is never opened as the list of a change's journals, nor said to
// exist, not even one named as the engine names such a list; no file is deleted but the database's own journal and
// log. Each refusal is the engine's error, told as the journal's; what the engine may have stays its own.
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
    // The engine's own name for the list of a change's journals: the database's, "-mj" and eight characters.
    const QByteArray lista = banco + "-mj0A1B2C9D";
    GravaBytes(QFile::decodeName(notas), "Vigas a conferir.\n");
    GravaBytes(QFile::decodeName(lista), "Vigas a conferir.\n");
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
        {"existe a lista do banco", [&] { return camada->xAccess(camada, lista.constData(), 0, &existe); },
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
        {"apaga a lista do banco", [&] { return camada->xDelete(camada, lista.constData(), 0); }, SQLITE_IOERR_DELETE},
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
    EXPECT_EQ(LeBytes(QFile::decodeName(lista)).toStdString(), "Vigas a conferir.\n");
    EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(banco)));
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(diario)));
}

// The engine's opening of the file as a database through the layer, past the full path: its result, the file closed
// again when it opened.
int AbreComoBanco(const QByteArray& nome, int flags)
{
    sqlite3_vfs* camada = sqlite3_vfs_find(nullptr);
    const std::unique_ptr<char[]> memoria(new char[size_t(camada->szOsFile)]);
    sqlite3_file* f = reinterpret_cast<sqlite3_file*>(memoria.get());
    const int r = camada->xOpen(camada, nome.constData(), f, SQLITE_OPEN_MAIN_DB | flags, nullptr);
    if (f->pMethods)
        f->pMethods->xClose(f);
    return r;
}

// The engine reaches no database through a link anywhere in its name: not at the name, not at a folder on the way, and
// not at a folder put there after the engine made the name a full path. The file a link leads to is neither made nor
// written, and the link is named.
TEST(CamadaArquivos, NenhumBancoAlcancadoPorUmaLigacao)
{
    const QTemporaryDir pasta;
    const QString real = pasta.filePath(QStringLiteral("real")), atalho = pasta.filePath(QStringLiteral("atalho"));
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, atalho));
    GravaBytes(real + QStringLiteral("/vazio.dts"), QByteArray());
    const QString ligacao = pasta.filePath(QStringLiteral("ligacao.dts"));
    ASSERT_TRUE(QFile::link(real + QStringLiteral("/vazio.dts"), ligacao));
    const QString naPasta = QStringLiteral("No caminho do arquivo, ") + atalho;
    const char* const naoSegue = " é uma ligação, que o banco de dados não segue.";
    struct Caso {
        const char* oQue;
        QString caminho;
        bool peloNomeCompleto; // else opened as the engine opens a name it made full
        QString motivo;
        QString alvo; // where the link leads
    };
    const Caso casos[] = {
        {"no nome", ligacao, true, QStringLiteral("O arquivo ligacao.dts") + QString::fromUtf8(naoSegue),
            real + QStringLiteral("/vazio.dts")},
        {"numa pasta do caminho", atalho + QStringLiteral("/obra.dts"), true, naPasta + QString::fromUtf8(naoSegue),
            real + QStringLiteral("/obra.dts")},
        {"numa pasta posta depois", atalho + QStringLiteral("/novo.dts"), false, naPasta + QString::fromUtf8(naoSegue),
            real + QStringLiteral("/novo.dts")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const QByteArray alvo = LeBytes(c.alvo);
        const CamadaArquivos::Recusas recusas;
        const QByteArray nome = QFile::encodeName(c.caminho);
        if (c.peloNomeCompleto) {
            sqlite3* b = nullptr;
            const int r = sqlite3_open_v2(nome.constData(), &b, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(b, sqlite3_close);
            EXPECT_NE(r == SQLITE_OK ? sqlite3_exec(b, "CREATE TABLE a (v)", nullptr, nullptr, nullptr) : r, SQLITE_OK);
        } else
            EXPECT_NE(AbreComoBanco(nome, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
        EXPECT_EQ(recusas.Motivo(c.caminho).toStdString(), c.motivo.toStdString());
        EXPECT_TRUE(LeBytes(c.alvo) == alvo);
    }
}

// What lies beside a database is its own only while the database is open through the layer: a database whose opening
// failed (a folder, a pipe, a missing file in its place) never gets its journal deleted or said to exist, and one of
// two connections to the same database that closes leaves the other its journal.
TEST(CamadaArquivos, SoUmBancoAbertoTemDiario)
{
    const QTemporaryDir pasta;
    const auto nome = [&pasta](const char* n) { return QFile::encodeName(pasta.filePath(QString::fromLatin1(n))); };
    sqlite3* conexoes[2] = {};
    for (sqlite3*& c : conexoes)
        ASSERT_EQ(sqlite3_open(nome("obra.dts").constData(), &c), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fica(conexoes[0], sqlite3_close);
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(nome("pasta.dts"))));
    ASSERT_EQ(mkfifo(nome("pipe.dts").constData(), 0644), 0);
    for (const char* falha : {"pasta.dts", "pipe.dts", "sumido.dts"})
        ASSERT_NE(AbreComoBanco(nome(falha), SQLITE_OPEN_READONLY), SQLITE_OK) << falha;
    ASSERT_EQ(sqlite3_close(conexoes[1]), SQLITE_OK);
    sqlite3_vfs* camada = sqlite3_vfs_find(nullptr);
    struct Caso {
        const char* banco;
        bool proprio;
    };
    const Caso casos[] = {{"obra.dts", true}, {"pasta.dts", false}, {"pipe.dts", false}, {"sumido.dts", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        const QByteArray diario = nome(c.banco) + "-journal";
        GravaBytes(QFile::decodeName(diario), "diário");
        int existe = -1;
        EXPECT_EQ(camada->xAccess(camada, diario.constData(), 0, &existe), c.proprio ? SQLITE_OK : SQLITE_IOERR_ACCESS);
        EXPECT_EQ(existe, 1);
        EXPECT_EQ(camada->xDelete(camada, diario.constData(), 0), c.proprio ? SQLITE_OK : SQLITE_IOERR_DELETE);
        EXPECT_EQ(QFileInfo::exists(QFile::decodeName(diario)), !c.proprio);
    }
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
