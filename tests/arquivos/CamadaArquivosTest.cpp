#include "arquivos/CamadaArquivos.h"

#include "arquivos/CaminhosFixos.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/RecusasDaCamada.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/NoBanco.h"
#include "comum/NoPrazo.h"
#include "comum/SemPermissao.h"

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
#include <string>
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
    EnsaioDeFuncoes ensaio;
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
        ensaio.AoAbrir([&c, &real](const QString&) {
            const QByteArray trocada = QFile::encodeName(c.trocada);
            if (!c.trocada.isEmpty() && !QFileInfo(c.trocada).isSymLink()) {
                ASSERT_TRUE(rename(trocada.constData(), (trocada + ".velha").constData()) == 0
                    && symlink(QFile::encodeName(real).constData(), trocada.constData()) == 0);
            }
        });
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

// The engine removes its journal at the end of a change only as it made it, from the folder it made it in: another
// user's file put at the journal's name meanwhile stays, named, and the change is not told as ended; with the folder
// moved away and another, or a link to another, put at its path, the journal goes from the folder moved, and what lies
// at the path stays.
TEST(CamadaArquivos, DiarioRemovidoSoComoFoiFeitoENaPastaEmQueFoiFeito)
{
    const QTemporaryDir pasta;
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    const QString obras = pasta.filePath(QStringLiteral("obras")), velha = pasta.filePath(QStringLiteral("velha"));
    const QString privada = pasta.filePath(QStringLiteral("privada"));
    const QString obra = obras + QStringLiteral("/obra.dts"), diario = obra + QStringLiteral("-journal");
    const QByteArray alheio = "Diário do outro usuário";
    enum Troca { NomeTomado, PastaMovida, LigacaoNoLugarDaPasta };
    struct Caso {
        const char* oQue;
        Troca troca;
    };
    const Caso casos[] = {{"o nome do diário tomado", NomeTomado}, {"a pasta movida e outra no lugar", PastaMovida},
        {"a pasta movida e uma ligação a outra no lugar", LigacaoNoLugarDaPasta}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        QFile::remove(obras);
        ASSERT_TRUE(QDir(obras).removeRecursively() && QDir(velha).removeRecursively()
            && QDir(privada).removeRecursively() && QDir().mkpath(obras));
        ASSERT_EQ(chmod(QFile::encodeName(obras).constData(), 0777), 0);
        sqlite3* b = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(obra).constData(), &b), SQLITE_OK);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(b, sqlite3_close);
        ASSERT_EQ(sqlite3_exec(b, "CREATE TABLE a (v); BEGIN; INSERT INTO a VALUES (1)", nullptr, nullptr, nullptr),
            SQLITE_OK);
        ASSERT_TRUE(QFileInfo::exists(diario));
        if (c.troca == NomeTomado) {
            ASSERT_TRUE(GravaComoOutroUsuario(obras + QStringLiteral("/outro"), alheio));
            ASSERT_EQ(rename(QFile::encodeName(obras + QStringLiteral("/outro")).constData(),
                          QFile::encodeName(diario).constData()),
                0);
        } else {
            ASSERT_EQ(rename(QFile::encodeName(obras).constData(), QFile::encodeName(velha).constData()), 0);
            const QString outra = c.troca == PastaMovida ? obras : privada;
            ASSERT_TRUE(QDir().mkpath(outra));
            ASSERT_EQ(chmod(QFile::encodeName(outra).constData(), 0777), 0);
            ASSERT_TRUE(GravaComoOutroUsuario(outra + QStringLiteral("/obra.dts-journal"), alheio));
            if (c.troca == LigacaoNoLugarDaPasta) {
                ASSERT_TRUE(QFile::link(privada, obras));
            }
        }
        const CamadaArquivos::Recusas recusas;
        EXPECT_EQ(sqlite3_exec(b, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, c.troca != NomeTomado);
        EXPECT_EQ(recusas.Motivo(obra).toStdString(),
            c.troca != NomeTomado
                ? std::string()
                : MotivosArquivo::OutroDono(MotivosArquivo::AoLado(diario), 65534, geteuid()).toStdString());
        EXPECT_EQ(LeBytes(diario).toStdString(), alheio.toStdString());
        if (c.troca != NomeTomado) {
            EXPECT_FALSE(QFileInfo::exists(velha + QStringLiteral("/obra.dts-journal")));
        }
    }
}

// The database at the path made with the table a holding one value, in the journal mode given: the engine's answer.
int Cria(const QString& obra, const char* modo)
{
    return NoBanco(obra,
        (std::string("PRAGMA journal_mode = ") + modo + "; CREATE TABLE a (v); INSERT INTO a VALUES (1)").c_str());
}

// A program stopped in the middle of a change of the file, as a crash would stop it, with part of the change in the
// file and what undoes it in the journal beside it: whether it was left so.
bool ParouNoMeio(const QString& obra)
{
    const pid_t filho = fork();
    if (filho == 0) {
        sqlite3* b = nullptr;
        _exit(sqlite3_open(QFile::encodeName(obra).constData(), &b) == SQLITE_OK
                    && sqlite3_exec(b,
                           "PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 "
                           "FROM n WHERE i < 20000) INSERT INTO a SELECT i FROM n",
                           nullptr, nullptr, nullptr)
                        == SQLITE_OK
                ? 0
                : 1);
    }
    int estado = -1;
    return waitpid(filho, &estado, 0) == filho && WIFEXITED(estado) && WEXITSTATUS(estado) == 0
        && QFileInfo::exists(obra + QStringLiteral("-journal"));
}

// The engine's own journal, left by a program that stopped in the middle of a change with part of it in the file, is
// still undone and removed: the file reads as before the change, with nothing beside it.
TEST(CamadaArquivos, DiarioDeUmProgramaQueParouEDesfeito)
{
    const QTemporaryDir pasta;
    const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
    ASSERT_EQ(Cria(obra, "DELETE"), SQLITE_OK);
    ASSERT_TRUE(ParouNoMeio(obra));
    sqlite3* lido = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(obra).constData(), &lido), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> fecha(lido, sqlite3_close);
    sqlite3_stmt* q = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(lido, "SELECT count(*), sum(v) FROM a", -1, &q, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> termina(q, sqlite3_finalize);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW) << sqlite3_errmsg(lido);
    EXPECT_EQ(sqlite3_column_int(q, 0), 1);
    EXPECT_EQ(sqlite3_column_int(q, 1), 1);
    EXPECT_FALSE(QFileInfo::exists(obra + QStringLiteral("-journal")));
}

// The same journal, its record naming another file at its end as a change over several databases would: the engine,
// which would open and remove that file, is refused before it undoes anything, the journal named; the file named, an
// ordinary one or a pipe, is not waited on and stays as it was, as do the database and its journal.
TEST(CamadaArquivos, DiarioQueNomeiaOutroArquivoERecusado)
{
    const QTemporaryDir pasta;
    const QString notas = pasta.filePath(QStringLiteral("notas.txt")), pipe = pasta.filePath(QStringLiteral("pipe"));
    GravaBytes(notas, "Vigas a conferir.\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    int n = 0;
    for (const QString& nomeado : {notas, pipe}) {
        SCOPED_TRACE(nomeado.toStdString());
        const QString obra = pasta.filePath(QStringLiteral("caso%1.dts").arg(++n));
        const QString diario = obra + QStringLiteral("-journal");
        ASSERT_EQ(Cria(obra, "DELETE"), SQLITE_OK);
        ASSERT_TRUE(ParouNoMeio(obra));
        GravaBytes(diario, LeBytes(diario) + RegistroDeVariosBancos(nomeado));
        const QByteArray bytes = LeBytes(obra), bytesDiario = LeBytes(diario);
        const QString motivo = MotivosArquivo::NomeiaOutroArquivo(MotivosArquivo::AoLado(diario));
        EXPECT_TRUE(NoPrazo(
            [&] {
                const CamadaArquivos::Recusas recusas;
                EXPECT_NE(NoBanco(obra, "SELECT count(*) FROM a"), SQLITE_OK);
                EXPECT_EQ(recusas.Motivo(obra).toStdString(), motivo.toStdString());
                return recusas.Motivo(obra) == motivo;
            },
            20));
        EXPECT_TRUE(LeBytes(obra) == bytes && LeBytes(diario) == bytesDiario);
        EXPECT_EQ(LeBytes(notas).toStdString(), "Vigas a conferir.\n");
        struct stat st { };
        EXPECT_TRUE(lstat(QFile::encodeName(pipe).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    }
}

// Nothing in the place of a database's file, journal, log or index that is not a regular file holds the engine up or is
// reached through: a pipe, a folder, a link (to a pipe or to a regular file) is refused at the engine's first opening
// of it, named as what it is, also in a folder the layer holds; so is one this user may not read. A pipe put in the
// place of the database the moment the engine opens it too. What lies there stays, and the database keeps its bytes.
TEST(CamadaArquivos, VizinhoQueNaoEArquivoComumERecusadoSemEspera)
{
    EnsaioDeFuncoes ensaio;
    const QTemporaryDir pasta;
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    const QString regular = pasta.filePath(QStringLiteral("regular")), pipe = pasta.filePath(QStringLiteral("pipe"));
    const QString fixada = pasta.filePath(QStringLiteral("fixada"));
    ASSERT_TRUE(QDir().mkpath(fixada));
    const int fd = open(QFile::encodeName(fixada).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_TRUE(fd >= 0 && CamadaArquivos::FixaPasta(fixada, fd));
    const auto solta = qScopeGuard([&] {
        CamadaArquivos::SoltaPasta(fixada);
        close(fd);
    });
    GravaBytes(regular, "Vigas a conferir.\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    enum Tipo { Pipe, Pasta, LigacaoAoPipe, LigacaoAoArquivo, Ilegivel };
    struct Caso {
        const char* sufixo; // of what lies beside, a log or an index in the engine's log mode; empty for the database
        Tipo tipo;
        unsigned visto; // what the engine meets there, as it is named; none for a regular file it may not read
        bool aoAbrir = false; // put there the moment the engine opens the database
        bool naFixada = false; // beside a database in the folder held
    };
    const Caso casos[] = {
        {"-journal", Pipe, S_IFIFO},
        {"-wal", Pipe, S_IFIFO},
        {"-shm", Pipe, S_IFIFO},
        {"-wal", Pasta, S_IFDIR},
        {"-journal", LigacaoAoPipe, S_IFLNK},
        {"-shm", LigacaoAoArquivo, S_IFLNK},
        {"-journal", LigacaoAoPipe, S_IFLNK, false, true},
        {"-wal", LigacaoAoArquivo, S_IFLNK, false, true},
        {"-journal", Ilegivel, 0},
        {"-wal", Ilegivel, 0},
        {"", Pipe, S_IFIFO, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const QString obra = (c.naFixada ? fixada : pasta.path()) + QStringLiteral("/caso%1.dts").arg(++n);
        const QString lugar = obra + QLatin1String(c.sufixo);
        SCOPED_TRACE(lugar.toStdString());
        const bool doLog = QByteArrayList {"-wal", "-shm"}.contains(c.sufixo);
        ASSERT_EQ(Cria(obra, doLog ? "WAL" : "DELETE"), SQLITE_OK);
        ASSERT_EQ(chmod(QFile::encodeName(obra).constData(), 0666), 0);
        const QByteArray nome = QFile::encodeName(lugar);
        const auto poe = [&] {
            QFile::remove(lugar);
            if (c.tipo == Pipe)
                return mkfifo(nome.constData(), 0644) == 0;
            if (c.tipo == Pasta)
                return QDir().mkpath(lugar);
            if (c.tipo == Ilegivel) {
                GravaBytes(lugar, "resto");
                return chmod(nome.constData(), 0600) == 0;
            }
            return QFile::link(c.tipo == LigacaoAoPipe ? pipe : regular, lugar);
        };
        if (c.aoAbrir)
            ensaio.AoAbrir([&](const QString&) { ASSERT_TRUE(poe()); });
        else
            ASSERT_TRUE(poe());
        const QByteArray bytes = c.aoAbrir ? QByteArray() : LeBytes(obra);
        const QString oQue
            = *c.sufixo ? MotivosArquivo::AoLado(lugar) : QStringLiteral("O arquivo ") + QFileInfo(obra).fileName();
        const QString motivo = c.visto ? MotivosArquivo::NaoComum(c.visto, oQue) : MotivosArquivo::SemLeitura(oQue);
        // Root reads anything: the file it may not read is met by a user bound by permissions.
        const auto recusado = [&] {
            const CamadaArquivos::Recusas recusas;
            EXPECT_NE(NoBanco(obra, "SELECT count(*) FROM a; INSERT INTO a VALUES (2)"), SQLITE_OK);
            EXPECT_EQ(recusas.Motivo(obra).toStdString(), motivo.toStdString());
            return recusas.Motivo(obra) == motivo;
        };
        EXPECT_TRUE(NoPrazo([&] { return c.tipo == Ilegivel ? ComoUsuarioComum(recusado) : recusado(); }, 20));
        struct stat st { };
        EXPECT_EQ(lstat(nome.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.visto ? c.visto : S_IFREG);
        if (!c.aoAbrir) {
            EXPECT_TRUE(LeBytes(obra) == bytes);
        }
    }
}

// Beside a database, the engine, run by root, would write into its journal, log or index, truncate it, remove it or
// give it the database's owner: what lies there as another name of a file (reached by its other names too), or as
// another user's file than the database's, is refused at the engine's first opening of it, named, before the engine
// reads or writes anything there; also another user's empty journal beside a database the engine is making. The file
// keeps its bytes and its owner, and the database its bytes.
TEST(CamadaArquivos, SegundoNomeOuOutroDonoAoLadoERecusado)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    const QTemporaryDir pasta;
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
    const QByteArray segredo = "Senha do cofre: 4815-1623-42";
    enum Vizinho { SegundoNome, DoOutroUsuario, DoEngenheiroAoLadoDoOutro };
    struct Caso {
        const char* oQue;
        const char* modo;
        const char* sufixo;
        Vizinho vizinho;
        bool bancoNovo = false; // the engine makes the database
    };
    const Caso casos[] = {
        {"segundo nome no diário", "DELETE", "-journal", SegundoNome},
        {"segundo nome no log", "WAL", "-wal", SegundoNome},
        {"segundo nome no índice", "WAL", "-shm", SegundoNome},
        {"diário do outro usuário", "DELETE", "-journal", DoOutroUsuario},
        {"log do outro usuário", "WAL", "-wal", DoOutroUsuario},
        {"diário vazio do outro usuário ao lado de um banco novo", "DELETE", "-journal", DoOutroUsuario, true},
        {"o arquivo do engenheiro no diário do banco do outro usuário", "DELETE", "-journal",
            DoEngenheiroAoLadoDoOutro},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const QString obra = pasta.filePath(QStringLiteral("caso%1.dts").arg(++n));
        const QString vizinho = obra + QLatin1String(c.sufixo);
        if (!c.bancoNovo) {
            ASSERT_EQ(Cria(obra, c.modo), SQLITE_OK);
        }
        // The file the engine must not touch: the engineer's, reached by its second name, or the one lying there.
        QString arquivo = vizinho;
        const QByteArray bytes = c.bancoNovo ? QByteArray() : segredo;
        if (c.vizinho == SegundoNome) {
            arquivo = obra + QStringLiteral(".txt");
            GravaBytes(arquivo, segredo);
            ASSERT_EQ(link(QFile::encodeName(arquivo).constData(), QFile::encodeName(vizinho).constData()), 0);
        } else if (c.vizinho == DoOutroUsuario) {
            ASSERT_TRUE(GravaComoOutroUsuario(vizinho, bytes));
        } else {
            GravaBytes(vizinho, segredo);
            ASSERT_EQ(chown(QFile::encodeName(obra).constData(), 65534, 65534), 0);
        }
        const auto dono = [](const QString& f) {
            struct stat st { };
            return lstat(QFile::encodeName(f).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
        };
        const uid_t donoDoArquivo = dono(arquivo);
        const QByteArray banco = c.bancoNovo ? QByteArray() : LeBytes(obra);
        const QString oQue = MotivosArquivo::AoLado(vizinho);
        const QString motivo = c.vizinho == SegundoNome ? MotivosArquivo::OutroNome(oQue, 2)
            : c.vizinho == DoOutroUsuario               ? MotivosArquivo::OutroDono(oQue, 65534, 0)
                                                        : MotivosArquivo::OutroDono(oQue, 0, 65534);
        const CamadaArquivos::Recusas recusas;
        EXPECT_NE(NoBanco(obra, "CREATE TABLE IF NOT EXISTS a (v); INSERT INTO a VALUES (2)"), SQLITE_OK);
        EXPECT_EQ(recusas.Motivo(obra).toStdString(), motivo.toStdString());
        EXPECT_TRUE(LeBytes(arquivo) == bytes);
        EXPECT_EQ(dono(arquivo), donoDoArquivo);
        EXPECT_TRUE(LeBytes(obra) == banco);
    }
}

} // namespace
