#include "arquivos/PastaPrivada.h"

#include "NaChamada.h"
#include "arquivos/ArquivoDestino.h"
#include "arquivos/ConexaoLimitada.h"
#include "arquivos/CopiaSegura.h"
#include "comum/Arquivos.h"
#include "comum/Bancos.h"
#include "comum/Ensaio.h"
#include "comum/SemPermissao.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QStringList conteudo(const QString& pasta)
{
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QString caminho(const PastaPrivada::Pasta& pasta)
{
    return QFileInfo(pasta.Caminho("x")).path();
}

// The type and permission bits of what lies at the path, a link not followed.
unsigned modo(const QString& caminho)
{
    struct stat st { };
    return lstat(QFile::encodeName(caminho).constData(), &st) == 0 ? st.st_mode : 0;
}

// The folder is made once, private, and kept; what a reading left in it goes after it, and before the next; one removed
// meanwhile is made anew, under another name.
TEST(PastaPrivada, FeitaUmaVezEEsvaziadaDepoisDeCadaLeitura)
{
    const PastaPrivada::Pasta& mantida = PastaPrivada::Vazia();
    const QString pasta = caminho(mantida);
    ASSERT_TRUE(mantida.Valida());
    EXPECT_EQ(conteudo(pasta), QStringList());
    EXPECT_EQ(modo(pasta), unsigned(S_IFDIR | 0700));

    // A file is made there only where nothing was.
    ASSERT_TRUE(mantida.Grava("projeto.dts", "copia"));
    EXPECT_FALSE(mantida.Grava("projeto.dts", "outra"));
    EXPECT_EQ(mantida.Le("projeto.dts"), "copia");
    EXPECT_EQ(modo(pasta + QStringLiteral("/projeto.dts")), unsigned(S_IFREG | 0600));
    GravaBytes(pasta + QStringLiteral("/projeto.dts-journal"), "diario");
    PastaPrivada::Esvazia();
    EXPECT_EQ(conteudo(pasta), QStringList());

    // A copy the last reading could not clear goes before the next.
    GravaBytes(pasta + QStringLiteral("/projeto.dts-wal"), "log");
    EXPECT_EQ(caminho(PastaPrivada::Vazia()), pasta);
    EXPECT_EQ(conteudo(pasta), QStringList());

    ASSERT_TRUE(QDir(pasta).removeRecursively());
    const PastaPrivada::Pasta& nova = PastaPrivada::Vazia();
    EXPECT_TRUE(nova.Valida());
    EXPECT_NE(caminho(nova), pasta);
    EXPECT_EQ(modo(caminho(nova)), unsigned(S_IFDIR | 0700));
    EXPECT_EQ(conteudo(caminho(nova)), QStringList());
}

// Each user the program runs as has a folder of its own.
TEST(PastaPrivada, UmaPorUsuario)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "só o administrador muda de usuário";
    const QString daRaiz = caminho(PastaPrivada::Vazia());
    EXPECT_TRUE(ComoUsuarioComum([&] {
        const QString outra = caminho(PastaPrivada::Vazia());
        const bool sua = PastaPrivada::Vazia().Valida() && outra != daRaiz && QFileInfo(outra).ownerId() == geteuid();
        // The child ends without its destructors: it takes its folder away itself.
        return QDir(outra).removeRecursively() && sua;
    }));
}

// Between two readings a cleaner of old temporary files removes the folder kept, or opens it to every user, and another
// user puts something of its own at its path: a link to a folder only root reads; a folder holding a link, at the
// copy's name, to a file only root reads; a folder with a file of its own in it, or empty. The next reading copies the
// project into a new folder of another name, and nothing at the old path is removed, written or given the copy; the
// folder it replaced, let go as at the program's end, takes away only itself.
TEST(PastaPrivada, TomadaPorOutroUsuarioNuncaEUsada)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    const QTemporaryDir raiz;
    const QString soDoRoot = raiz.filePath(QStringLiteral("privada")), segredo = soDoRoot + QStringLiteral("/segredo");
    ASSERT_TRUE(QDir().mkpath(soDoRoot));
    ASSERT_EQ(chmod(QFile::encodeName(soDoRoot).constData(), 0700), 0);
    GravaBytes(segredo, "Senha do cofre: 4815-1623-42");
    GravaBytes(soDoRoot + QStringLiteral("/projeto.dts"), "do root");
    const QString projeto = raiz.filePath(QStringLiteral("obra.dts"));
    ASSERT_TRUE(CriaBanco(projeto, "DELETE"));
    ASSERT_EQ(chmod(QFile::encodeName(projeto).constData(), 0600), 0);
    const QByteArray n = QFile::encodeName(soDoRoot), s = QFile::encodeName(segredo);

    enum class Poe { Nada, AbertaATodos, LigacaoParaPastaDoRoot, PastaComLigacaoNaCopia, PastaComArquivo, PastaVazia };
    struct Caso {
        const char* oQue;
        Poe poe;
        QStringList fica; // what the other user's folder holds still
    };
    const Caso casos[] = {
        {"removida", Poe::Nada, {}},
        {"aberta a todos", Poe::AbertaATodos, {}},
        {"uma ligação para uma pasta do root", Poe::LigacaoParaPastaDoRoot, {}},
        {"uma pasta com uma ligação no nome da cópia", Poe::PastaComLigacaoNaCopia, {QStringLiteral("projeto.dts")}},
        {"uma pasta com um arquivo do outro usuário", Poe::PastaComArquivo, {QStringLiteral("notas.txt")}},
        {"uma pasta vazia do outro usuário", Poe::PastaVazia, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const QString antiga = caminho(PastaPrivada::Vazia());
        const QByteArray a = QFile::encodeName(antiga);
        if (c.poe == Poe::AbertaATodos) {
            ASSERT_EQ(chmod(a.constData(), 0755), 0);
        } else {
            ASSERT_TRUE(QDir(antiga).removeRecursively());
        }
        ASSERT_TRUE(ComoUsuarioComum([&] {
            switch (c.poe) {
            case Poe::Nada:
            case Poe::AbertaATodos:
                return true;
            case Poe::LigacaoParaPastaDoRoot:
                return symlink(n.constData(), a.constData()) == 0;
            case Poe::PastaComLigacaoNaCopia:
                return mkdir(a.constData(), 0777) == 0 && symlink(s.constData(), (a + "/projeto.dts").constData()) == 0;
            case Poe::PastaComArquivo:
                return mkdir(a.constData(), 0755) == 0 && GravaComoOutroUsuario(antiga + "/notas.txt", "minhas");
            case Poe::PastaVazia:
                return mkdir(a.constData(), 0755) == 0;
            }
            return false;
        }));

        {
            const PastaPrivada::Pasta& pasta = PastaPrivada::Vazia();
            ConexaoLimitada::Orcamento orcamento;
            const ResultadoArquivo r = CopiaSegura::Copia(ArquivoDestino::Destino(projeto), pasta, &orcamento);
            EXPECT_EQ(r.Descricao.toStdString(), "");
            EXPECT_EQ(ValoresDoArquivo(r.Arquivo).toStdString(), "1/1");
            EXPECT_NE(QFileInfo(r.Arquivo).path(), antiga);
            EXPECT_EQ(modo(caminho(pasta)), unsigned(S_IFDIR | 0700));
            PastaPrivada::Esvazia();
        }
        EXPECT_EQ(conteudo(soDoRoot), QStringList({QStringLiteral("projeto.dts"), QStringLiteral("segredo")}));
        EXPECT_EQ(LeBytes(segredo), "Senha do cofre: 4815-1623-42");
        EXPECT_EQ(LeBytes(soDoRoot + QStringLiteral("/projeto.dts")), "do root");
        if (c.poe == Poe::Nada || c.poe == Poe::AbertaATodos) {
            EXPECT_EQ(modo(antiga), 0u);
        } else if (c.poe == Poe::LigacaoParaPastaDoRoot) {
            EXPECT_TRUE(S_ISLNK(modo(antiga)));
        } else {
            EXPECT_TRUE(S_ISDIR(modo(antiga)));
            EXPECT_EQ(conteudo(antiga), c.fica);
        }
        if (c.poe == Poe::PastaComArquivo) {
            EXPECT_EQ(LeBytes(antiga + QStringLiteral("/notas.txt")), "minhas");
        }
        unlink(a.constData());
        QDir(antiga).removeRecursively();
    }
}

// The folder opened to every user, or removed, while a reading waits on the file: the copy is not written there.
TEST(PastaPrivada, MudadaDuranteALeituraNaoRecebeACopia)
{
    const QTemporaryDir raiz;
    const QString projeto = raiz.filePath(QStringLiteral("obra.dts"));
    ASSERT_TRUE(CriaBanco(projeto, "DELETE"));
    for (const bool removida : {false, true}) {
        SCOPED_TRACE(removida ? "removida" : "aberta a todos");
        const PastaPrivada::Pasta pasta;
        const QString p = caminho(pasta);
        EnsaioDeFuncoes ensaio;
        ensaio.NaCopia([&](ChamadasDoSistema::Momento m) {
            if (m == ChamadasDoSistema::Momento::Travada) {
                ASSERT_TRUE(
                    removida ? QDir(p).removeRecursively() : chmod(QFile::encodeName(p).constData(), 0755) == 0);
            }
        });
        ConexaoLimitada::Orcamento orcamento;
        const ResultadoArquivo r = CopiaSegura::Copia(ArquivoDestino::Destino(projeto), pasta, &orcamento);
        EXPECT_EQ(r.Descricao.toStdString(), "Não foi possível copiar o arquivo para a pasta temporária.");
        EXPECT_EQ(conteudo(p), QStringList());
    }
}

// Another user's folder, or that user's link to a folder of this user's, at the name drawn for a new private folder:
// there before the folder is made, or put there once a cleaner took it away between its making and its opening. It is
// never taken: the folder is made at the next name drawn, and what was put there stays as it was, and so does the
// folder the link leads to.
TEST(PastaPrivada, NomeTomadoPorOutroUsuarioNuncaEUsado)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "o outro usuário é feito por root";
    const QTemporaryDir raiz;
    const QString minha = raiz.filePath(QStringLiteral("minha"));
    ASSERT_TRUE(QDir().mkpath(minha));
    ASSERT_EQ(chmod(QFile::encodeName(minha).constData(), 0755), 0);
    GravaBytes(minha + QStringLiteral("/notas"), "minhas notas");
    // The names drawn for the new folder: first one the other user takes, then a free one.
    const QByteArray sorteio = QByteArray::number(getpid()).rightJustified(9, '0');
    const QByteArray tomado = sorteio + 'T', livre = sorteio + 'L';
    const QByteArray nomeTomado = "Tessarindo-" + tomado,
                     noTomado = QFile::encodeName(QDir::tempPath()) + '/' + nomeTomado;
    enum class Poe { PastaDoOutro, LigacaoDoOutro };
    struct Caso {
        const char* oQue;
        Poe poe;
        bool antesDeFeita; // else between the making and the opening
    };
    const Caso casos[] = {
        {"uma pasta do outro usuário, antes de feita", Poe::PastaDoOutro, true},
        {"uma ligação do outro usuário, antes de feita", Poe::LigacaoDoOutro, true},
        {"uma pasta do outro usuário, entre feita e aberta", Poe::PastaDoOutro, false},
        {"uma ligação do outro usuário, entre feita e aberta", Poe::LigacaoDoOutro, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        const auto poe = [&] {
            if (c.poe == Poe::PastaDoOutro) {
                ASSERT_EQ(mkdir(noTomado.constData(), 0755), 0);
                GravaBytes(QFile::decodeName(noTomado) + QStringLiteral("/dele"), "notas dele");
                ASSERT_EQ(chown((noTomado + "/dele").constData(), 65534, 65534), 0);
                ASSERT_EQ(chown(noTomado.constData(), 65534, 65534), 0);
            } else {
                ASSERT_EQ(symlink(QFile::encodeName(minha).constData(), noTomado.constData()), 0);
                ASSERT_EQ(lchown(noTomado.constData(), 65534, 65534), 0);
            }
        };
        bool posto = false;
        // A cleaner takes the folder just made away, and the other user puts its own at the name, which the opening
        // names (openat's second argument).
        const auto aoAbrir = [&](const seccomp_data& chamada) {
            if (!c.antesDeFeita && !posto
                && std::strcmp(reinterpret_cast<const char*>(chamada.args[1]), nomeTomado) == 0) {
                posto = true;
                ASSERT_EQ(rmdir(noTomado.constData()), 0);
                poe();
            }
        };
        QString feita;
        bool valida = false;
        const bool parado = NaChamada(SYS_openat, aoAbrir, [&] {
            EnsaioDeFuncoes ensaio;
            int sorteios = 0;
            ensaio.AoSortear([&](int) {
                if (sorteios++ > 0)
                    return livre;
                if (c.antesDeFeita)
                    poe();
                return tomado;
            });
            const PastaPrivada::Pasta pasta;
            valida = pasta.Valida();
            feita = caminho(pasta);
        });
        if (!parado)
            GTEST_SKIP() << "o sistema não deixa parar uma chamada";
        EXPECT_EQ(posto, !c.antesDeFeita);
        EXPECT_TRUE(valida);
        EXPECT_EQ(feita.toStdString(), (QDir::tempPath() + QStringLiteral("/Tessarindo-") + livre).toStdString());
        struct stat st { };
        ASSERT_EQ(lstat(noTomado.constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        if (c.poe == Poe::PastaDoOutro) {
            EXPECT_EQ(st.st_mode, unsigned(S_IFDIR | 0755));
            EXPECT_EQ(LeBytes(QFile::decodeName(noTomado) + QStringLiteral("/dele")), "notas dele");
        } else {
            EXPECT_TRUE(S_ISLNK(st.st_mode));
        }
        EXPECT_EQ(modo(minha), unsigned(S_IFDIR | 0755));
        EXPECT_EQ(LeBytes(minha + QStringLiteral("/notas")), "minhas notas");
        unlink(noTomado.constData());
        QDir(QFile::decodeName(noTomado)).removeRecursively();
    }
}

} // namespace
