#include "arquivos/CamadaArquivos.h"

#include "comum/Ensaio.h"
#include "comum/Arquivos.h"
#include "comum/SemPermissao.h"
#include "arquivos/ArquivoConhecido.h"
#include "arquivos/ArquivoDestino.h"
#include "model/ArquivoProjeto.h"
#include "arquivos/ConexaoLimitada.h"
#include "model/ModuleVAR.h"
#include "arquivos/MotivosArquivo.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

// The engine's opening of the file through the layer, past the full path, as what the flags say (a database, a
// journal): its result, the file closed again when it opened.
int AbreComo(const QByteArray& nome, int flags)
{
    sqlite3_vfs* camada = sqlite3_vfs_find(nullptr);
    const std::unique_ptr<char[]> memoria(new char[size_t(camada->szOsFile)]);
    sqlite3_file* f = reinterpret_cast<sqlite3_file*>(memoria.get());
    const int r = camada->xOpen(camada, nome.constData(), f, flags, nullptr);
    if (f->pMethods)
        f->pMethods->xClose(f);
    return r;
}

// The layer as the engine meets it beside a database open through it, each rule at once, whatever the engine would
// have asked before: a file a journal's record names is never opened as the list of a change's journals, nor said to
// exist, not even one named as the engine names such a list; no file is deleted but the database's own journal and
// log, and of those only one the engine opened. Each refusal is the engine's error, named; what the engine may have
// stays its own.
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
    const QString nomeia
        = MotivosArquivo::NomeiaOutroArquivo(QStringLiteral("Ao lado do arquivo, ") + QFileInfo(diario).fileName());
    const QString naoAberto
        = MotivosArquivo::NaoApagado(QStringLiteral("Ao lado do arquivo, ") + QFileInfo(diario).fileName());
    struct Caso {
        const char* oQue;
        std::function<int()> chamada;
        int codigo;
        QString motivo;
        int existe = -1; // as told
    };
    const Caso casos[] = {
        {"existe o arquivo nomeado", [&] { return camada->xAccess(camada, notas.constData(), 0, &existe); },
            SQLITE_IOERR_ACCESS, nomeia},
        {"existe o próprio banco", [&] { return camada->xAccess(camada, banco.constData(), 0, &existe); },
            SQLITE_IOERR_ACCESS, nomeia},
        {"existe a lista do banco", [&] { return camada->xAccess(camada, lista.constData(), 0, &existe); },
            SQLITE_IOERR_ACCESS, nomeia},
        {"existe uma lista que sumiu",
            [&] { return camada->xAccess(camada, (notas + "-sumiu").constData(), 0, &existe); }, SQLITE_OK, {}, 0},
        {"existe o diário do banco", [&] { return camada->xAccess(camada, diario.constData(), 0, &existe); }, SQLITE_OK,
            {}, 1},
        {"abre como lista",
            [&] {
                return camada->xOpen(camada, notas.constData(), reinterpret_cast<sqlite3_file*>(arquivo.get()),
                    SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_READONLY, nullptr);
            },
            SQLITE_CANTOPEN, nomeia},
        {"apaga o arquivo nomeado", [&] { return camada->xDelete(camada, notas.constData(), 0); }, SQLITE_IOERR_DELETE,
            nomeia},
        {"apaga o próprio banco", [&] { return camada->xDelete(camada, banco.constData(), 0); }, SQLITE_IOERR_DELETE,
            nomeia},
        {"apaga a lista do banco", [&] { return camada->xDelete(camada, lista.constData(), 0); }, SQLITE_IOERR_DELETE,
            nomeia},
        {"apaga o diário que o motor não abriu", [&] { return camada->xDelete(camada, diario.constData(), 0); },
            SQLITE_IOERR_DELETE, naoAberto},
        {"apaga o diário que o motor abriu",
            [&] {
                const int r = AbreComo(diario, SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE);
                return r != SQLITE_OK ? r : camada->xDelete(camada, diario.constData(), 0);
            },
            SQLITE_OK, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        existe = -1;
        const CamadaArquivos::Recusas recusas;
        EXPECT_EQ(c.chamada(), c.codigo);
        if (c.codigo == SQLITE_OK) {
            EXPECT_EQ(existe, c.existe);
        }
        EXPECT_EQ(recusas.Motivo(QFile::decodeName(banco)).toStdString(), c.motivo.toStdString());
    }
    EXPECT_EQ(LeBytes(QFile::decodeName(notas)).toStdString(), "Vigas a conferir.\n");
    EXPECT_EQ(LeBytes(QFile::decodeName(lista)).toStdString(), "Vigas a conferir.\n");
    EXPECT_TRUE(QFileInfo::exists(QFile::decodeName(banco)));
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(diario)));
}

// The engine reaches no database through a link anywhere in its name: not at the name, not at a folder on the way, not
// at one put there between the layer's look and the engine's own step to a full path, and not at a folder put there
// after the engine made the name a full path. The file a link leads to is neither made nor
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
    const QString entre = pasta.filePath(QStringLiteral("entre"));
    ASSERT_TRUE(QDir().mkpath(entre));
    const char* const naoSegue = " é uma ligação, que o banco de dados não segue.";
    struct Caso {
        const char* oQue;
        QString caminho;
        bool peloNomeCompleto; // else opened as the engine opens a name it made full
        QString motivo;
        QString alvo; // where the link leads
        QString trocada = {}; // a folder on the way made a link between the layer's look and the engine's own step
    };
    const Caso casos[] = {
        {"no nome", ligacao, true, QStringLiteral("O arquivo ligacao.dts") + QString::fromUtf8(naoSegue),
            real + QStringLiteral("/vazio.dts")},
        {"numa pasta do caminho", atalho + QStringLiteral("/obra.dts"), true, naPasta + QString::fromUtf8(naoSegue),
            real + QStringLiteral("/obra.dts")},
        {"numa pasta posta depois", atalho + QStringLiteral("/novo.dts"), false, naPasta + QString::fromUtf8(naoSegue),
            real + QStringLiteral("/novo.dts")},
        {"numa pasta posta entre os passos", entre + QStringLiteral("/meio.dts"), true,
            QStringLiteral("No caminho do arquivo, ") + entre + QString::fromUtf8(naoSegue),
            real + QStringLiteral("/meio.dts"), entre},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        CamadaArquivos::AoAbrir([&c, &real](const QString&) {
            const QByteArray trocada = QFile::encodeName(c.trocada);
            if (!c.trocada.isEmpty() && !QFileInfo(c.trocada).isSymLink()) {
                ASSERT_TRUE(rename(trocada.constData(), (trocada + ".velha").constData()) == 0
                    && symlink(QFile::encodeName(real).constData(), trocada.constData()) == 0);
            }
        });
        const auto semPasso = qScopeGuard([] { CamadaArquivos::AoAbrir({}); });
        const QByteArray alvo = LeBytes(c.alvo);
        const CamadaArquivos::Recusas recusas;
        const QByteArray nome = QFile::encodeName(c.caminho);
        if (c.peloNomeCompleto) {
            sqlite3* b = nullptr;
            const int r = sqlite3_open_v2(nome.constData(), &b, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(b, sqlite3_close);
            EXPECT_NE(r == SQLITE_OK ? sqlite3_exec(b, "CREATE TABLE a (v)", nullptr, nullptr, nullptr) : r, SQLITE_OK);
        } else
            EXPECT_NE(AbreComo(nome, SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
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
        ASSERT_NE(AbreComo(nome(falha), SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY), SQLITE_OK) << falha;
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
        // Opened by the engine as a journal, as it would be before it is removed.
        const int aberto = AbreComo(diario, SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_READWRITE);
        if (c.proprio) {
            ASSERT_EQ(aberto, SQLITE_OK);
        }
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

// A file as another user (nobody) makes it, with its bytes: whether it was made.
bool GravaComoOutroUsuario(const QString& caminho, const QByteArray& bytes)
{
    return ComoUsuarioComum([&] {
        const int fd = open(QFile::encodeName(caminho).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
        const bool escrito = fd >= 0 && write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        return fd >= 0 && close(fd) == 0 && escrito;
    });
}

// The engine removes its journal at the end of a change only as it made it, from the folder it made it in: another
// user's file put at the journal's name meanwhile stays, named, and the change is not told as ended; with the folder
// moved away and another put at its path, the journal goes from the folder moved, and what lies at the path stays.
TEST(CamadaArquivos, DiarioRemovidoSoComoFoiFeitoENaPastaEmQueFoiFeito)
{
    const QTemporaryDir pasta;
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    const QString obras = pasta.filePath(QStringLiteral("obras")), velha = pasta.filePath(QStringLiteral("velha"));
    const QString obra = obras + QStringLiteral("/obra.dts"), diario = obra + QStringLiteral("-journal");
    const QByteArray alheio = "Diário do outro usuário";
    struct Caso {
        const char* oQue;
        bool pastaMovida; // else the journal's name taken
    };
    const Caso casos[] = {{"o nome do diário tomado", false}, {"a pasta movida e outra no lugar", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        ASSERT_TRUE(QDir(obras).removeRecursively() && QDir(velha).removeRecursively() && QDir().mkpath(obras));
        ASSERT_EQ(chmod(QFile::encodeName(obras).constData(), 0777), 0);
        sqlite3* b = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(obra).constData(), &b), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(b, sqlite3_close);
        ASSERT_EQ(sqlite3_exec(b, "CREATE TABLE a (v); BEGIN; INSERT INTO a VALUES (1)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        ASSERT_TRUE(QFileInfo::exists(diario));
        if (c.pastaMovida) {
            ASSERT_EQ(rename(QFile::encodeName(obras).constData(), QFile::encodeName(velha).constData()), 0);
            ASSERT_TRUE(QDir().mkpath(obras));
            ASSERT_EQ(chmod(QFile::encodeName(obras).constData(), 0777), 0);
            ASSERT_TRUE(GravaComoOutroUsuario(diario, alheio));
        } else {
            ASSERT_TRUE(GravaComoOutroUsuario(obras + QStringLiteral("/outro"), alheio));
            ASSERT_EQ(rename(QFile::encodeName(obras + QStringLiteral("/outro")).constData(),
                          QFile::encodeName(diario).constData()),
                0);
        }
        const CamadaArquivos::Recusas recusas;
        EXPECT_EQ(sqlite3_exec(b, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, c.pastaMovida);
        EXPECT_EQ(recusas.Motivo(obra).toStdString(),
            c.pastaMovida ? std::string()
                          : MotivosArquivo::OutroDono(MotivosArquivo::AoLado(diario), 65534, geteuid()).toStdString());
        EXPECT_EQ(LeBytes(diario).toStdString(), alheio.toStdString());
        if (c.pastaMovida) {
            EXPECT_FALSE(QFileInfo::exists(velha + QStringLiteral("/obra.dts-journal")));
        }
    }
}

// The engine's own journal, left by a program that stopped in the middle of a change with part of it in the file, is
// still undone and removed: the file reads as before the change, with nothing beside it.
TEST(CamadaArquivos, DiarioDeUmProgramaQueParouEDesfeito)
{
    const QTemporaryDir pasta;
    const QByteArray obra = QFile::encodeName(pasta.filePath(QStringLiteral("obra.dts")));
    const auto executa = [&obra](const char* sql) {
        sqlite3* b = nullptr;
        const bool ok = sqlite3_open(obra.constData(), &b) == SQLITE_OK
            && sqlite3_exec(b, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        return std::pair {ok, b};
    };
    auto [criado, b] = executa("CREATE TABLE a (v); INSERT INTO a VALUES (1)");
    sqlite3_close(b);
    ASSERT_TRUE(criado);
    const pid_t filho = fork();
    if (filho == 0)
        _exit(executa("PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n "
                      "WHERE i < 20000) INSERT INTO a SELECT i FROM n")
                    .first
                ? 0
                : 1);
    int estado = -1;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(obra + "-journal")));
    sqlite3* lido = nullptr;
    ASSERT_EQ(sqlite3_open(obra.constData(), &lido), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(lido, sqlite3_close);
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(lido, "SELECT count(*), sum(v) FROM a", -1, &q, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> termina(q, sqlite3_finalize);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW) << sqlite3_errmsg(lido);
    EXPECT_EQ(sqlite3_column_int(q, 0), 1);
    EXPECT_EQ(sqlite3_column_int(q, 1), 1);
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(obra + "-journal")));
}

// The engineer's project at work, in the working database, and a folder every user may write, where it is saved.
class SalvaAoLadoDeOutroUsuario : public testing::Test {
protected:
    void SetUp() override
    {
        ModeloEscada.CodigoConcepcao = QStringLiteral("020");
        ASSERT_EQ(TS_Files::CriaBancoProjeto(trabalho).Numero, 0);
        ASSERT_EQ(TS_Files::AbreBancoProjeto(trabalho).Numero, 0);
        ASSERT_EQ(TS_OBJ::GravaCampo(TS_Files::BancoProjeto, QStringLiteral("tsEST"), QStringLiteral("tsESTLVT"), 1.5,
                      QStringLiteral("0"), QStringLiteral("0"))
                      .Numero,
            0);
        ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    }
    void TearDown() override
    {
        CamadaArquivos::AoAbrir({});
        TS_Files::FechaBancoProjeto();
    }
    ResultadoArquivo salva(const QString& caminho)
    {
        // As a Save As whose dialog agreed to replace what is at the name.
        ArquivoConhecido::Conhecido escolhido = ArquivoConhecido::Escolhido(caminho);
        return ArquivoProjeto::SalvaProjeto(
            TS_Files::BancoProjeto, QStringLiteral("020"), true, {}, caminho, escolhido);
    }

    const QString trabalho = QDir(DiretorioPrograma()).filePath(QStringLiteral("new.dts"));
    const QTemporaryDir pasta;
};

// Another user's journal or log, or a second name of the engineer's private notes, beside the name a Save writes: put
// beside the copy the moment the engine first opens it, found beside the project a Save replaces, or beside a new name.
// Nothing there is removed or written, the Save says it did not save and names the file, and the project stays.
TEST_F(SalvaAoLadoDeOutroUsuario, NadaDeOutroUsuarioApagado)
{
    const QString privada = pasta.filePath(QStringLiteral("privada"));
    ASSERT_TRUE(QDir().mkpath(privada));
    ASSERT_EQ(chmod(QFile::encodeName(privada).constData(), 0700), 0);
    enum Estrada { AoLadoDaCopia, SobreOProjeto, NomeNovo };
    struct Caso {
        const char* oQue;
        Estrada estrada;
        const char* sufixo;
        bool segundoNome; // of the engineer's notes, else another user's file
    };
    const Caso casos[] = {
        {"diário ao lado da cópia", AoLadoDaCopia, "-journal", false},
        {"log ao lado da cópia", AoLadoDaCopia, "-wal", false},
        {"segundo nome ao lado da cópia", AoLadoDaCopia, "-journal", true},
        {"diário sobre o projeto", SobreOProjeto, "-journal", false},
        {"log sobre o projeto", SobreOProjeto, "-wal", false},
        {"segundo nome sobre o projeto", SobreOProjeto, "-wal", true},
        {"diário num nome novo", NomeNovo, "-journal", false},
        {"log num nome novo", NomeNovo, "-wal", false},
        {"segundo nome num nome novo", NomeNovo, "-journal", true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const QString caso = QStringLiteral("caso%1").arg(++n);
        const QString obras = pasta.filePath(caso), obra = obras + QStringLiteral("/obra.dts");
        const QString notas = privada + u'/' + caso + QStringLiteral(".txt");
        GravaBytes(notas, "Vigas a conferir.\n");
        ASSERT_TRUE(QDir().mkpath(obras));
        ASSERT_EQ(chmod(QFile::encodeName(obras).constData(), 0777), 0);
        if (c.estrada == SobreOProjeto) {
            ASSERT_EQ(salva(obra).Numero, 0);
        }
        const QByteArray projeto = LeBytes(obra);
        QString vizinho;
        const auto poe = [&](const QString& banco) {
            vizinho = banco + QLatin1String(c.sufixo);
            if (c.segundoNome) {
                ASSERT_EQ(link(QFile::encodeName(notas).constData(), QFile::encodeName(vizinho).constData()), 0);
            } else {
                ASSERT_TRUE(GravaComoOutroUsuario(vizinho, "resto"));
            }
        };
        if (c.estrada == AoLadoDaCopia)
            CamadaArquivos::AoAbrir([&](const QString& aberto) {
                if (vizinho.isEmpty() && aberto.startsWith(obra + u'.'))
                    poe(aberto);
            });
        else
            poe(obra);
        const ResultadoArquivo r = salva(obra);
        CamadaArquivos::AoAbrir({});
        EXPECT_NE(r.Numero, 0);
        const QString oQue = MotivosArquivo::AoLado(vizinho);
        EXPECT_EQ(r.Descricao.toStdString(),
            (c.segundoNome ? MotivosArquivo::OutroNome(oQue, 2) : MotivosArquivo::OutroDono(oQue, 65534, geteuid()))
                .toStdString());
        EXPECT_EQ(LeBytes(vizinho).toStdString(), c.segundoNome ? "Vigas a conferir.\n" : "resto");
        EXPECT_TRUE(LeBytes(obra) == projeto);
    }
}

// Another user's empty journal beside the working database as New makes it: it stays, the working database is not
// made, and the Save after it names why.
TEST_F(SalvaAoLadoDeOutroUsuario, BancoDeTrabalhoNaoApagaDiarioDeOutroUsuario)
{
    const QString diario = trabalho + QStringLiteral("-journal");
    const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
    ASSERT_EQ(chmod(QFile::encodeName(DiretorioPrograma()).constData(), 0777), 0);
    TS_Files::FechaBancoProjeto();
    ASSERT_TRUE(GravaComoOutroUsuario(diario, QByteArray()));
    const ResultadoArquivo r = TS_Files::CriaBancoProjeto(trabalho);
    const QString motivo = MotivosArquivo::OutroDono(MotivosArquivo::AoLado(diario), 65534, geteuid());
    EXPECT_NE(r.Numero, 0);
    EXPECT_EQ(r.Descricao.toStdString(), motivo.toStdString());
    EXPECT_EQ(LeBytes(diario).toStdString(), "");
    const ResultadoArquivo salvo = salva(obra);
    EXPECT_NE(salvo.Numero, 0);
    EXPECT_EQ(salvo.Descricao.toStdString(),
        (QStringLiteral("O banco de dados do projeto não está aberto, pois não foi possível criá-lo em ") + trabalho
            + QStringLiteral(". ") + motivo)
            .toStdString());
    EXPECT_FALSE(QFileInfo::exists(obra));
}

// New makes the working database only in the place of the engineer's file the look found, or at the name it found
// free: another user's file at the name, there before or moved there while New works, keeps its bytes and owner, and
// New says it made nothing.
TEST_F(SalvaAoLadoDeOutroUsuario, BancoDeTrabalhoNaoTomaArquivoDeOutroUsuario)
{
    EnsaioDeFuncoes ensaio;
    ASSERT_EQ(chmod(QFile::encodeName(DiretorioPrograma()).constData(), 0777), 0);
    TS_Files::FechaBancoProjeto();
    const QByteArray alheio = "Arquivo do outro usuário";
    enum class Quando { Antes, AposOlhar, AoCriar };
    struct Caso {
        const char* oQue;
        Quando quando;
        bool trabalhoAntes;
    };
    const Caso casos[]
        = {{"já no nome", Quando::Antes, false}, {"posto no nome livre depois da busca", Quando::AposOlhar, false},
            {"posto no lugar do banco de trabalho depois da busca", Quando::AposOlhar, true},
            {"posto no nome enquanto o banco é criado", Quando::AoCriar, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        QFile::remove(trabalho);
        if (c.trabalhoAntes) {
            ASSERT_EQ(TS_Files::CriaBancoProjeto(trabalho).Numero, 0);
        }
        bool posto = false;
        // As nobody moves a file of its own onto the name.
        const auto poe = [&](const QString& = {}) {
            if (std::exchange(posto, true))
                return;
            const QString seu = trabalho + QStringLiteral(".outro");
            QFile::remove(seu);
            ASSERT_TRUE(GravaComoOutroUsuario(seu, alheio));
            ASSERT_EQ(rename(QFile::encodeName(seu).constData(), QFile::encodeName(trabalho).constData()), 0);
        };
        if (c.quando == Quando::Antes)
            poe();
        else if (c.quando == Quando::AposOlhar)
            ensaio.AoOlhar(poe);
        else
            CamadaArquivos::AoAbrir(poe);
        const ResultadoArquivo r = TS_Files::CriaBancoProjeto(trabalho);
        ensaio.AoOlhar({});
        CamadaArquivos::AoAbrir({});
        ASSERT_TRUE(posto);
        EXPECT_NE(r.Numero, 0);
        EXPECT_FALSE(r.Descricao.isEmpty());
        EXPECT_TRUE(LeBytes(trabalho) == alheio);
        struct stat st { };
        ASSERT_EQ(lstat(QFile::encodeName(trabalho).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(QDir(DiretorioPrograma()).entryList({QStringLiteral("new.dts.*")}, QDir::Files | QDir::Hidden),
            QStringList());
    }
    QFile::remove(trabalho);
}

// Another user's empty file moved onto the working database once New made it is not opened as the working database.
TEST_F(SalvaAoLadoDeOutroUsuario, BancoDeTrabalhoTrocadoDepoisDeCriadoNaoEAberto)
{
    ASSERT_EQ(chmod(QFile::encodeName(DiretorioPrograma()).constData(), 0777), 0);
    TS_Files::FechaBancoProjeto();
    ASSERT_EQ(TS_Files::CriaBancoProjeto(trabalho).Numero, 0);
    const QString seu = trabalho + QStringLiteral(".outro");
    ASSERT_TRUE(GravaComoOutroUsuario(seu, QByteArray()));
    ASSERT_EQ(rename(QFile::encodeName(seu).constData(), QFile::encodeName(trabalho).constData()), 0);
    const ResultadoArquivo r = TS_Files::AbreBancoProjeto(trabalho);
    EXPECT_NE(r.Numero, 0);
    EXPECT_TRUE(r.Descricao.contains(QStringLiteral("foi trocado ou removido por outro programa")))
        << r.Descricao.toStdString();
    EXPECT_EQ(LeBytes(trabalho), QByteArray());
    QFile::remove(trabalho);
}

} // namespace
