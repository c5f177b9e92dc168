#include "arquivos/AlteracaoPendente.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/Bancos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// What lies in the folder, each entry by name.
QString NaPasta(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(u' ');
}

// A change another program left beside the file, in each of the engine's ways of keeping one, is ended as the engine's
// next opening of the file would end it before Save puts its file in that place: the journal undone, the log written
// into the file, and nothing left beside it that a file put there would be read with. Beside a name with no file, the
// journal or the log goes.
TEST(AlteracaoPendente, AlteracaoDeixadaPorOutroProgramaEConcluida)
{
    struct Caso {
        const char* nome;
        const char* modo; // the other program's way of keeping its change
        bool semArquivo; // the file itself removed since
        const char* fica; // what lies in the folder once the change is ended
        const char* valores; // of the file then
    };
    const Caso casos[] = {
        {"diário apagado", "PRAGMA journal_mode = DELETE", false, "obra.dts", "1/1"},
        {"diário truncado", "PRAGMA journal_mode = TRUNCATE", false, "obra.dts", "1/1"},
        {"diário mantido", "PRAGMA journal_mode = PERSIST", false, "obra.dts", "1/1"},
        {"sem sincronia", "PRAGMA synchronous = OFF", false, "obra.dts", "1/1"},
        {"log", "PRAGMA journal_mode = WAL", false, "obra.dts", "2/2"},
        {"diário sem arquivo", "PRAGMA journal_mode = DELETE", true, "", nullptr},
        // The index alone is no program's, and opens nothing.
        {"log sem arquivo", "PRAGMA journal_mode = WAL", true, "obra.dts-shm", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QTemporaryDir pasta;
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        ASSERT_TRUE(CriaBanco(obra, "DELETE"));
        ParaNoMeio(obra, c.modo);
        ASSERT_NE(NaPasta(pasta.path()), QStringLiteral("obra.dts"));
        ASSERT_TRUE(!c.semArquivo || QFile::remove(obra));
        ArquivoDestino::Destino destino(obra);
        EXPECT_EQ(AlteracaoPendente::Conclui(destino).toStdString(), "");
        EXPECT_EQ(NaPasta(pasta.path()).toStdString(), c.fica);
        if (c.valores) {
            EXPECT_EQ(ValoresDoArquivo(obra).toStdString(), c.valores);
        }
    }
}

// While another program still works on the file, with its log not yet written into the file, in the middle of a
// change whose journal it keeps in memory, which leaves nothing beside the file but its lock, or only reading it, the
// file is left to it: said held by that program, it keeps its bytes.
TEST(AlteracaoPendente, ArquivoEmUsoFicaComOOutroPrograma)
{
    const char* trabalhos[] = {
        "BEGIN; SELECT count(*) FROM a",
        "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; UPDATE a SET v = 2",
        "PRAGMA journal_mode = MEMORY; PRAGMA cache_size = 1; BEGIN EXCLUSIVE; UPDATE a SET v = 2; "
        "UPDATE meio SET x = randomblob(500)",
    };
    for (const char* trabalho : trabalhos) {
        SCOPED_TRACE(trabalho);
        const QTemporaryDir pasta;
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        ASSERT_TRUE(CriaBanco(obra, "DELETE"));
        const pid_t outro = OutroPrograma(obra, trabalho);
        ASSERT_GT(outro, 0);
        const QByteArray antes = LeBytes(obra);
        const QString aoLado = NaPasta(pasta.path());
        ArquivoDestino::Destino destino(obra);
        EXPECT_EQ(AlteracaoPendente::Conclui(destino).toStdString(), MotivosArquivo::Travado.toStdString());
        EXPECT_TRUE(LeBytes(obra) == antes);
        EXPECT_EQ(NaPasta(pasta.path()).toStdString(), aoLado.toStdString());
        Para(outro);
    }
}

// A journal the engine passes over keeps neither Open's copy nor Save from the file: one whose header is zero (a change
// that ended, its pages left in a journal kept for the next), or one whose record names a list of journals that no
// longer exists (a change over several databases that was committed). The file read is the file as it is, and the file
// the record names stays as it was.
TEST(AlteracaoPendente, DiarioQueOMotorDispensaNaoImpedeNada)
{
    struct Caso {
        const char* nome;
        std::function<QByteArray(const QString&)> diario; // of the file at the path
    };
    const QTemporaryDir pasta;
    const QString notas = pasta.filePath(QStringLiteral("notas.txt"));
    GravaBytes(notas, "Vigas a conferir.\n");
    const Caso casos[] = {
        {"cabeçalho zerado",
            [&](const QString& obra) {
                ParaNoMeio(obra, "PRAGMA journal_mode = DELETE");
                QByteArray terminado = LeBytes(obra + QStringLiteral("-journal"));
                // The engine undoes the change, and the journal goes with it.
                EXPECT_TRUE(Executa(obra, "PRAGMA schema_version"));
                return terminado.replace(0, 28, QByteArray(28, 0)) + RegistroDeVariosBancos(notas);
            }},
        {"lista que não existe",
            [&](const QString&) { return DiarioDeVariosBancos(pasta.filePath(QStringLiteral("lista"))); }},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString obra = pasta.filePath(QStringLiteral("obra%1.dts").arg(++n));
        ASSERT_TRUE(CriaBanco(obra, "DELETE"));
        GravaBytes(obra + QStringLiteral("-journal"), c.diario(obra));
        EXPECT_EQ(ValoresDaCopia(obra).toStdString(), "1/1");
        ArquivoDestino::Destino destino(obra);
        EXPECT_EQ(AlteracaoPendente::Conclui(destino).toStdString(), "");
        EXPECT_EQ(ValoresDoArquivo(obra).toStdString(), "1/1");
        EXPECT_EQ(LeBytes(notas).toStdString(), "Vigas a conferir.\n");
    }
}

// Another program moves the folder of a name with no file away once the look is done, and puts at its path a link to
// the engineer's folder, which holds a journal of that name: the journal that belongs to nothing goes from the folder
// the look found, and the engineer's, reached through the link, stays.
TEST(AlteracaoPendente, DiarioSemArquivoApagadoSoNaPastaAchada)
{
    const QTemporaryDir raiz;
    const QString obras = raiz.filePath(QStringLiteral("obras")), privada = raiz.filePath(QStringLiteral("privada"));
    ASSERT_TRUE(QDir().mkpath(obras) && QDir().mkpath(privada));
    GravaBytes(obras + QStringLiteral("/nova.dts-journal"), "resto");
    GravaBytes(privada + QStringLiteral("/nova.dts-journal"), "Diário de uma alteração do engenheiro");
    ArquivoDestino::Destino destino(obras + QStringLiteral("/nova.dts"));
    ASSERT_TRUE(destino.Ausente());
    ASSERT_TRUE(QFile::rename(obras, obras + QStringLiteral(".velha")) && QFile::link(privada, obras));
    EXPECT_EQ(AlteracaoPendente::Conclui(destino).toStdString(), "");
    EXPECT_EQ(NaPasta(obras + QStringLiteral(".velha")).toStdString(), "");
    EXPECT_EQ(
        LeBytes(privada + QStringLiteral("/nova.dts-journal")).toStdString(), "Diário de uma alteração do engenheiro");
}

// Another user's database, its last commit still in its log, put at the name with its log and index once the look is
// done: the change is ended only in the file the look found, so that database is neither written into nor loses its
// log; the reason says the file was swapped.
TEST(AlteracaoPendente, SoNoArquivoQueOOlharAchou)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário pede root";
    const QTemporaryDir pasta;
    const QString obra = pasta.filePath(QStringLiteral("obra.dts")), dele = pasta.filePath(QStringLiteral("dele.dts"));
    ASSERT_TRUE(CriaBanco(obra, "DELETE") && CriaBanco(dele, "DELETE"));
    ParaNoMeio(dele, "PRAGMA journal_mode = WAL");
    const QStringList sufixos = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    for (const QString& s : sufixos)
        ASSERT_EQ(chown(QFile::encodeName(dele + s).constData(), 65534, 65534), 0) << s.toStdString();
    ArquivoDestino::Destino destino(obra);
    QByteArray antes;
    for (const QString& s : sufixos) {
        antes += LeBytes(dele + s);
        ASSERT_EQ(rename(QFile::encodeName(dele + s).constData(), QFile::encodeName(obra + s).constData()), 0);
    }
    EXPECT_EQ(AlteracaoPendente::Conclui(destino).toStdString(), MotivosArquivo::Trocado(obra).toStdString());
    QByteArray depois;
    for (const QString& s : sufixos)
        depois += LeBytes(obra + s);
    EXPECT_TRUE(depois == antes);
}

} // namespace
