#include "arquivos/BancoDeTrabalho.h"

#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/ConexaoLimitada.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr uid_t Nobody = 65534;

// A folder for the working database, and New's statements in it.
class TrabalhoNovo : public testing::Test {
protected:
    BancoDeTrabalho::Criado cria(const QStringList& comandos = {QStringLiteral("CREATE TABLE tsEST (tsESTCOD TEXT)")})
    {
        return BancoDeTrabalho::Cria(caminho, comandos, [this](const QSqlError& e) {
            return ResultadoArquivo {7, QStringLiteral("motor: ") + e.databaseText(), caminho};
        });
    }
    // What the folder holds: the database alone, once nothing is left beside it.
    QStringList nomes() const
    {
        return QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // The tables of the database at the name, as the engine opens it.
    QStringList tabelas() const
    {
        const ConexaoLimitada::Conexao c("BancoDeTrabalhoTest", caminho, QStringLiteral("QSQLITE_OPEN_READONLY"));
        return c.Banco().isOpen() ? c.Banco().tables() : QStringList {QStringLiteral("<não abriu>")};
    }
    // Another user's file, of these bytes, moved onto the name.
    void poeAlheio(const QByteArray& bytes)
    {
        const QString alheio = pasta.filePath(QStringLiteral("alheio"));
        GravaBytes(alheio, bytes);
        ASSERT_EQ(chown(QFile::encodeName(alheio).constData(), Nobody, Nobody), 0);
        ASSERT_EQ(rename(QFile::encodeName(alheio).constData(), QFile::encodeName(caminho).constData()), 0);
    }
    uid_t dono() const
    {
        struct stat st { };
        return lstat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
    }

    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("new.dts"));
};

// Made at a free name and over the one made before, with the statements run; what the engine left beside the old one
// goes with it. From then on the engine opens the name only as the file made: another file moved there is refused.
TEST_F(TrabalhoNovo, FeitoNoLugarEFixado)
{
    ASSERT_EQ(cria().resultado.Numero, 0);
    EXPECT_EQ(tabelas(), QStringList {QStringLiteral("tsEST")});
    GravaBytes(caminho + QStringLiteral("-journal"), "diário velho");
    const BancoDeTrabalho::Criado c = cria({QStringLiteral("CREATE TABLE tsLAN (tsLANCOD INTEGER)")});
    EXPECT_EQ(c.resultado.Numero, 0);
    EXPECT_EQ(c.resultado.Descricao, QString());
    EXPECT_EQ(c.resultado.Arquivo, caminho);
    EXPECT_EQ(tabelas(), QStringList {QStringLiteral("tsLAN")});
    EXPECT_EQ(nomes(), QStringList {QStringLiteral("new.dts")});

    const QString outro = pasta.filePath(QStringLiteral("outro"));
    ASSERT_TRUE(QFile::copy(caminho, outro));
    ASSERT_EQ(rename(QFile::encodeName(outro).constData(), QFile::encodeName(caminho).constData()), 0);
    EXPECT_EQ(tabelas(), QStringList {QStringLiteral("<não abriu>")});
    // The next one made lets go of it.
    ASSERT_EQ(cria().resultado.Numero, 0);
    EXPECT_EQ(tabelas(), QStringList {QStringLiteral("tsEST")});
}

// Another user's file at the name, there before the look, put there after it, or while the engine fills the copy,
// keeps its bytes and owner; New says it made nothing, and leaves nothing beside it.
TEST_F(TrabalhoNovo, ArquivoDeOutroUsuarioFica)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "os donos de teste pedem root";
    // The hook at whose moment the file is put: none, before New.
    using Gancho = void (EnsaioDeFuncoes::*)(EnsaioDeFuncoes::Passo);
    struct Caso {
        const char* oQue;
        Gancho gancho;
        bool nossoAntes; // a database made before lies at the name
    };
    const Caso casos[] = {
        {"já no nome", nullptr, false},
        {"posto no nome livre depois do olhar", &EnsaioDeFuncoes::AoOlhar, false},
        {"posto no lugar do banco anterior depois do olhar", &EnsaioDeFuncoes::AoOlhar, true},
        {"posto enquanto o motor enche a cópia", &EnsaioDeFuncoes::AoAbrir, true},
    };
    const QByteArray alheio = "arquivo do outro usuário";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        QFile::remove(caminho);
        if (c.nossoAntes) {
            ASSERT_EQ(cria().resultado.Numero, 0);
        }
        bool posto = false;
        const auto poe = [&](const QString&) {
            if (!std::exchange(posto, true))
                poeAlheio(alheio);
        };
        EnsaioDeFuncoes ensaio;
        c.gancho ? (ensaio.*c.gancho)(poe) : poe({});
        const BancoDeTrabalho::Criado r = cria();
        if (c.gancho)
            (ensaio.*c.gancho)({});
        ASSERT_TRUE(posto);
        EXPECT_NE(r.resultado.Numero, 0);
        EXPECT_FALSE(r.resultado.Descricao.isEmpty());
        EXPECT_FALSE(r.recusado);
        EXPECT_EQ(LeBytes(caminho), alheio);
        EXPECT_EQ(dono(), Nobody);
        EXPECT_EQ(nomes(), QStringList {QStringLiteral("new.dts")});
    }
}

// A statement the engine refuses leaves nothing half built: the name stays free, or keeps the database made before,
// and the failure is said as the caller says the engine's.
TEST_F(TrabalhoNovo, FalhaDoMotorNaoDeixaNada)
{
    const QStringList repetida
        = {QStringLiteral("CREATE TABLE tsEST (tsESTCOD TEXT)"), QStringLiteral("CREATE TABLE tsEST (tsESTCOD TEXT)")};
    for (const bool anterior : {false, true}) {
        SCOPED_TRACE(anterior ? "sobre o banco anterior" : "no nome livre");
        QFile::remove(caminho);
        if (anterior) {
            ASSERT_EQ(cria({QStringLiteral("CREATE TABLE tsARM (tsARMCOD INTEGER)")}).resultado.Numero, 0);
        }
        const BancoDeTrabalho::Criado r = cria(repetida);
        EXPECT_EQ(r.resultado.Numero, 7);
        EXPECT_EQ(r.resultado.Descricao, QStringLiteral("motor: table tsEST already exists"));
        EXPECT_FALSE(r.recusado);
        EXPECT_EQ(nomes(), anterior ? QStringList {QStringLiteral("new.dts")} : QStringList());
        if (anterior) {
            EXPECT_EQ(tabelas(), QStringList {QStringLiteral("tsARM")});
        }
    }
}

// A path that leads to no place for a file is refused as such, and what is there stays.
TEST_F(TrabalhoNovo, CaminhoSemLugarRecusado)
{
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("new.dts")));
    const BancoDeTrabalho::Criado r = cria();
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(r.resultado.Numero, qint16(QFileDevice::OpenError));
    EXPECT_EQ(r.resultado.Descricao, ArquivoDestino::Destino(caminho).Recusa());
    EXPECT_TRUE(QFileInfo(caminho).isDir());
    EXPECT_EQ(nomes(), QStringList {QStringLiteral("new.dts")});
}

} // namespace
