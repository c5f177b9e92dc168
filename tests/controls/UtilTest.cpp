#include "controls/Util.h"

#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "controls/TaskBar_Module.h"
#include "platform/AreaDeTrabalho.h"
#include "platform/DiretorioPrograma.h"
#include "platform/ui/SistemaQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Util, AbreDocumentoInexistenteMostraAMensagem)
{
    Sistema::Instala(std::make_unique<SistemaQt>());
    const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("Tessarindo.htm"));
    Util::AbreDocumento(caminho);
    ASSERT_EQ(Roteiro().caixas.size(), 1u);
    const MensagensRoteiro::Caixa& caixa = Roteiro().caixas[0];
    EXPECT_EQ(caixa.icone, Mensagens::Icone::Critico);
    EXPECT_EQ(caixa.titulo, QStringLiteral("ATENÇÃO!"));
    EXPECT_EQ(caixa.texto,
        QStringLiteral("O arquivo ") + caminho
            + QStringLiteral(" não pode ser aberto.\rVerifique se existe algum aplicativo "
                             "associado à extensão: .htm"));
}

TEST(Util, AbreDocumentoExistenteNaoAvisa)
{
    const QString caminho = QDir(DiretorioPrograma()).filePath(QStringLiteral("ajuda.htm"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Util::AbreDocumento(caminho);
    EXPECT_TRUE(Roteiro().caixas.empty());
    EXPECT_EQ(SistemaDoTeste().abertos, QStringList {caminho});
}

TEST(Util, SubstituiMid_SobrescreveSemMudarOTamanho)
{
    struct Caso {
        QString texto, procurado, substituto;
        int modo;
        QString esperado;
    };
    const Caso casos[] = {
        {"C:\\CAD\\Suporte", "\\", "/", Util::TodasOcorrencias, "C:/CAD/Suporte"},
        {"12,5", ",", ".", Util::PrimeiraOcorrencia, "12.5"},
        {"1,2,3", ",", ".", Util::PrimeiraOcorrencia, "1.2,3"},
        {"125", ",", ".", Util::PrimeiraOcorrencia, "125"},
        {"abcdef", "cde", "X", Util::PrimeiraOcorrencia, "abXdef"}, // only as many as the replacement has
        {"abcd", "cd", "XYZ", Util::PrimeiraOcorrencia, "abXY"}, // cut at the end of the text
        {"1,2", ",", ".", 5, "1,2"}, // another mode: unchanged
        {"abab", "ab", "a", Util::TodasOcorrencias, "abab"}, // would repeat forever: ends
        {"aaa", "a", "aa", Util::TodasOcorrencias, "aaa"},
        {"x,y", "", ".", Util::TodasOcorrencias, "x,y"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.texto + " " + c.procurado + " " + c.substituto).toStdString());
        EXPECT_EQ(Util::SubstituiMid(c.texto, c.procurado, c.substituto, c.modo), c.esperado);
    }
}

TEST(Util, NomeArquivo)
{
    struct Caso {
        QString caminho, nome;
    };
    const Caso casos[] = {
        {"C:\\Programas\\CAD\\acad.exe", "acad.exe"},
        {"C:\\docs\\relatorio.html", "relatorio.htm"},
        {"C:\\docs\\arquivo.tar.gz", "arquivo.tar"},
        {"C:\\v1.2\\pasta\\icad.exe", "icad.exe"},
        {"C:\\pasta\\", ""},
        {"acad.exe", ""},
        {"C:\\pasta\\LEIAME", "LEI"},
        {"/opt/cad/bin/icad.exe", "icad.exe"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Util::NomeArquivo(c.caminho), c.nome) << c.caminho.toStdString();
}

TEST(Util, EsperaNaoTrataEventos)
{
    bool disparou = false;
    QTimer::singleShot(0, [&] { disparou = true; });
    QElapsedTimer relogio;
    relogio.start();
    Util::Espera(0);
    EXPECT_LT(relogio.elapsed(), 100);
    Util::Espera(1);
    EXPECT_GE(relogio.elapsed(), 1000);
    EXPECT_FALSE(disparou);
    QCoreApplication::processEvents();
    EXPECT_TRUE(disparou);
}

TEST(Util, TrocaTextoESimboloDecimal)
{
    EXPECT_EQ(Util::TrocaTexto(".old", ".lsp", "C:/CAD/acad.lsp", false, true), QStringLiteral("C:/CAD/acad.old"));
    EXPECT_EQ(Util::TrocaTexto(".old", ".LSP", "C:/CAD/acad.lsp", false, true), QStringLiteral("C:/CAD/acad.lsp"));
    {
        ComLocale l(LocaleVirgula());
        EXPECT_EQ(Util::SimboloDecimal(), QStringLiteral(","));
    }
    ComLocale l(LocalePonto());
    EXPECT_EQ(Util::SimboloDecimal(), QStringLiteral("."));
}

// Windows as the desktop would list them, topmost first.
class AreaFixa : public AreaDeTrabalho {
public:
    std::vector<Janela> janelas;
    std::vector<Janela> JanelasDeTopo() override { return janelas; }
};

TEST(TaskBar, ListaSoTitulosEProcuraDoTopoParaBaixo)
{
    auto area = std::make_unique<AreaFixa>();
    area->janelas = {{11, "Editor - [sem nome]"}, {12, ""}, {13, "CAD - [Desenho1.dwg]"}, {14, "CAD - [Planta.dwg]"}};
    AreaDeTrabalho::Instala(std::move(area));
    ListaMemoria lista;
    lista.AddItem(QStringLiteral("antigo"));
    EXPECT_EQ(TaskBar_Module::ListaJanelas(lista), 3);
    EXPECT_EQ(lista.List(1), QStringLiteral("CAD - [Desenho1.dwg]"));
    EXPECT_EQ(lista.ItemData(1), 13u);
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("CAD - ["), lista), 13u);
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("cad - ["), lista), 0u);
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("Planta"), lista), 14u);
    EXPECT_EQ(TaskBar_Module::ProcuraJanela(QStringLiteral("Inexistente"), lista), 0u);
    AreaDeTrabalho::Instala(nullptr);
}

} // namespace
