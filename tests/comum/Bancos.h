#pragma once
#include "arquivos/ArquivoDestino.h"
#include "arquivos/CopiaSegura.h"
#include "arquivos/PastaPrivada.h"
#include "comum/NoBanco.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Databases for the tests of the file module, made and changed by the engine directly, as another program would.

// Runs the statements on the file through a connection of its own.
inline bool Executa(const QString& arquivo, const char* sql)
{
    return NoBanco(arquivo, sql) == SQLITE_OK;
}

// A file with the table a, 100 kB of another table and the table z, each of the two with one value 1, in the
// journal mode given.
inline bool CriaBanco(const QString& arquivo, const char* modo)
{
    return Executa(arquivo,
        (std::string("PRAGMA journal_mode = ") + modo
            + "; CREATE TABLE a (v); INSERT INTO a VALUES (1); CREATE TABLE meio (x); INSERT INTO meio "
              "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 200) "
              "SELECT randomblob(500) FROM c; CREATE TABLE z (v); INSERT INTO z VALUES (1)")
            .c_str());
}

// Another program, in a process of its own, runs the statements on the file and stays there, its connection open,
// until it is killed as a crash would end it; -1 when the statements fail.
inline pid_t OutroPrograma(const QString& arquivo, const char* sql)
{
    int canal[2];
    if (pipe(canal) != 0)
        return -1;
    const pid_t outro = fork();
    if (outro == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        sqlite3* b = nullptr;
        const bool ok = sqlite3_open(QFile::encodeName(arquivo).constData(), &b) == SQLITE_OK
            && sqlite3_exec(b, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        (void)!write(canal[1], ok ? "s" : "n", 1);
        pause();
        _exit(0);
    }
    char feito = 'n';
    const bool ok = read(canal[0], &feito, 1) == 1 && feito == 's';
    close(canal[0]);
    close(canal[1]);
    if (!ok) {
        kill(outro, SIGKILL);
        waitpid(outro, nullptr, 0);
    }
    return ok ? outro : -1;
}

inline void Para(pid_t outro)
{
    kill(outro, SIGKILL);
    waitpid(outro, nullptr, 0);
}

// Another program stops in the middle of a change of a and z in the file, as a crash would stop it, in its way of
// keeping the change: in rollback mode the pages it changed are in the file (a cache of one page) and what undoes them
// in the journal beside it; in log mode its change is committed in the log, not yet written into the file.
inline void ParaNoMeio(const QString& arquivo, const char* modo)
{
    const bool log = std::string(modo).find("WAL") != std::string::npos;
    const std::string sql = std::string(modo)
        + "; PRAGMA wal_autocheckpoint = 0; PRAGMA cache_size = 1; BEGIN; UPDATE a SET v = 2; "
          "UPDATE meio SET x = randomblob(500); UPDATE z SET v = 2"
        + (log ? "; COMMIT" : "");
    const pid_t outro = OutroPrograma(arquivo, sql.c_str());
    ASSERT_GT(outro, 0);
    Para(outro);
}

// The values of a and z in the file, "a/z", read by a connection that only reads; the engine's error else. What lies
// beside the file is taken as the engine takes it.
inline QString ValoresDoArquivo(const QString& arquivo)
{
    sqlite3* b = nullptr;
    sqlite3_stmt* q = nullptr;
    QString v;
    if (sqlite3_open_v2(QFile::encodeName(arquivo).constData(), &b, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(b, "SELECT (SELECT v FROM a) || '/' || (SELECT v FROM z)", -1, &q, nullptr) == SQLITE_OK
        && sqlite3_step(q) == SQLITE_ROW)
        v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    else
        v = QString::fromUtf8(sqlite3_errmsg(b));
    sqlite3_finalize(q);
    sqlite3_close(b);
    return v;
}

// The values of the private copy Open takes of the file, read as Open reads it, by a connection that only reads, so
// that nothing beside the copy is undone there; why there is no copy else.
inline QString ValoresDaCopia(const QString& arquivo)
{
    const PastaPrivada::Pasta pasta;
    ConexaoLimitada::Orcamento orcamento;
    const ResultadoArquivo r = CopiaSegura::Copia(ArquivoDestino::Destino(arquivo), pasta, &orcamento);
    return r.Numero != 0 ? r.Descricao : ValoresDoArquivo(r.Arquivo);
}
