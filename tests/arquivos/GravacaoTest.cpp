#include "arquivos/Gravacao.h"

#include "VezDeOutraCopia.h"
#include "arquivos/MotivosArquivo.h"
#include "comum/Arquivos.h"
#include "comum/Ensaio.h"
#include "comum/SemPermissao.h"
#include "comum/Tmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// On a full disk, a rewrite of the file there, or of a new name there, says the disk is full: nothing is made there,
// and the file keeps its bytes.
TEST(Gravacao, DiscoCheioDizQueEstaCheio)
{
    const QTemporaryDir raiz;
    for (const bool existe : {true, false}) {
        SCOPED_TRACE(existe ? "sobre o arquivo" : "nome novo");
        const QString pasta = raiz.filePath(existe ? QStringLiteral("existe") : QStringLiteral("novo"));
        const Tmpfs disco(pasta, "1m");
        if (!disco.Montado())
            GTEST_SKIP() << "sem disco de teste: " << disco.Erro().toStdString();
        const QString arquivo = pasta + QStringLiteral("/Tessarindo.cfg");
        if (existe)
            GravaBytes(arquivo, "anterior");
        disco.Enche();
        const QStringList antes = QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(Gravacao::Grava(arquivo, "novo").toStdString(), MotivosArquivo::Motivo(ENOSPC).toStdString());
        EXPECT_EQ(LeBytes(arquivo), existe ? "anterior" : "<ausente>");
        EXPECT_EQ(QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), antes);
    }
}

// A rewrite keeps the file's permissions, by the usual road and where the system will not name the copy made with no
// name (a file system, or a sandbox, that refuses every second name: the copy is then made with a name); a new file is
// made there too. Nothing is left beside the file.
TEST(Gravacao, RegravadoGuardaAsPermissoesMesmoSemNomearACopia)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
    const QString novo = pasta.filePath(QStringLiteral("novo.cfg"));
    struct Caso {
        const char* nome;
        mode_t modo;
        bool semNomear;
    };
    const Caso casos[] = {
        {"0644", 0644, false},
        {"0640", 0640, false},
        {"0644, sem nomear a cópia", 0644, true},
        {"0660, sem nomear a cópia", 0660, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GravaBytes(arquivo, "anterior");
        ASSERT_EQ(chmod(QFile::encodeName(arquivo).constData(), c.modo), 0);
        QFile::remove(novo);
        EnsaioDeFuncoes ensaio;
        const auto recusa = [](auto...) {
            errno = EPERM;
            return -1;
        };
        if (c.semNomear) {
            ensaio.AoNomear(recusa);
            ensaio.AoLigar(recusa);
        }
        EXPECT_EQ(Gravacao::Grava(arquivo, "novo").toStdString(), "");
        EXPECT_EQ(Gravacao::Grava(novo, "novo").toStdString(), "");
        EXPECT_EQ(LeBytes(arquivo), "novo");
        EXPECT_EQ(LeBytes(novo), "novo");
        struct stat st { };
        ASSERT_EQ(stat(QFile::encodeName(arquivo).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.modo);
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' '),
            QStringLiteral("novo.cfg Tessarindo.cfg"));
    }
}

// Another copy's rewrite put in place after this copy's look, or at the moment this copy puts its own there: the file
// is looked at again and read anew, each time in this copy's turn, so that what the other copy wrote stays.
TEST(Gravacao, RegravadoLeNaSuaVezOQueOutraCopiaPos)
{
    struct Caso {
        const char* quando;
        bool aoColocar; // else once the look is done
        QStringList lidos;
    };
    const Caso casos[] = {
        {"depois do olhar", false, {QStringLiteral("anterior\nda outra\n")}},
        {"ao colocar", true, {QStringLiteral("anterior\n"), QStringLiteral("anterior\nda outra\n")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quando);
        const QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
        const QString daOutra = pasta.filePath(QStringLiteral("da outra"));
        GravaBytes(arquivo, "anterior\n");
        bool posto = false;
        const auto poe = [&] {
            if (std::exchange(posto, true))
                return;
            GravaBytes(daOutra, "anterior\nda outra\n");
            ASSERT_EQ(std::rename(QFile::encodeName(daOutra).constData(), QFile::encodeName(arquivo).constData()), 0);
        };
        EnsaioDeFuncoes ensaio;
        if (c.aoColocar) {
            ensaio.AoColocar(poe);
        } else {
            ensaio.AoOlhar([&](const QString&) { poe(); });
        }
        QStringList lidos;
        const ResultadoArquivo r
            = Gravacao::Regrava(arquivo, [&](const ArquivoDestino::Destino& achado, QByteArray& bytes) {
                  EXPECT_FALSE(OutraCopiaTomaAVez(arquivo));
                  const QString erro = achado.Le(bytes);
                  lidos << (erro.isEmpty() ? QString::fromLatin1(bytes) : erro);
                  bytes += "desta\n";
                  return ResultadoArquivo {qint16(erro.isEmpty() ? 0 : QFileDevice::ReadError), erro, arquivo};
              });
        EXPECT_EQ(r.Descricao.toStdString(), "");
        EXPECT_EQ(lidos, c.lidos);
        EXPECT_EQ(LeBytes(arquivo), "anterior\nda outra\ndesta\n");
    }
}

// A file put at the name at the moment this copy puts its own there that is no other copy's rewrite (a file of two
// names, or another user's) is not written over as one would be: it stays as it is, and the rewrite says why.
TEST(Gravacao, SoAReescritaDeOutraCopiaEGravadaDeNovo)
{
    for (const bool outroUsuario : {false, true}) {
        SCOPED_TRACE(outroUsuario ? "um arquivo do outro usuário" : "um arquivo de dois nomes");
        if (outroUsuario && geteuid() != 0)
            continue;
        const QTemporaryDir pasta;
        ASSERT_EQ(chmod(QFile::encodeName(pasta.path()).constData(), 0777), 0);
        const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
        const QString posto = pasta.filePath(QStringLiteral("posto"));
        GravaBytes(arquivo, "anterior");
        if (outroUsuario) {
            ASSERT_TRUE(GravaComoOutroUsuario(posto, "posto"));
        } else {
            GravaBytes(posto, "posto");
            ASSERT_EQ(link(QFile::encodeName(posto).constData(),
                          QFile::encodeName(pasta.filePath(QStringLiteral("outro nome"))).constData()),
                0);
        }
        EnsaioDeFuncoes ensaio;
        bool feito = false;
        ensaio.AoColocar([&] {
            if (!std::exchange(feito, true)) {
                ASSERT_EQ(std::rename(QFile::encodeName(posto).constData(), QFile::encodeName(arquivo).constData()), 0);
            }
        });
        EXPECT_EQ(Gravacao::Grava(arquivo, "novo").toStdString(),
            QStringLiteral(
                "O arquivo %1 foi trocado por outro programa depois que o Tessarindo o olhou: está ali agora "
                "um arquivo do usuário %2, que o Tessarindo não substitui nem apaga; o arquivo não foi "
                "substituído.")
                .arg(arquivo, MotivosArquivo::Usuario(outroUsuario ? 65534 : geteuid()))
                .toStdString());
        EXPECT_EQ(LeBytes(arquivo), "posto");
    }
}

// A rewrite that would put the very bytes the file holds in its place leaves the file found as it is: no copy made, no
// wait on the disk, even where the disk would refuse to keep it. One that changes them puts its own in place.
TEST(Gravacao, RegravadoIgualFicaComoEsta)
{
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Tessarindo.cfg"));
    GravaBytes(arquivo, "LASTPRJ1\r\n/obra.dts\r\n");
    const auto inode = [&] {
        struct stat st { };
        return stat(QFile::encodeName(arquivo).constData(), &st) == 0 ? st.st_ino : 0;
    };
    const ino_t antes = inode();
    const auto regrava = [&](const QByteArray& novos) {
        return Gravacao::Regrava(arquivo, [&](const ArquivoDestino::Destino&, QByteArray& bytes) {
            bytes = novos;
            return ResultadoArquivo {};
        });
    };
    {
        EnsaioDeFuncoes ensaio;
        ensaio.AoSincronizar([](int) {
            errno = EIO;
            return -1;
        });
        EXPECT_EQ(regrava("LASTPRJ1\r\n/obra.dts\r\n").Descricao.toStdString(), "");
    }
    EXPECT_EQ(inode(), antes);
    EXPECT_EQ(regrava("LASTPRJ1\r\n/outra.dts\r\n").Descricao.toStdString(), "");
    EXPECT_EQ(LeBytes(arquivo), "LASTPRJ1\r\n/outra.dts\r\n");
    EXPECT_NE(inode(), antes);
}

} // namespace
