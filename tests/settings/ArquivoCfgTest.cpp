#include "comum/Ambiente.h"
#include "comum/SemPermissao.h"
#include "settings/ModuleCFGFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Linhas = QStringList;

void escreve(const Linhas& linhas)
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas)
        f.write(l.toLatin1() + "\r\n");
}

std::optional<Linhas> le()
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString t = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(t.isEmpty() || t.endsWith(QStringLiteral("\r\n")));
    Linhas l = t.split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

TEST(ArquivoCfg, LeituraEGravacao)
{
    struct Caso {
        const char* nome;
        std::optional<Linhas> antes; // no file when absent
        QString chave;
        QString lidoAntes;
        QString valor;
        Linhas depois;
        QString lidoDepois;
    };
    const Caso casos[] = {
        {"chave existente troca só a linha seguinte", Linhas {"A", "1", "B", "2", "C", "3"}, "B", "2", "9",
            {"A", "1", "B", "9", "C", "3"}, "9"},
        {"chave nova vai para o fim", Linhas {"A", "1"}, "D", "", "4", {"A", "1", "D", "4"}, "4"},
        {"brancos à direita da chave contam como a chave", Linhas {"B  ", "2"}, "B", "2", "5", {"B  ", "5"}, "5"},
        {"brancos à esquerda não", Linhas {" B", "2"}, "B", "", "5", {" B", "2", "B", "5"}, "5"},
        {"maiúsculas e minúsculas diferem", Linhas {"b", "2"}, "B", "", "5", {"b", "2", "B", "5"}, "5"},
        {"chave repetida: lida e gravada na primeira, as outras cópias saem",
            Linhas {"K", "1", "X", "2", "K", "3", "Y", "4", "K  ", "5"}, "K", "1", "9", {"K", "9", "X", "2", "Y", "4"},
            "9"},
        {"arquivo vazio", Linhas {}, "A", "", "1", {"A", "1"}, "1"},
        {"sem arquivo", std::nullopt, "A", "", "1", {"A", "1"}, "1"},
        {"último par", Linhas {"A", "1", "C", "3"}, "C", "3", "7", {"A", "1", "C", "7"}, "7"},
        {"valor com brancos volta como está", Linhas {"A", "  5 "}, "A", "  5 ", "6", {"A", "6"}, "6"},
        {"chave na última linha, sem valor", Linhas {"A", "1", "B"}, "B", "", "2", {"A", "1", "B", "2"}, "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(ModuleCFGFile::CaminhoCfg());
        if (c.antes)
            escreve(*c.antes);
        EXPECT_EQ(ModuleCFGFile::LeCfg(c.chave), c.lidoAntes);
        EXPECT_EQ(ModuleCFGFile::GravaCfg(c.chave, c.valor).Numero, 0);
        EXPECT_EQ(le(), c.depois);
        EXPECT_EQ(ModuleCFGFile::LeCfg(c.chave), c.lidoDepois);
    }
}

TEST(ArquivoCfg, FimDeLinhaSoLFOuCR)
{
    QFile f(ModuleCFGFile::CaminhoCfg());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("A\n1\rB\r\n2");
    f.close();
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(ModuleCFGFile::LeCfg(QStringLiteral("B")), QStringLiteral("2"));
}

TEST(ArquivoCfg, GravacaoQueFalhaPreservaOArquivoAnterior)
{
    escreve({"A", "1", "B", "2"});
    EXPECT_TRUE(SemPermissao(QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath(), [] {
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("A"), QStringLiteral("9"));
        return r.Numero != 0 && !r.Descricao.isEmpty() && r.Arquivo == ModuleCFGFile::CaminhoCfg();
    }));
    EXPECT_EQ(le(), (Linhas {"A", "1", "B", "2"}));
}

// A settings file that cannot be read is not taken for an absent one: storing a key would keep that
// pair alone. The store fails with the reason and the file stays as it was.
TEST(ArquivoCfg, ArquivoIlegivelNaoESubstituido)
{
    escreve({"A", "1", "B", "2"});
    const QString pasta = QFileInfo(ModuleCFGFile::CaminhoCfg()).absolutePath();
    const QByteArray arquivo = QFile::encodeName(ModuleCFGFile::CaminhoCfg());
    chmod(QFile::encodeName(pasta).constData(), 0777);
    chmod(arquivo.constData(), 0222);
    auto grava = [] {
        const ResultadoArquivo r = ModuleCFGFile::GravaCfg(QStringLiteral("A"), QStringLiteral("9"));
        return r.Numero != 0 && !r.Descricao.isEmpty() && r.Arquivo == ModuleCFGFile::CaminhoCfg();
    };
    const bool falhou = ComoUsuarioComum(grava);
    chmod(arquivo.constData(), 0644);
    chmod(QFile::encodeName(pasta).constData(), 0755);
    EXPECT_TRUE(falhou);
    EXPECT_EQ(le(), (Linhas {"A", "1", "B", "2"}));
}

} // namespace
