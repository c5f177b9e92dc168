#include "arquivos/CopiaSegura.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/CaminhosFixos.h"
#include "arquivos/MotivosArquivo.h"
#include "arquivos/PastaPrivada.h"
#include "comum/Arquivos.h"
#include "comum/Bancos.h"
#include "comum/ChamadaRecusada.h"
#include "comum/Ensaio.h"
#include "comum/PastaMovida.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <optional>
#include <sched.h>
#include <sqlite3.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Momento = ChamadasDoSistema::Momento;

// The two values a state sets, as the private copy of the file the look found holds them; the reason when there is no
// copy. The step runs at each moment of the copy.
QString Valores(const ArquivoDestino::Destino& destino, const std::function<void(Momento)>& passo = {})
{
    EnsaioDeFuncoes ensaio;
    ensaio.NaCopia(passo);
    const PastaPrivada::Pasta pasta;
    ConexaoLimitada::Orcamento orcamento;
    const ResultadoArquivo r = CopiaSegura::Copia(destino, pasta, &orcamento);
    if (r.Numero != 0)
        return r.Descricao;
    QString v;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Valores"));
        b.setDatabaseName(r.Arquivo);
        b.open();
        QSqlQuery q(QStringLiteral("SELECT (SELECT v FROM a), (SELECT v FROM z)"), b);
        v = q.next() ? q.value(0).toString() + QStringLiteral("/") + q.value(1).toString() : q.lastError().text();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Valores"));
    return v;
}

// Another program commits two states over and over, each changing a page at either end of the file, with a
// journal or in the engine's log mode (a checkpoint after every commit): every copy is one of the states, or none.
TEST(CopiaSegura, CopiaDeArquivoEmAlteracaoEUmSoEstado)
{
    struct Caso {
        const char* modo;
        const char* escritor; // what the other program sets on its connection
        int leituras;
    };
    const Caso casos[] = {
        {"DELETE", "", 100},
        {"WAL", "PRAGMA wal_autocheckpoint = 1", 200},
    };
    const char* estados[] = {"BEGIN; UPDATE a SET v = 1; UPDATE z SET v = 1; COMMIT",
        "BEGIN; UPDATE a SET v = 2; UPDATE z SET v = 2; COMMIT"};
    // In memory where the machine has it: the other program commits as fast as it can.
    const QTemporaryDir pasta {QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/tessarindo-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/tessarindo-XXXXXX")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        const QString arquivo = pasta.filePath(QString::fromLatin1(c.modo));
        ASSERT_TRUE(CriaBanco(arquivo, c.modo));
        const pid_t escritor = fork();
        if (escritor == 0) {
            sqlite3* b = nullptr;
            sqlite3_open(QFile::encodeName(arquivo).constData(), &b);
            sqlite3_busy_timeout(b, 5000);
            sqlite3_exec(b, c.escritor, nullptr, nullptr, nullptr);
            // Never past the test, however it ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (int i = 0; i < 10000000; ++i)
                sqlite3_exec(b, estados[i % 2], nullptr, nullptr, nullptr);
            _exit(0);
        }
        QStringList outros;
        int lidas = 0;
        for (int i = 0; i < c.leituras; ++i) {
            const QString v = Valores(ArquivoDestino::Destino(arquivo));
            if (v == QLatin1String("1/1") || v == QLatin1String("2/2"))
                ++lidas;
            // A file in log mode copied while the other program opens it is refused as in use, never read as a mix.
            else if (v != MotivosArquivo::EmUso && outros.size() < 5)
                outros << v;
        }
        kill(escritor, SIGKILL);
        waitpid(escritor, nullptr, 0);
        EXPECT_EQ(outros.join(u' ').toStdString(), "");
        EXPECT_GT(lidas, c.leituras * 2 / 3);
    }
}

// The block's text, run in a child process in a user namespace of its own whose inotify limit of that name is 0, as
// a system at its limits; its capabilities gone, file permissions bind it as they bind any user. Nothing when the
// system gives no such namespace.
std::optional<QString> SemInotify(const char* limite, const std::function<QString()>& bloco)
{
    int canal[2];
    if (pipe(canal) != 0)
        return std::nullopt;
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        auto escreve = [](const std::string& arquivo, const std::string& texto) {
            const int fd = open(arquivo.c_str(), O_WRONLY);
            const bool ok = fd >= 0 && write(fd, texto.data(), texto.size()) == ssize_t(texto.size());
            if (fd >= 0)
                close(fd);
            return ok;
        };
        __user_cap_header_struct cabecalho {_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct nenhuma[2] {};
        if (unshare(CLONE_NEWUSER) != 0 || !escreve("/proc/self/setgroups", "deny")
            || !escreve("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
            || !escreve("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")
            || (limite && !escreve(std::string("/proc/sys/user/") + limite, "0"))
            || syscall(SYS_capset, &cabecalho, nenhuma) != 0)
            _exit(77);
        const QByteArray texto = bloco().toUtf8();
        _exit(write(canal[1], texto.constData(), size_t(texto.size())) == texto.size() ? 0 : 1);
    }
    close(canal[1]);
    QByteArray lido;
    char parte[4096];
    for (ssize_t n; (n = read(canal[0], parte, sizeof parte)) > 0;)
        lido.append(parte, n);
    close(canal[0]);
    int estado = 0;
    waitpid(filho, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) == 77)
        return std::nullopt;
    return QString::fromUtf8(lido);
}

// A file in log mode that this user may not write is copied without the engine's read transaction, watched by the
// system for a write of another program meanwhile. A system that refuses the watch, out of instances or out of
// watches, is named with what to do, not taken for another program changing the file; watched, the file copies.
TEST(CopiaSegura, VigiaRecusadaPeloSistemaDizOQueFazer)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("log.dts"));
    ASSERT_TRUE(Executa(arquivo, "PRAGMA journal_mode = WAL; CREATE TABLE a (v); INSERT INTO a VALUES (1)"));
    ASSERT_EQ(chmod(QFile::encodeName(arquivo).constData(), 0444), 0);
    struct Caso {
        const char* limite;
        QString motivo;
    };
    const Caso casos[] = {
        {nullptr, QString()},
        {"max_inotify_instances", MotivosArquivo::SemVigia(EMFILE)},
        {"max_inotify_watches", MotivosArquivo::SemVigia(ENOSPC)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.limite ? c.limite : "com vigia");
        const std::optional<QString> motivo = SemInotify(c.limite, [&arquivo] {
            const PastaPrivada::Pasta privada;
            ConexaoLimitada::Orcamento orcamento;
            return CopiaSegura::Copia(ArquivoDestino::Destino(arquivo), privada, &orcamento).Descricao;
        });
        if (!motivo)
            GTEST_SKIP() << "O sistema não oferece espaços de nomes de usuário.";
        EXPECT_EQ(motivo->toStdString(), c.motivo.toStdString());
        EXPECT_EQ(motivo->startsWith(QStringLiteral("O sistema recusou vigiar o arquivo durante a leitura")),
            c.limite != nullptr);
    }
}

// The text the block gives, run in a child process whose kernel answers the system call with the error; nothing where
// the system takes no such filter.
std::optional<QString> ComRecusa(long chamada, int erro, const std::function<QString()>& bloco)
{
    const QTemporaryDir pasta;
    const QString saida = pasta.filePath(QStringLiteral("saida"));
    if (!ComChamadaRecusada(chamada, erro, [&] {
            QFile f(saida);
            const QByteArray texto = bloco().toUtf8();
            return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size();
        }))
        return std::nullopt;
    return QString::fromUtf8(LeBytes(saida));
}

// With the watch refused by the system, a file is copied only under the engine's read transaction, and what the
// transaction does not stop is still caught, never copied: another file put at the name once the file is held, a page
// another program adds to the file in place, or another file met by the reading of the header before the engine holds
// the file, which would have the engine read a file in log mode as one that is not, and leave a log and an index beside
// it. Nothing is left beside the file.
TEST(CopiaSegura, SemVigiaOArquivoMudadoAindaERecusado)
{
    struct Recusa {
        long chamada;
        int erro;
        const char* nome;
    };
    const Recusa recusas[] = {
        {SYS_inotify_init1, EMFILE, "inotify_init1"},
        {SYS_inotify_add_watch, ENOSPC, "inotify_add_watch"},
    };
    enum class Acao { Nada, Troca, Cresce, CabecalhoDeOutro };
    struct Caso {
        const char* descricao;
        const char* modo;
        Acao acao;
        QString motivo; // empty: the watch's refusal
    };
    const Caso casos[] = {
        {"nada muda", "DELETE", Acao::Nada, QStringLiteral("1/1")},
        {"outro arquivo posto no nome", "DELETE", Acao::Troca, MotivosArquivo::EmUso},
        {"uma página a mais", "DELETE", Acao::Cresce, MotivosArquivo::Danificado},
        {"cabeçalho de outro arquivo", "WAL", Acao::CabecalhoDeOutro, QString()},
    };
    for (const Recusa& r : recusas)
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(r.nome) + ", " + c.descricao);
            const QTemporaryDir pasta;
            const QString banco = pasta.filePath(QStringLiteral("obra.dts")),
                          outro = pasta.filePath(QStringLiteral("outro.dts")),
                          guardado = pasta.filePath(QStringLiteral("guardado.dts"));
            ASSERT_TRUE(CriaBanco(banco, c.modo) && CriaBanco(outro, "DELETE") && Executa(outro, "UPDATE z SET v = 2"));
            const QByteArray b = QFile::encodeName(banco), o = QFile::encodeName(outro),
                             g = QFile::encodeName(guardado);
            const std::optional<QString> v = ComRecusa(r.chamada, r.erro, [&] {
                const ArquivoDestino::Destino destino(banco);
                if (c.acao == Acao::CabecalhoDeOutro
                    && (rename(b.constData(), g.constData()) != 0 || rename(o.constData(), b.constData()) != 0))
                    return QStringLiteral("trocado antes da cópia");
                return Valores(destino, [&](Momento m) {
                    if (c.acao == Acao::CabecalhoDeOutro && m == Momento::LogVigiado)
                        rename(g.constData(), b.constData());
                    else if (c.acao == Acao::Troca && m == Momento::Travada)
                        rename(o.constData(), b.constData());
                    else if (c.acao == Acao::Cresce && m == Momento::Travada) {
                        QFile f(banco);
                        if (f.open(QIODevice::Append))
                            f.write(QByteArray(4096, 0));
                    }
                });
            });
            if (!v)
                GTEST_SKIP() << "O sistema não aceita filtros de chamadas.";
            EXPECT_EQ(
                v->toStdString(), (c.motivo.isEmpty() ? MotivosArquivo::SemVigia(r.erro) : c.motivo).toStdString());
            EXPECT_EQ(QDir(pasta.path())
                          .entryList({QStringLiteral("*-journal"), QStringLiteral("*-wal"), QStringLiteral("*-shm")})
                          .join(u' ')
                          .toStdString(),
                "");
        }
}

QString AoLado(const QTemporaryDir& pasta)
{
    return QDir(pasta.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(u' ');
}

// Reading a file in the engine's log mode leaves nothing beside it that was not there, whatever lies there: an empty
// journal, an empty log, an index left without its log, or a log a crash left without its index, whose commit the
// reading holds.
TEST(CopiaSegura, LeituraEmModoDeLogNaoDeixaNadaAoLado)
{
    struct Caso {
        const char* vazio; // an empty file beside the project
        const char* queda; // what another program committed to its log before a crash, its index removed since
        const char* valores;
    };
    const Caso casos[] = {
        {"-journal", nullptr, "1/1"},
        {"-wal", nullptr, "1/1"},
        // An index no program keeps: one that uses the file keeps its log beside it too.
        {"-shm", nullptr, "1/1"},
        {nullptr, "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 2", "2/1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vazio ? c.vazio : c.queda);
        const QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("obra.dts"));
        ASSERT_TRUE(CriaBanco(arquivo, "WAL"));
        if (c.vazio)
            ASSERT_TRUE(QFile(arquivo + QLatin1String(c.vazio)).open(QIODevice::WriteOnly));
        else {
            const pid_t outro = OutroPrograma(arquivo, c.queda);
            ASSERT_GT(outro, 0);
            Para(outro);
            ASSERT_TRUE(QFile::remove(arquivo + QStringLiteral("-shm")));
        }
        const QString antes = AoLado(pasta);
        EXPECT_EQ(Valores(ArquivoDestino::Destino(arquivo)).toStdString(), c.valores);
        EXPECT_EQ(AoLado(pasta).toStdString(), antes.toStdString());
    }
}

// Two instances of the program read one file in log mode at once, over and over: every reading is the file's, and
// none leaves a log or an index beside it.
TEST(CopiaSegura, DuasInstanciasLendoAoMesmoTempoNaoDeixamNadaAoLado)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("obra.dts"));
    ASSERT_TRUE(CriaBanco(arquivo, "WAL"));
    auto leituras = [&] {
        int lidas = 0;
        for (int i = 0; i < 300; ++i)
            lidas += Valores(ArquivoDestino::Destino(arquivo)) == QLatin1String("1/1");
        return lidas;
    };
    const pid_t outra = fork();
    if (outra == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        _exit(leituras() == 300 ? 0 : 1);
    }
    EXPECT_EQ(leituras(), 300);
    int estado = 0;
    ASSERT_EQ(waitpid(outra, &estado, 0), outra);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    EXPECT_EQ(AoLado(pasta).toStdString(), "obra.dts");
}

// Another program acts between the reading of a file's bytes and of those beside it, the file copied without the
// engine's read transaction: its write into the file or into a log a crash left, its index beside a file in log mode,
// or its log beside an index that was left alone, is told as the file in use, never read as a state; a journal a crash
// left that comes to name another file is refused, naming it, and the file it names stays. So is a log and its index
// that a program left, crashing, between the watch on the log and the look at it: the log was never watched.
TEST(CopiaSegura, OutroProgramaEntreAsLeiturasDosBytes)
{
    const QTemporaryDir pasta;
    const QString notas = pasta.filePath(QStringLiteral("notas.txt"));
    GravaBytes(notas, "Vigas a conferir.\n");
    struct Caso {
        const char* modo;
        const char* queda; // another program's change cut by a crash before the copy
        const char* durante; // what another program does between the readings, staying there
        QString motivo;
        bool indiceSozinho = false; // an index no program keeps lies beside the file before the copy
        Momento quando = Momento::ArquivoLido;
        bool cai = false; // the other program crashes as soon as it has done it
    };
    const Caso casos[] = {
        // In exclusive mode the other program keeps its index in memory: only its write into the file tells.
        {"WAL", nullptr,
            "PRAGMA locking_mode = EXCLUSIVE; UPDATE a SET v = 2; UPDATE z SET v = 2; "
            "PRAGMA wal_checkpoint(TRUNCATE); UPDATE z SET v = 3",
            MotivosArquivo::EmUso},
        {"WAL", nullptr, "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 2", MotivosArquivo::EmUso},
        {"WAL", nullptr, "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 2", MotivosArquivo::EmUso, true},
        // A log and an index a crash left, no program using them: only the other program's write into the log tells.
        {"WAL", "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 2",
            "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 3", MotivosArquivo::EmUso},
        {"DELETE", "PRAGMA cache_size = 1; BEGIN; UPDATE meio SET x = randomblob(500); UPDATE a SET v = 2", nullptr,
            MotivosArquivo::NomeiaOutroArquivo(QStringLiteral("Ao lado do arquivo, obra.dts-journal"))},
        {"WAL", nullptr, "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 2", MotivosArquivo::EmUso, false,
            Momento::LogVigiado, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.durante ? c.durante : c.queda);
        const QString arquivo = pasta.filePath(QStringLiteral("caso%1/obra.dts").arg(++n));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(arquivo).path()));
        ASSERT_TRUE(CriaBanco(arquivo, c.modo));
        if (c.queda) {
            const pid_t outro = OutroPrograma(arquivo, c.queda);
            ASSERT_GT(outro, 0);
            Para(outro);
        }
        if (c.indiceSozinho)
            GravaBytes(arquivo + QStringLiteral("-shm"), QByteArray());
        const QString diario = arquivo + QStringLiteral("-journal");
        pid_t outro = 0;
        EXPECT_EQ(Valores(ArquivoDestino::Destino(arquivo),
                      [&](Momento m) {
                          if (m != c.quando)
                              return;
                          if (c.durante)
                              outro = OutroPrograma(arquivo, c.durante);
                          else
                              GravaBytes(diario, LeBytes(diario) + RegistroDeVariosBancos(notas));
                          if (c.cai && outro > 0) {
                              Para(outro);
                              outro = 0;
                          }
                      })
                      .toStdString(),
            c.motivo.toStdString());
        EXPECT_GE(outro, 0);
        if (outro > 0)
            Para(outro);
        EXPECT_EQ(LeBytes(notas).toStdString(), "Vigas a conferir.\n");
    }
}

// Another file put at the name after the look, a link to it or the file itself, is not the one copied: refused as what
// it is, or as the work of another program.
TEST(CopiaSegura, OutroArquivoNoLugarDepoisDoOlharNaoECopiado)
{
    struct Caso {
        const char* descricao;
        bool ligacao;
        QString motivo;
    };
    const Caso casos[] = {
        {"ligação", true, QStringLiteral("O caminho é uma ligação, que o banco de dados não segue.")},
        {"outro arquivo", false, MotivosArquivo::EmUso},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QTemporaryDir pasta;
        const QString banco = pasta.filePath(QStringLiteral("banco.dts")),
                      outro = pasta.filePath(QStringLiteral("outro.dts"));
        ASSERT_TRUE(CriaBanco(banco, "DELETE") && CriaBanco(outro, "DELETE") && Executa(outro, "UPDATE z SET v = 2"));
        const ArquivoDestino::Destino destino(banco);
        ASSERT_TRUE(QFile::remove(banco) && (c.ligacao ? QFile::link(outro, banco) : QFile::rename(outro, banco)));
        EXPECT_EQ(Valores(destino).toStdString(), c.motivo.toStdString());
    }
}

// In a folder every user may write, another user moves the engineer's project folder away and puts a link to a private
// folder of the engineer's at its name once the engine holds the file for reading: the copy is of the file the look
// found, never of the private one.
TEST(CopiaSegura, PastaTrocadaPorLigacaoDepoisDoOlharNaoESeguida)
{
    const QTemporaryDir raiz;
    const QDir base(raiz.path());
    ASSERT_TRUE(base.mkpath(QStringLiteral("comum/obra")) && base.mkdir(QStringLiteral("privado")));
    ASSERT_EQ(chmod(QFile::encodeName(base.filePath(QStringLiteral("comum"))).constData(), 0777), 0);
    const QString banco = base.filePath(QStringLiteral("comum/obra/banco.dts"));
    const QString privado = base.filePath(QStringLiteral("privado/banco.dts"));
    ASSERT_TRUE(CriaBanco(banco, "DELETE") && CriaBanco(privado, "DELETE") && Executa(privado, "UPDATE z SET v = 2"));
    const QByteArray obra = QFile::encodeName(base.filePath(QStringLiteral("comum/obra")));
    const ArquivoDestino::Destino destino(banco);
    const QString v = Valores(destino, [&](Momento m) {
        if (m != Momento::Travada)
            return;
        ASSERT_EQ(rename(obra.constData(), (obra + "-movida").constData()), 0);
        ASSERT_EQ(
            symlink(QFile::encodeName(base.filePath(QStringLiteral("privado"))).constData(), obra.constData()), 0);
        ASSERT_EQ(lchown(obra.constData(), 65534, 65534), 0) << "os donos de teste pedem root";
    });
    EXPECT_EQ(v.toStdString(), "1/1");
}

// In a folder every user may write, another user moves the engineer's project folder away and puts a folder of its
// own, with a file of its own at the name, in its place: between the walk to the folder and the look at the name, or
// once the look is done; the file in its rollback journal's mode, or in the engine's log mode with another program
// holding it. What Open copies is the file the look found, in its moved folder, or nothing, saying that the folder was
// moved; never the other user's file. A log and its index that a crash left, with no file put at the name, are read
// with no engine, watched where the look found them: that file copies, with what its log holds.
TEST(CopiaSegura, PastaMovidaNaLeituraNuncaLeOutroArquivo)
{
    EnsaioDeFuncoes ensaio;
    if (geteuid() != 0)
        GTEST_SKIP() << "os donos de teste pedem root";
    struct Caso {
        bool naPasta; // between the walk and the look at the name, else after the look
        const char* modo;
        bool caiu = false; // the other program crashed, leaving its log and index, and nothing is put at the name
    };
    const Caso casos[] = {{true, "DELETE"}, {true, "WAL"}, {false, "DELETE"}, {false, "WAL"}, {false, "WAL", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.naPasta ? "entre a caminhada e o olhar, " : "depois do olhar, ") + c.modo
            + (c.caiu ? ", caiu" : ""));
        const QTemporaryDir raiz;
        const QString obra = ObraEmPastaComum(raiz.path());
        ASSERT_FALSE(obra.isEmpty());
        const QString banco = obra + QStringLiteral("/banco.dts");
        ASSERT_TRUE(CriaBanco(banco, c.modo));
        pid_t outro = std::string(c.modo) == "WAL"
            ? OutroPrograma(banco, "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 3; UPDATE z SET v = 3")
            : 0;
        ASSERT_GE(outro, 0);
        if (c.caiu) {
            Para(outro);
            outro = 0;
        }
        const auto troca = [&](const QString& caminho) {
            // The walk reaches every folder on the way: the one of the file is moved.
            if (c.naPasta && caminho != obra)
                return;
            ensaio.NaPasta({});
            ensaio.AoOlhar({});
            ASSERT_TRUE(TrocaPorPastaDeOutro(obra));
            if (!c.caiu) {
                ASSERT_TRUE(CriaBanco(banco, "DELETE") && Executa(banco, "UPDATE a SET v = 2; UPDATE z SET v = 2"));
                ASSERT_EQ(chown(QFile::encodeName(banco).constData(), 65534, 65534), 0);
            }
        };
        if (c.naPasta)
            ensaio.NaPasta(troca);
        else
            ensaio.AoOlhar(troca);
        const ArquivoDestino::Destino destino(banco);
        ensaio.NaPasta({});
        ensaio.AoOlhar({});
        const QString v = Valores(destino);
        if (outro > 0)
            Para(outro);
        EXPECT_EQ(v.toStdString(),
            c.caiu ? "3/3"
                   : QStringLiteral("A pasta %1 foi movida ou trocada enquanto o Tessarindo a usava; tente de novo.")
                         .arg(obra)
                         .toStdString());
    }
}

// A file in the engine's log mode with no log beside it is copied without the engine's read transaction, watched; once
// the look is done, another program moves its folder away and puts one of its own, with another file at the name, at
// its path. The watch is on the file the look found: another program's write into it while it is copied (its own first
// byte written back) refuses the copy, said as the folder moved; with no write, the file found copies.
TEST(CopiaSegura, VigiaOArquivoAchadoNaPastaMovida)
{
    for (const bool escrito : {false, true}) {
        SCOPED_TRACE(escrito ? "escrito durante a cópia" : "nada escrito");
        const QTemporaryDir raiz;
        const QString obra = raiz.filePath(QStringLiteral("obra")), movida = obra + QStringLiteral("-movida");
        const QString banco = obra + QStringLiteral("/banco.dts");
        ASSERT_TRUE(QDir().mkpath(obra) && CriaBanco(banco, "WAL"));
        const ArquivoDestino::Destino destino(banco);
        ASSERT_TRUE(QDir().rename(obra, movida) && QDir().mkpath(obra) && CriaBanco(banco, "WAL"));
        const QString v = Valores(destino, [&](Momento m) {
            if (!escrito || m != Momento::Travada)
                return;
            QFile f(movida + QStringLiteral("/banco.dts"));
            char primeiro = 0;
            ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.getChar(&primeiro) && f.seek(0) && f.putChar(primeiro));
        });
        EXPECT_EQ(v.toStdString(), escrito ? MotivosArquivo::Movida(obra).toStdString() : "1/1");
    }
}

// A path the engine is held to, as Save holds it to its copy, stays held to that file when the file at the path is read
// again, as Save reads its copy back: another file put there meanwhile is refused for the first holder's reason, while
// the reading lasts and after it.
TEST(CopiaSegura, CaminhoFixadoFicaNoArquivoAoLerDeNovo)
{
    const QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("banco.dts")),
                  outro = pasta.filePath(QStringLiteral("outro.dts"));
    ASSERT_TRUE(CriaBanco(banco, "DELETE") && CriaBanco(outro, "DELETE") && Executa(outro, "UPDATE z SET v = 2"));
    const int fd = open(QFile::encodeName(banco).constData(), O_PATH | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const QString trocada = QStringLiteral("A cópia foi trocada.");
    {
        const CamadaArquivos::Fixado fixado(banco, fd, trocada);
        ASSERT_TRUE(QFile::remove(banco) && QFile::rename(outro, banco));
        EXPECT_EQ(Valores(ArquivoDestino::Destino(banco)).toStdString(), trocada.toStdString());
        EXPECT_EQ(Valores(ArquivoDestino::Destino(banco)).toStdString(), trocada.toStdString());
    }
    close(fd);
    EXPECT_EQ(Valores(ArquivoDestino::Destino(banco)).toStdString(), "1/2");
}

// The path is checked as it is opened: a pipe put in the place of the file never holds the copy up waiting for
// another program to write into it, and is named as what it is.
TEST(CopiaSegura, PipeNoLugarDoArquivoNaoPrendeACopia)
{
    const QTemporaryDir pasta;
    const QString pipe = pasta.filePath(QStringLiteral("pipe.dts"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    std::atomic<bool> pronta {false};
    ResultadoArquivo r;
    std::thread copia([&] {
        const PastaPrivada::Pasta privada;
        ConexaoLimitada::Orcamento orcamento;
        r = CopiaSegura::Copia(ArquivoDestino::Destino(pipe), privada, &orcamento);
        pronta = true;
    });
    for (int i = 0; i < 1000 && !pronta; ++i)
        usleep(10000);
    const bool presa = !pronta;
    // A copy held up is let go: a writer that comes and goes at once ends what it waits for.
    while (!pronta) {
        const int fd = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            close(fd);
        usleep(1000);
    }
    copia.join();
    EXPECT_FALSE(presa);
    EXPECT_EQ(r.Descricao.toStdString(), "O caminho é um pipe, não um arquivo comum.");
}

// Another program's journal beside a file is undone in the copy only while no program holds the file for writing, as
// the engine would: while one does, the file itself is the last committed state and is copied as it is, and while one
// holds it past the wait, with its journal in memory and nothing beside the file, the file is said in use. Once that
// program lets go, the journal left is undone and the file copies.
TEST(CopiaSegura, DiarioDesfeitoSoSemProgramaGravando)
{
    struct Caso {
        const char* nome;
        bool parou; // a program that stopped in the middle of a change left its journal beside the file
        const char* gravando; // what another program that holds the file for writing has done, if any
        QString durante, depois; // copied while it holds the file, and once it lets go
    };
    const Caso casos[] = {
        {"diário de um programa que parou", true, nullptr, QStringLiteral("1/1"), QStringLiteral("1/1")},
        {"diário ao lado de um programa que grava", true, "BEGIN IMMEDIATE", QStringLiteral("2/1"),
            QStringLiteral("1/1")},
        {"programa com o diário na memória", false,
            "PRAGMA journal_mode = MEMORY; PRAGMA cache_size = 1; BEGIN EXCLUSIVE; UPDATE a SET v = 2; "
            "UPDATE meio SET x = randomblob(500)",
            MotivosArquivo::EmUso, QStringLiteral("1/1")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("obra.dts")),
                      diario = arquivo + QStringLiteral("-journal");
        ASSERT_TRUE(CriaBanco(arquivo, "DELETE"));
        if (c.parou)
            ParaNoMeio(arquivo, "PRAGMA journal_mode = DELETE");
        // The journal set aside while the program begins, which would undo it.
        ASSERT_TRUE(!c.parou || QFile::rename(diario, diario + QStringLiteral(".fora")));
        sqlite3* outro = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(arquivo).constData(), &outro), SQLITE_OK);
        ASSERT_TRUE(!c.gravando || sqlite3_exec(outro, c.gravando, nullptr, nullptr, nullptr) == SQLITE_OK);
        ASSERT_TRUE(!c.parou || QFile::rename(diario + QStringLiteral(".fora"), diario));
        EXPECT_EQ(ValoresDaCopia(arquivo).toStdString(), c.durante.toStdString());
        sqlite3_exec(outro, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(outro);
        EXPECT_EQ(QFileInfo::exists(diario), c.parou);
        EXPECT_EQ(ValoresDaCopia(arquivo).toStdString(), c.depois.toStdString());
    }
}

// A journal a program that stopped in the middle of a change left beside the file, which the engine cannot undo in the
// copy on a disk that fails to sync: Open says so, naming the journal beside the engineer's file, and the file and its
// journal stay as they were.
TEST(CopiaSegura, DiarioQueNaoSeDesfazENomeado)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("obra.dts")), diario = arquivo + QStringLiteral("-journal");
    ASSERT_TRUE(CriaBanco(arquivo, "DELETE"));
    ParaNoMeio(arquivo, "PRAGMA journal_mode = DELETE");
    const QByteArray bytes = LeBytes(arquivo), bytesDiario = LeBytes(diario);
    const std::optional<QString> motivo = ComRecusa(SYS_fdatasync, EIO, [&] {
        const PastaPrivada::Pasta privada;
        ConexaoLimitada::Orcamento orcamento;
        return CopiaSegura::Copia(ArquivoDestino::Destino(arquivo), privada, &orcamento).Descricao;
    });
    if (!motivo)
        GTEST_SKIP() << "O sistema não aceita filtros de chamadas.";
    EXPECT_EQ(motivo->toStdString(),
        "Ao lado do arquivo, obra.dts-journal guarda uma alteração que outro programa deixou pela metade, e o "
        "Tessarindo não conseguiu desfazê-la: Erro de leitura ou gravação no disco.");
    EXPECT_TRUE(LeBytes(arquivo) == bytes);
    EXPECT_TRUE(LeBytes(diario) == bytesDiario);
}

// A file in the engine's log mode whose log and index a program left when it crashed, no program using them now, is
// copied with what was committed in the log, never said in use, and the log and the index keep their bytes: the engine,
// which would rebuild the index, does not open the file.
TEST(CopiaSegura, LogEIndiceDeixadosPorProgramaQueParouNaoEstaoEmUso)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("obra.dts"));
    ASSERT_TRUE(CriaBanco(arquivo, "WAL"));
    const pid_t outro = OutroPrograma(arquivo, "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 2");
    ASSERT_GT(outro, 0);
    Para(outro);
    const QString log = arquivo + QStringLiteral("-wal"), indice = arquivo + QStringLiteral("-shm");
    const QByteArray bytesLog = LeBytes(log), bytesIndice = LeBytes(indice);
    ASSERT_FALSE(bytesLog.isEmpty() || bytesIndice.isEmpty());
    const QString antes = AoLado(pasta);
    EXPECT_EQ(ValoresDaCopia(arquivo).toStdString(), "2/1");
    EXPECT_TRUE(LeBytes(log) == bytesLog);
    EXPECT_TRUE(LeBytes(indice) == bytesIndice);
    EXPECT_EQ(AoLado(pasta).toStdString(), antes.toStdString());
}

// Whether another program changed the file since its mark was taken and it was copied: a value committed into it, its
// very bytes written back, or a log left beside it, each is told; a file left alone is not.
TEST(CopiaSegura, MudouDizSeOutroProgramaMexeuNoArquivo)
{
    struct Caso {
        const char* nome;
        std::function<void(const QString&)> depois;
        bool mudou;
    };
    const Caso casos[] = {
        {"nada", [](const QString&) {}, false},
        {"um valor mudado", [](const QString& arquivo) { EXPECT_TRUE(Executa(arquivo, "UPDATE a SET v = 2")); }, true},
        // Reading twice cannot tell these apart: only the mark can.
        {"os mesmos bytes escritos de novo",
            [](const QString& arquivo) {
                // Past the tick of the system's clock, so that the write gives the file other times.
                usleep(10000);
                GravaBytes(arquivo, LeBytes(arquivo));
            },
            true},
        {"um log deixado ao lado",
            [](const QString& arquivo) {
                const pid_t outro = OutroPrograma(arquivo, "PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 1");
                EXPECT_GT(outro, 0);
                Para(outro);
            },
            true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("obra.dts"));
        ASSERT_TRUE(CriaBanco(arquivo, "WAL"));
        const ArquivoDestino::Destino destino(arquivo);
        const CopiaSegura::Marca marca = CopiaSegura::Marcado(destino);
        const PastaPrivada::Pasta privada;
        ConexaoLimitada::Orcamento orcamento;
        const ResultadoArquivo copia = CopiaSegura::Copia(destino, privada, &orcamento);
        ASSERT_EQ(copia.Descricao.toStdString(), "");
        c.depois(arquivo);
        EXPECT_EQ(CopiaSegura::Mudou(destino, privada, marca), c.mudou);
    }
}

// Open's copy takes only what the engine would read as a whole database: an empty file is no project, a text no
// database, and a database cut short by a page is damaged.
TEST(CopiaSegura, SoCopiaUmBancoInteiro)
{
    const QTemporaryDir pasta;
    const QString banco = pasta.filePath(QStringLiteral("banco.dts"));
    ASSERT_TRUE(CriaBanco(banco, "DELETE"));
    const QByteArray inteiro = LeBytes(banco);
    struct Caso {
        const char* nome;
        QByteArray bytes;
        QString motivo;
    };
    const Caso casos[] = {
        {"inteiro", inteiro, {}},
        {"vazio", {}, MotivosArquivo::NaoEProjeto},
        {"texto", "Vigas a conferir.\n", MotivosArquivo::NaoEBanco},
        {"uma página a menos", inteiro.left(inteiro.size() - 4096), MotivosArquivo::Danificado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = pasta.filePath(QString::fromUtf8(c.nome));
        GravaBytes(arquivo, c.bytes);
        const PastaPrivada::Pasta privada;
        ConexaoLimitada::Orcamento orcamento;
        const ResultadoArquivo r = CopiaSegura::Copia(ArquivoDestino::Destino(arquivo), privada, &orcamento);
        EXPECT_EQ(r.Descricao.toStdString(), c.motivo.toStdString());
        EXPECT_EQ(r.Numero, c.motivo.isEmpty() ? 0 : ConexaoLimitada::ConteudoInvalido);
    }
}

} // namespace
