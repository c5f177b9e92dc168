#include "outputs/ui/EnviaComandoCAD.h"

#include "comum/MensagensRoteiro.h"
#include "comum/PlataformaCADRoteiro.h"
#include "outputs/ui/FormSetCad.h"
#include "platform/DiretorioPrograma.h"
#include "platform/ui/Janelas.h"
#include "settings/ModuleCFGFile.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

void escolhe(const QString& nome, const QString& caminho)
{
    ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), nome);
    ModuleCFGFile::GravaCfg(QStringLiteral("PathCAD"), caminho);
}

// An executable that exists, in the program directory of the test.
QString executavel()
{
    const QString exe = QDir(DiretorioPrograma()).filePath(QStringLiteral("acad.exe"));
    QFile f(exe);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return exe;
}

bool selecaoAberta()
{
    return Carregada<FormSetCad>() && Janela<FormSetCad>()->isVisible()
        && Janela<FormSetCad>()->windowTitle() == QStringLiteral("Localizar Plataforma CAD");
}

TEST(EnviaComandoCAD, JanelaDaPlataformaRecebeOComando)
{
    struct Caso {
        const char* nome;
        const char* NameCAD;
        std::vector<const char*> janelas; // topmost first
        int indice;
        const char* destino;
        const char* palavra;
        bool procurada; // found by the search: maximised, after a pause
    };
    const Caso casos[] = {
        {"ativada pelo título", "AutoCAD 2000", {"Editor - [notas]", "AutoCAD 2000 - [planta.dwg]"}, 2,
            "AutoCAD 2000 - [planta.dwg]", "TS_DCP", false},
        {"R14 toma a janela do 2000", "AutoCAD", {"AutoCAD 2000 - [a.dwg]"}, 0, "AutoCAD 2000 - [a.dwg]", "TS_INI",
            false},
        {"título igual vence o começo", "AutoCAD", {"AutoCAD 2000 - [a.dwg]", "AutoCAD"}, 4, "AutoCAD", "TS_DCPAs",
            false},
        {"brancos no fim do nome", "AutoCAD 2000   ", {"AutoCAD 2000 - [b.dwg]"}, 9, "AutoCAD 2000 - [b.dwg]", "TS_IRA",
            false},
        {"achada pela busca", "IntelliCAD 98", {"Desenho - IntelliCAD 98 - [a.dwg]"}, 7,
            "Desenho - IntelliCAD 98 - [a.dwg]", "TS_DAs", true},
    };
    const QString exe = executavel();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PlataformaCAD::Instala(std::make_unique<PlataformaCADRoteiro>());
        PlataformaCADRoteiro& cad = PlataformaDoTeste();
        for (auto j = c.janelas.rbegin(); j != c.janelas.rend(); ++j)
            cad.AbreJanela(QString::fromLatin1(*j));
        escolhe(QString::fromLatin1(c.NameCAD), exe);

        QElapsedTimer relogio;
        relogio.start();
        EXPECT_TRUE(EnviaComandoCAD(c.indice));
        ASSERT_EQ(cad.digitados.size(), 1u);
        EXPECT_EQ(cad.digitados[0].janela, QString::fromLatin1(c.destino));
        EXPECT_EQ(cad.digitados[0].palavra, QString::fromLatin1(c.palavra));
        for (const PlataformaCADRoteiro::JanelaCAD& j : cad.janelas)
            EXPECT_EQ(j.maximizada, c.procurada && j.titulo == QString::fromLatin1(c.destino));
        if (c.procurada) {
            EXPECT_GE(relogio.elapsed(), 1000);
        }
        EXPECT_TRUE(cad.iniciados.isEmpty());
    }
    EXPECT_TRUE(Roteiro().caixas.empty());
    EXPECT_FALSE(Carregada<FormSetCad>());
}

TEST(EnviaComandoCAD, JanelaQueNaoTomaOFocoNaoRecebeNadaEOAvisoNomeiaCadaComando)
{
    escolhe(QStringLiteral("AutoCAD 2000"), executavel());
    PlataformaCADRoteiro& cad = PlataformaDoTeste();
    cad.AbreJanela(QStringLiteral("AutoCAD 2000 - [a.dwg]"));
    cad.semFoco = true;
    EXPECT_FALSE(EnviaComandoCAD(2));
    EXPECT_FALSE(EnviaComandoCAD(9));
    EXPECT_TRUE(cad.digitados.empty());
    ASSERT_EQ(Roteiro().caixas.size(), 2u);
    EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
    EXPECT_EQ(Roteiro().caixas[0].texto, QStringLiteral("A plataforma CAD não recebeu o comando TS_DCP."));
    EXPECT_EQ(Roteiro().caixas[1].texto, QStringLiteral("A plataforma CAD não recebeu o comando TS_IRA."));
    EXPECT_TRUE(cad.iniciados.isEmpty());
}

TEST(EnviaComandoCAD, SemJanelaIniciaAPlataformaENadaDigita)
{
    const QString exe = executavel();
    escolhe(QStringLiteral("IntelliCAD 98"), exe);
    PlataformaCADRoteiro& cad = PlataformaDoTeste();
    // Not a platform window: the title lacks " - [" after the name, or differs in case.
    cad.AbreJanela(QStringLiteral("Sobre o IntelliCAD 98"));
    cad.AbreJanela(QStringLiteral("desenho - intellicad 98 - [a.dwg]"));
    for (const PlataformaCAD::Partida p : {PlataformaCAD::Partida::Iniciada, PlataformaCAD::Partida::Falhou}) {
        cad.partida = p;
        EXPECT_FALSE(EnviaComandoCAD(0));
    }
    EXPECT_EQ(cad.iniciados, (QStringList {exe, exe}));
    EXPECT_TRUE(cad.digitados.empty());
    EXPECT_TRUE(Roteiro().caixas.empty());
    EXPECT_FALSE(Carregada<FormSetCad>());
}

// An executable under a path outside 8-bit text, chosen in the selection window, is started by that path
// instead of being reported missing.
TEST(EnviaComandoCAD, CaminhoComQualquerLetraIniciaAPlataforma)
{
    const QString pasta = QDir(DiretorioPrograma()).filePath(QStringLiteral("CAD 项目 Łódź"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QString exe = pasta + QStringLiteral("/acad.exe");
    {
        QFile f(exe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FormSetCad* f = Janela<FormSetCad>();
    f->Combo1->setCurrentIndex(0);
    f->Text2->setText(exe);
    f->Command2->click();
    EXPECT_FALSE(EnviaComandoCAD(0));
    EXPECT_EQ(PlataformaDoTeste().iniciados, QStringList {exe});
    EXPECT_TRUE(Roteiro().caixas.empty());
    EXPECT_FALSE(Carregada<FormSetCad>());
}

// Records whether the selection window was already open when each box came.
class MensagensComSelecao : public MensagensRoteiro {
public:
    std::vector<bool> selecaoNaCaixa;
    void Mostra(Icone icone, const QString& titulo, const QString& texto) override
    {
        selecaoNaCaixa.push_back(Carregada<FormSetCad>());
        MensagensRoteiro::Mostra(icone, titulo, texto);
    }
};

TEST(EnviaComandoCAD, ExecutavelInexistenteAvisaEDepoisAbreASelecao)
{
    Mensagens::Instala(std::make_unique<MensagensComSelecao>());
    auto& m = static_cast<MensagensComSelecao&>(Mensagens::Atual());
    escolhe(QStringLiteral("AutoCAD 2000 "), QStringLiteral("/nao/existe/acad.exe"));

    EXPECT_FALSE(EnviaComandoCAD(3));
    ASSERT_EQ(m.caixas.size(), 1u);
    EXPECT_EQ(m.caixas[0].icone, Mensagens::Icone::Critico);
    EXPECT_EQ(m.caixas[0].titulo, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(m.caixas[0].texto,
        QStringLiteral("O Tessarindo não inicializou o AutoCAD 2000.\rO Caminho especificado para o AutoCAD 2000 "
                       "está incorreto."));
    EXPECT_FALSE(m.selecaoNaCaixa[0]);
    EXPECT_TRUE(selecaoAberta());
    EXPECT_TRUE(PlataformaDoTeste().digitados.empty());

    // Any other kind shows nothing.
    Descarrega<FormSetCad>();
    for (const int tipo : {0, 1, 3})
        AvisaFalhaCAD(tipo);
    EXPECT_EQ(m.caixas.size(), 1u);
    EXPECT_FALSE(Carregada<FormSetCad>());
}

TEST(EnviaComandoCAD, SemPlataformaEscolhidaNadaDigitaEAbreASelecao)
{
    struct Caso {
        const char* nome;
        const char* NameCAD; // null: key absent
        const char* PathCAD;
    };
    const Caso casos[] = {
        {"nenhuma chave", nullptr, nullptr},
        {"nome vazio", "", "/opt/cad/acad.exe"},
        {"nome só de brancos", "   ", "/opt/cad/acad.exe"},
        {"caminho ausente", "AutoCAD 2000", nullptr},
        {"caminho vazio", "AutoCAD 2000", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(ModuleCFGFile::CaminhoCfg());
        if (c.NameCAD)
            ModuleCFGFile::GravaCfg(QStringLiteral("NameCAD"), QString::fromLatin1(c.NameCAD));
        if (c.PathCAD)
            ModuleCFGFile::GravaCfg(QStringLiteral("PathCAD"), QString::fromLatin1(c.PathCAD));
        PlataformaCAD::Instala(std::make_unique<PlataformaCADRoteiro>());
        PlataformaCADRoteiro& cad = PlataformaDoTeste();
        cad.AbreJanela(QStringLiteral("AutoCAD 2000 - [a.dwg]"));
        cad.AbreJanela(QStringLiteral("Terminal - [bash]"));

        EXPECT_FALSE(EnviaComandoCAD(2));
        EXPECT_TRUE(cad.digitados.empty());
        EXPECT_TRUE(cad.iniciados.isEmpty());
        EXPECT_TRUE(selecaoAberta());
        Descarrega<FormSetCad>();
    }
    EXPECT_TRUE(Roteiro().caixas.empty());
}

// A settings file that cannot be read is no platform unchosen: the engineer is told why, naming the file, and is not
// asked to choose the platform again; nothing is typed.
TEST(EnviaComandoCAD, ArquivoDeConfiguracaoQueNaoSeLeAvisaENaoAbreASelecao)
{
    const QString cfg = ModuleCFGFile::CaminhoCfg();
    ASSERT_TRUE(QDir().mkdir(cfg));
    PlataformaDoTeste().AbreJanela(QStringLiteral("AutoCAD 2000 - [a.dwg]"));

    EXPECT_FALSE(EnviaComandoCAD(2));
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas[0].icone, Mensagens::Icone::Critico);
    EXPECT_EQ(Roteiro().caixas[0].texto.section(QChar(13), 0, 0),
        QStringLiteral("Não foi possível ler o arquivo de configuração ") + cfg + u'.');
    EXPECT_FALSE(selecaoAberta());
    EXPECT_TRUE(PlataformaDoTeste().digitados.empty());
    EXPECT_TRUE(PlataformaDoTeste().iniciados.isEmpty());
    QDir().rmdir(cfg);
}

} // namespace
