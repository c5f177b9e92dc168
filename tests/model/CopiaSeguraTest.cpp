#include "model/CopiaSegura.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Runs the statements on the file through a connection of its own.
bool Executa(const QString& arquivo, const char* sql)
{
    sqlite3* b = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(arquivo).constData(), &b) == SQLITE_OK
        && sqlite3_exec(b, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(b);
    return ok;
}

// The two values a state sets, as the private copy holds them; the reason when there is no copy.
QString Valores(const QString& arquivo)
{
    const QTemporaryDir pasta;
    ConexaoLimitada::Orcamento orcamento;
    const ResultadoArquivo r = CopiaSegura::Copia(arquivo, pasta, &orcamento);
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
// journal or in the engine's log mode (a checkpoint after every commit): every copy is one of the states.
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
        ASSERT_TRUE(Executa(arquivo,
            (std::string("PRAGMA journal_mode = ") + c.modo
                + "; CREATE TABLE a (v); INSERT INTO a VALUES (1); CREATE TABLE meio (x); INSERT INTO meio "
                  "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 200) "
                  "SELECT randomblob(500) FROM c; CREATE TABLE z (v); INSERT INTO z VALUES (1)")
                .c_str()));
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
            const QString v = Valores(arquivo);
            if (v == QLatin1String("1/1") || v == QLatin1String("2/2"))
                ++lidas;
            else if (outros.size() < 5)
                outros << v;
        }
        kill(escritor, SIGKILL);
        waitpid(escritor, nullptr, 0);
        EXPECT_EQ(outros.join(u' ').toStdString(), "");
        EXPECT_GT(lidas, c.leituras * 2 / 3);
    }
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
        const QTemporaryDir privada;
        ConexaoLimitada::Orcamento orcamento;
        r = CopiaSegura::Copia(pipe, privada, &orcamento);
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

} // namespace
