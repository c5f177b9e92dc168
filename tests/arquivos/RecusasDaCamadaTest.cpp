#include "arquivos/RecusasDaCamada.h"

#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/NoBanco.h"
#include "comum/SemPermissao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

using CamadaArquivos::Recusa;
using CamadaArquivos::Recusas;

// The file refused is named by where it stands to the database the message speaks of: the database itself by its name,
// what lies beside it as beside it (beside the file it copies, for a private copy), a folder on the way to it, and any
// other file by its whole path, even one whose name only begins as the database's or its folder's does.
TEST(RecusasDaCamada, RecusadoNomeadoComoEstaParaOBanco)
{
    const QString aqui = QDir::currentPath();
    struct Caso {
        QString recusado;
        QString banco;
        QString copiado;
        QString oQue;
    };
    const Caso casos[] = {
        {"/obras/obra.dts", "/obras/obra.dts", {}, "O arquivo obra.dts"},
        {"/obras/obra.dts-wal", "/obras/obra.dts", {}, MotivosArquivo::AoLado("/obras/obra.dts-wal")},
        {"/obras/obra.dts-journal", "/obras/./velha/../obra.dts", {}, MotivosArquivo::AoLado("obra.dts-journal")},
        {aqui + "/obra.dts-shm", "obra.dts", {}, MotivosArquivo::AoLado("obra.dts-shm")},
        {"/tmp/copia/c.dts", "/tmp/copia/c.dts", "/obras/obra.dts", "O arquivo obra.dts"},
        {"/tmp/copia/c.dts-journal", "/tmp/copia/c.dts", "/obras/obra.dts",
            MotivosArquivo::AoLado("/obras/obra.dts-journal")},
        {"/obras", "/obras/obra.dts", {}, "No caminho do arquivo, /obras"},
        {"/obr", "/obras/obra.dts", {}, "O arquivo /obr"},
        {"/obras/obra.dts-journalx", "/obras/obra.dts", {}, "O arquivo /obras/obra.dts-journalx"},
        {"/outras/obra.dts-journal", "/obras/obra.dts", {}, "O arquivo /outras/obra.dts-journal"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.recusado.toStdString());
        const Recusas recusas;
        CamadaArquivos::Anota({Recusa::NaoComum, QFile::encodeName(c.recusado).toStdString(), S_IFIFO});
        EXPECT_EQ(
            recusas.Motivo(c.banco, c.copiado).toStdString(), MotivosArquivo::NaoComum(S_IFIFO, c.oQue).toStdString());
        // Refused before it was made: not this one's to say.
        EXPECT_EQ(Recusas().Motivo(c.banco, c.copiado).toStdString(), "");
    }
}

// What lies beside a project of a long name is named with both ends of its name: the start that tells the project
// and the end that tells the journal, log or index.
TEST(RecusasDaCamada, VizinhoDeNomeLongoGuardaOsDoisFins)
{
    const QString projeto = QString(150, u'a') + QString(100, u'b') + QStringLiteral(".dts");
    const QString motivo = MotivosArquivo::AoLado(QStringLiteral("/obras/") + projeto + QStringLiteral("-journal"));
    EXPECT_TRUE(motivo.startsWith(QStringLiteral("Ao lado do arquivo, ") + QString(50, u'a'))) << motivo.toStdString();
    EXPECT_TRUE(motivo.endsWith(QString(50, u'b') + QStringLiteral(".dts-journal"))) << motivo.toStdString();
}

// Why the engine failed: what the layer refused, when it refused something; else, when the system would not open a
// file the engine could not do without, the system's reason for the first refusal of that opening, not for the
// engine's second try at reading only; else the failure's own reason. No reason given, no failure: empty stays empty.
TEST(RecusasDaCamada, ExplicaComOMotivoDoSistema)
{
    const QTemporaryDir pasta;
    const QString obra = pasta.filePath(QStringLiteral("obra.dts")),
                  sumida = pasta.filePath(QStringLiteral("sumida/obra.dts"));
    const QString ligacao = pasta.filePath(QStringLiteral("ligacao.dts"));
    const QString leitura = pasta.filePath(QStringLiteral("leitura")), nova = leitura + QStringLiteral("/nova.dts");
    const QString guardada = leitura + QStringLiteral("/obra.dts");
    ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0755), 0);
    ASSERT_EQ(NoBanco(obra, "CREATE TABLE a (v)"), SQLITE_OK);
    ASSERT_TRUE(QFile::link(obra, ligacao));
    ASSERT_TRUE(QDir().mkpath(leitura) && QFile::copy(obra, guardada));
    ASSERT_EQ(chmod(QFile::encodeName(guardada).constData(), 0666), 0);
    struct Caso {
        const char* oQue;
        QString banco;
        const char* sql;
        bool semPermissao; // as a user who may not write in the folder leitura
        QString explicado;
        const char* motivo = "falhou"; // the failure's own
    };
    const Caso casos[] = {
        {"a pasta não existe", sumida, "CREATE TABLE a (v)", false,
            MotivosArquivo::NaoAberto(QStringLiteral("O arquivo obra.dts"), ENOENT)},
        {"sem permissão de criar o banco", nova, "CREATE TABLE a (v)", true,
            MotivosArquivo::NaoAberto(QStringLiteral("O arquivo nova.dts"), EACCES)},
        {"sem permissão de criar o diário", guardada, "INSERT INTO a VALUES (1)", true,
            MotivosArquivo::NaoAberto(MotivosArquivo::AoLado(guardada + QStringLiteral("-journal")), EACCES)},
        {"a camada recusou", ligacao, "SELECT * FROM a", false,
            MotivosArquivo::NaoComum(S_IFLNK, QStringLiteral("O arquivo ligacao.dts"))},
        {"nada recusado", obra, "SELECT * FROM nada", false, QStringLiteral("falhou")},
        {"sem motivo", sumida, "CREATE TABLE a (v)", false, {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const auto explica = [&c] {
            const Recusas recusas;
            EXPECT_NE(NoBanco(c.banco, c.sql), SQLITE_OK);
            const QString explicado = recusas.Explica(c.banco, QString::fromUtf8(c.motivo));
            EXPECT_EQ(explicado.toStdString(), c.explicado.toStdString());
            return explicado == c.explicado;
        };
        EXPECT_TRUE(c.semPermissao ? SemPermissao(leitura, explica) : explica());
    }

    // A refusal is the reason, whatever the system refused before it.
    const Recusas recusas;
    {
        const CamadaArquivos::Abertura abertura;
        CamadaArquivos::NaoAbriu(QFile::encodeName(sumida).toStdString(), ENOENT);
        abertura.Falhou();
    }
    CamadaArquivos::Anota({Recusa::NaoComum, QFile::encodeName(ligacao).toStdString(), S_IFLNK});
    EXPECT_EQ(recusas.Explica(ligacao, QStringLiteral("falhou")).toStdString(),
        MotivosArquivo::NaoComum(S_IFLNK, QStringLiteral("O arquivo ligacao.dts")).toStdString());
}

} // namespace
