#include "arquivos/ArquivoConhecido.h"
#include "arquivos/ArquivoDestino.h"
#include "arquivos/CamadaArquivos.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/SemPermissao.h"
#include "model/ArquivoProjeto.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "platform/DiretorioPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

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
    void TearDown() override { TS_Files::FechaBancoProjeto(); }
    ResultadoArquivo salva(const QString& caminho)
    {
        // As a Save As whose dialog agreed to replace what is at the name.
        ArquivoConhecido::Conhecido escolhido = ArquivoConhecido::Escolhido(caminho);
        return ArquivoProjeto::SalvaProjeto(
            TS_Files::BancoProjeto, QStringLiteral("020"), true, {}, caminho, escolhido);
    }

    const QString trabalho = QDir(DiretorioPrograma()).filePath(QStringLiteral("new.dts"));
    const QTemporaryDir pasta;
    EnsaioDeFuncoes ensaio;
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
            ensaio.AoAbrir([&](const QString& aberto) {
                if (vizinho.isEmpty() && aberto.startsWith(obra + u'.'))
                    poe(aberto);
            });
        else
            poe(obra);
        const ResultadoArquivo r = salva(obra);
        ensaio.AoAbrir({});
        EXPECT_NE(r.Numero, 0);
        const QString oQue = MotivosArquivo::AoLado(vizinho);
        EXPECT_EQ(r.Descricao.toStdString(),
            (c.segundoNome ? MotivosArquivo::OutroNome(oQue, 2) : MotivosArquivo::OutroDono(oQue, 65534, geteuid()))
                .toStdString());
        EXPECT_EQ(LeBytes(vizinho).toStdString(), c.segundoNome ? "Vigas a conferir.\n" : "resto");
        EXPECT_TRUE(LeBytes(obra) == projeto);
    }
}

// Another user's file at the working database's name, a link to the engineer's notes there, or another user's journal
// beside it: each stays as it is, New makes the working database at the next name, and the project saved from it keeps
// the value stored.
TEST_F(SalvaAoLadoDeOutroUsuario, NomeDeTrabalhoDeOutroUsuarioEPassado)
{
    ASSERT_EQ(chmod(QFile::encodeName(DiretorioPrograma()).constData(), 0777), 0);
    const QString notas = pasta.filePath(QStringLiteral("notas.txt"));
    GravaBytes(notas, "Vigas a conferir.\n");
    const QString seguinte = QDir(DiretorioPrograma()).filePath(QStringLiteral("new-2.dts"));
    struct Caso {
        const char* oQue;
        QString nome;
        std::function<bool()> poe;
        QByteArray bytes;
    };
    const Caso casos[] = {
        {"um arquivo do outro usuário", trabalho, [&] { return GravaComoOutroUsuario(trabalho, "seu"); }, "seu"},
        {"uma ligação do outro usuário", trabalho,
            [&] {
                return ComoUsuarioComum([&] {
                    return symlink(QFile::encodeName(notas).constData(), QFile::encodeName(trabalho).constData()) == 0;
                });
            },
            "Vigas a conferir.\n"},
        {"um diário do outro usuário", trabalho + QStringLiteral("-journal"),
            [&] { return GravaComoOutroUsuario(trabalho + QStringLiteral("-journal"), QByteArray()); }, QByteArray()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        TS_Files::FechaBancoProjeto();
        QFile::remove(trabalho);
        ASSERT_TRUE(c.poe());
        const ResultadoArquivo r = TS_Files::CriaBancoProjeto(trabalho);
        EXPECT_EQ(r.Numero, 0) << r.Descricao.toStdString();
        EXPECT_EQ(r.Arquivo, seguinte);
        ASSERT_EQ(TS_Files::AbreBancoProjeto(r.Arquivo).Numero, 0);
        ASSERT_EQ(TS_OBJ::GravaCampo(TS_Files::BancoProjeto, QStringLiteral("tsEST"), QStringLiteral("tsESTLVT"), 2.5,
                      QStringLiteral("0"), QStringLiteral("0"))
                      .Numero,
            0);
        const QString obra = pasta.filePath(QStringLiteral("obra.dts"));
        const ResultadoArquivo salvo = salva(obra);
        EXPECT_EQ(salvo.Numero, 0) << salvo.Descricao.toStdString();
        EXPECT_EQ(ArquivoProjeto::LeProjeto(obra).projeto.estrutura.value("tsESTLVT").toDouble(), 2.5);
        EXPECT_TRUE(LeBytes(c.nome) == c.bytes);
        struct stat st { };
        ASSERT_EQ(lstat(QFile::encodeName(c.nome).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        QFile::remove(c.nome);
        QFile::remove(obra);
    }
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
