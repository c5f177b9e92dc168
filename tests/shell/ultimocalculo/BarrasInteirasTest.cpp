#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ArquivoProjeto.h"
#include "model/ModuleVAR.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/Mensagens.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/Projetos.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

QComboBox* Lista(const JanelaResultados* r, const char* prefixo, const char* posicao = "11")
{
    return r->findChild<QComboBox*>(QString::fromLatin1(prefixo) + QString::fromLatin1(posicao));
}

// An image button armed by the mouse, then clicked.
void Clica(BotaoImagem* b)
{
    emit b->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
    emit b->Click();
}

// The last line of the reasons of the results window: what Save does with a refused value, as Save stands.
QString FraseDeSalvar()
{
    const JanelaResultados* r = FormResultadosCarregada(QStringLiteral("020"));
    return r ? r->Motivos->text().section(u'\n', -1) : QString();
}
const QString SalvarDesligado
    = QStringLiteral("Digite um valor dentro dos limites ou escolha outra bitola para poder salvar o projeto.");
const QString SalvarLigado = QStringLiteral(
    "Digite um valor dentro dos limites ou escolha outra bitola; o arquivo do projeto guarda só as barras aceitas.");

JanelaResultados* Recalcula()
{
    emit Janela<ESTCARGAS>()->ButtonCargasToResult->Click();
    return FormResultadosCarregada(ModeloEscada.CodigoConcepcao);
}

// The bars a project file keeps for a position, as the window writes them with a comma: "6 ø 10 c 25"; empty
// for none.
QString NoArquivo(const QString& caminho, int k = 1, int p = 1)
{
    const ArquivoProjeto::Leitura l = ArquivoProjeto::LeProjeto(caminho);
    EXPECT_EQ(l.resultado.Descricao, QString());
    for (const ArquivoProjeto::Posicao& q : l.projeto.posicoes)
        if (q.linha == k && q.posicao == p && !q.bitola.isNull())
            return QStringLiteral("%1 ø %2 c %3")
                .arg(q.barras.toString(), q.bitola.toString(), q.espacamento.toString())
                .replace(u'.', u',');
    return {};
}

// The window's bars with a comma, in either style.
QString Mostradas(const JanelaResultados* r, const char* posicao = "11")
{
    return Barras(r, QString::fromLatin1(posicao)).replace(QLocale().decimalPoint(), QStringLiteral(","));
}

// Each engineer's action is judged once it has filled every field it fills: no road leaves the record with bars
// the window never showed together. A recalculation replays a count, then a spacing; a gauge choice writes its
// count and spacing after the gauge. In each, the file written afterwards keeps the bars last accepted whole.
TEST_F(ArquivosDeProjeto, RegistroAceitaSoAsBarrasMostradasJuntas)
{
    struct Caminho {
        const char* nome;
        std::function<JanelaResultados*()> calcula;
        const char* calculadas; // what position N1 shows after the calculation
        std::function<JanelaResultados*(JanelaResultados*)> faz;
        const char* mostradas; // what it shows after the road
        const char* recusada; // the list shown in red
    };
    const Caminho caminhos[] = {
        {"um recálculo sem mudança", [] { return CalculaConcepcao(QStringLiteral("020")); }, "6 ø 10 c 25",
            [](JanelaResultados* r) {
                Digita(Lista(r, "tsRESARMESP"), QStringLiteral("40"));
                Digita(Lista(r, "tsRESARMNB"), QStringLiteral("9"));
                return Recalcula();
            },
            "9 ø 10 c 40", "tsRESARMESP"},
        {"outra bitola", [] { return CalculaLance("001", "4", "1,2", "10"); }, "55 ø 8 c 20",
            [](JanelaResultados* r) {
                EscolheBitola(Lista(r, "tsRESARMFI"), Lista(r, "tsRESARMFI")->findText(QStringLiteral("5")));
                return r;
            },
            "145 ø 5 c 7,5", "tsRESARMNB"},
    };
    for (const Estilo& e : Estilos)
        for (const Caminho& c : caminhos) {
            SCOPED_TRACE(testing::Message() << c.nome << ", " << e.nome);
            ComLocale l(e.locale);
            MDIMAIN* m = Principal();
            JanelaResultados* r = c.calcula();
            ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
            ASSERT_EQ(Mostradas(r), QString::fromUtf8(c.calculadas));
            r = c.faz(r);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(Mostradas(r), QString::fromUtf8(c.mostradas));
            for (const char* lista : {"tsRESARMNB", "tsRESARMESP"})
                EXPECT_EQ(CaixaMarcada(Lista(r, lista)), qstrcmp(lista, c.recusada) == 0) << lista;
            EXPECT_FALSE(m->PRINTPRJ->isEnabled());
            const QString nome = arquivo(QStringLiteral("inteiras.dts"));
            QFile::remove(nome);
            ASSERT_TRUE(Projetos::SalvaEm(nome));
            EXPECT_EQ(NoArquivo(nome), QString::fromUtf8(c.calculadas));
            FechaPrograma();
        }
}

// A Save while the results window shows a refused count or spacing. The value turns Save off at once; the loads or
// geometry window brought forward turns it on again. Each of these Saves stores the bars last accepted whole and says
// which the file keeps in place of those shown. New, Open and the end of the program, with Save off, do not offer to
// save: they say why, and Sim goes on without saving. The window's words on Save follow its state.
TEST_F(ArquivosDeProjeto, SalvarComValorRecusadoGuardaAsAceitasEAvisa)
{
    struct Caminho {
        const char* nome;
        std::function<void(MDIMAIN*)> salva;
        bool pergunta = false; // the closing question: nothing saved
    };
    const QString nome = arquivo(QStringLiteral("recusado.dts"));
    const Caminho caminhos[] = {
        {"janela das cargas",
            [](MDIMAIN* m) {
                m->MostraFilha(Janela<ESTCARGAS>());
                EXPECT_TRUE(m->SAVEPRJ->isEnabled());
                EXPECT_EQ(FraseDeSalvar(), SalvarLigado);
                m->SAVEPRJ->trigger();
            }},
        {"janela da geometria, de volta ao painel dos lances e adiante",
            [](MDIMAIN* m) {
                ESTGEOMET* g = Janela<ESTGEOMET>();
                m->MostraFilha(g);
                Clica(g->ButtonGeoToCompl);
                Clica(g->ButtonComplToGeo);
                EXPECT_NE(FormResultadosCarregada(QStringLiteral("020")), nullptr);
                EXPECT_TRUE(m->SAVEPRJ->isEnabled());
                EXPECT_EQ(FraseDeSalvar(), SalvarLigado);
                m->SAVEPRJ->trigger();
            }},
        {"novo", [](MDIMAIN* m) { m->NEWPRJ->trigger(); }, true},
        {"abrir", [](MDIMAIN* m) { m->OPENPRJ->trigger(); }, true},
        {"fim do programa", [](MDIMAIN* m) { m->close(); }, true},
    };
    struct Recusa {
        const char* lista;
        const char* texto;
        const char* aviso;
    };
    // An emptied value is named as the window's reasons name it.
    const Recusa recusas[] = {
        {"tsRESARMESP", "40", "a janela mostra 7 ø 8 c 40, com o espaçamento 40 recusado."},
        {"tsRESARMNB", "100", "a janela mostra 100 ø 8 c 20, com o número de barras 100 recusado."},
        {"tsRESARMESP", "", "a janela mostra 7 ø 8, com o espaçamento vazio recusado."},
        {"tsRESARMNB", "", "a janela mostra ø 8 c 20, com o número de barras vazio recusado."},
    };
    for (const Estilo& e : Estilos)
        for (const Caminho& c : caminhos)
            for (const Recusa& v : recusas) {
                SCOPED_TRACE(testing::Message() << c.nome << ", " << v.lista << ", " << e.nome);
                ComLocale l(e.locale);
                QFile::remove(nome);
                MDIMAIN* m = Principal();
                JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
                ASSERT_NE(r, nullptr) << Criticas().join(u'\n').toStdString();
                // Bars of the engineer's own, accepted whole, then a value refused over them.
                EscolheBitola(Lista(r, "tsRESARMFI"), Lista(r, "tsRESARMFI")->findText(QStringLiteral("8")));
                ASSERT_EQ(Mostradas(r), QStringLiteral("7 ø 8 c 20"));
                EXPECT_TRUE(m->SAVEPRJ->isEnabled());
                Digita(Lista(r, v.lista), QString::fromLatin1(v.texto));
                EXPECT_FALSE(m->SAVEPRJ->isEnabled());
                EXPECT_FALSE(m->SAVEASPRJ->isEnabled());
                // The window's words agree with Save's state.
                EXPECT_EQ(FraseDeSalvar(), SalvarDesligado);
                Roteiro().caixas.clear();
                Roteiro().respostas = {Mensagens::Sim};
                DialogoDoTeste().respostas = {};
                if (!c.pergunta)
                    DialogoDoTeste().respostas.push_back(nome);
                c.salva(m);
                if (c.pergunta) {
                    EXPECT_EQ(PerguntasSemSalvar(),
                        QStringList {
                            QStringLiteral("um nº de barras ou um espaçamento da janela de resultados foi recusado")});
                    EXPECT_EQ(PerguntasDeSalvar(), 0);
                    EXPECT_FALSE(QFile::exists(nome));
                    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
                    FechaPrograma();
                    continue;
                }
                EXPECT_EQ(NoArquivo(nome), QStringLiteral("7 ø 8 c 20"));
                const QStringList avisos = Criticas();
                ASSERT_EQ(avisos.size(), 1);
                EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("O projeto foi salvo sem os valores recusados")));
                EXPECT_TRUE(avisos[0].endsWith(
                    QStringLiteral("N1 (1º Lance): guarda 7 ø 8 c 20; ") + QString::fromUtf8(v.aviso)))
                    << avisos[0].toStdString();
                // Its lines break as the program's other messages do: no line ends in a blank.
                EXPECT_TRUE(
                    avisos[0].contains(QStringLiteral("aceitas:") + QChar(13) + QStringLiteral("N1 (1º Lance)")))
                    << avisos[0].toStdString();
                EXPECT_FALSE(avisos[0].contains(QStringLiteral(" ") + QChar(13))) << avisos[0].toStdString();
                FechaPrograma();
            }
}

// A refused value alone changes nothing the file would keep: closing the project asks nothing. A value accepted
// whole does ask.
TEST_F(ArquivosDeProjeto, ValorRecusadoSozinhoNaoPerguntaSeSalva)
{
    ComLocale l(LocaleVirgula());
    const QString nome = arquivo(QStringLiteral("salvo.dts"));
    for (const char* aceito : {static_cast<const char*>(nullptr), "12,5"}) {
        SCOPED_TRACE(aceito ? aceito : "só o recusado");
        MDIMAIN* m = Principal();
        JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(Projetos::SalvaEm(nome));
        Digita(Lista(r, "tsRESARMESP", "21"), QStringLiteral("40"));
        Digita(Lista(r, "tsRESARMNB", "21"), QStringLiteral("100"));
        if (aceito)
            Digita(Lista(r, "tsRESARMESP", "22"), QString::fromLatin1(aceito));
        Roteiro().caixas.clear();
        Roteiro().respostas = {Mensagens::Nao};
        m->NEWPRJ->trigger();
        // Save is off while a value is refused: the question says why instead of offering to save.
        EXPECT_EQ(PerguntasSemSalvar().size(), aceito ? 1 : 0);
        EXPECT_EQ(PerguntasDeSalvar(), 0);
        FechaPrograma();
    }
}

// A count accepted beside a spacing refused leaves the position's bars refused whole: New asks nothing, though the
// project database took the count. Once the spacing is accepted too, the bars are new work and New asks.
TEST_F(ArquivosDeProjeto, NumeroAceitoAoLadoDeEspacamentoRecusadoNaoPergunta)
{
    const QString nome = arquivo(QStringLiteral("salvo.dts"));
    for (const Estilo& e : Estilos)
        for (const bool corrige : {false, true}) {
            SCOPED_TRACE(testing::Message() << e.nome << (corrige ? ", espaçamento corrigido" : ""));
            ComLocale l(e.locale);
            MDIMAIN* m = Principal();
            JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
            ASSERT_NE(r, nullptr);
            ASSERT_TRUE(Projetos::SalvaEm(nome));
            const auto decimal
                = [](const char* t) { return QString::fromLatin1(t).replace(u',', QLocale().decimalPoint()); };
            Digita(Lista(r, "tsRESARMESP"), decimal("32,5"));
            Digita(Lista(r, "tsRESARMNB"), QStringLiteral("9"));
            ASSERT_TRUE(CaixaMarcada(Lista(r, "tsRESARMESP")));
            ASSERT_FALSE(CaixaMarcada(Lista(r, "tsRESARMNB")));
            if (corrige)
                Digita(Lista(r, "tsRESARMESP"), decimal("12,5"));
            Roteiro().caixas.clear();
            Roteiro().respostas = {Mensagens::Nao};
            m->NEWPRJ->trigger();
            EXPECT_EQ(PerguntasDeSalvar(), corrige ? 1 : 0);
            FechaPrograma();
        }
}

// The bars the engineer accepted come back with an unchanged calculation, under a value refused since: the file
// keeps them, not the calculation's own.
TEST_F(ArquivosDeProjeto, BarrasAceitasVoltamComORecalculo)
{
    ComLocale l(LocaleVirgula());
    Principal();
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    EscolheBitola(Lista(r, "tsRESARMFI"), Lista(r, "tsRESARMFI")->findText(QStringLiteral("6,3")));
    Digita(Lista(r, "tsRESARMNB"), QStringLiteral("9"));
    Digita(Lista(r, "tsRESARMESP"), QStringLiteral("12,5"));
    Digita(Lista(r, "tsRESARMESP"), QStringLiteral("40"));
    r = Recalcula();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Mostradas(r), QStringLiteral("9 ø 6,3 c 40"));
    const QString nome = arquivo(QStringLiteral("aceitas.dts"));
    ASSERT_TRUE(Projetos::SalvaEm(nome));
    EXPECT_EQ(NoArquivo(nome), QStringLiteral("9 ø 6,3 c 12,5"));
}

// A position whose spacing limits let one gauge alone: its bars are handed in, a count refused there keeps the
// outputs off, and choosing that one gauge again brings its own count and spacing back, accepted and kept.
TEST_F(ArquivosDeProjeto, PosicaoComUmaSoBitola)
{
    ComLocale l(LocaleVirgula());
    MDIMAIN* m = Principal();
    ConfirmaAjustes({{"tsCFGESPMINAS", QStringLiteral("20")}, {"tsCFGESPMAXAS", QStringLiteral("25")}});
    JanelaResultados* r = CalculaConcepcao(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    QComboBox* fi = Lista(r, "tsRESARMFI", "21");
    ASSERT_EQ(fi->count(), 1);
    ASSERT_EQ(Mostradas(r, "21"), QStringLiteral("7 ø 8 c 20"));
    EXPECT_TRUE(m->PRINTPRJ->isEnabled());
    EXPECT_TRUE(fi->isEnabled());
    EXPECT_TRUE(r->Motivos->isHidden()) << r->Motivos->text().toStdString();
    Digita(Lista(r, "tsRESARMNB", "21"), QStringLiteral("100"));
    EXPECT_FALSE(m->PRINTPRJ->isEnabled());
    EscolheBitola(fi, 0);
    EXPECT_EQ(Mostradas(r, "21"), QStringLiteral("7 ø 8 c 20"));
    EXPECT_FALSE(CaixaMarcada(Lista(r, "tsRESARMNB", "21")));
    EXPECT_TRUE(m->PRINTPRJ->isEnabled());
    r = Recalcula();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(m->PRINTPRJ->isEnabled());
    const QString nome = arquivo(QStringLiteral("uma.dts"));
    ASSERT_TRUE(Projetos::SalvaEm(nome));
    EXPECT_EQ(NoArquivo(nome, 2, 1), QStringLiteral("7 ø 8 c 20"));
    EXPECT_TRUE(Criticas().isEmpty()) << Criticas().join(u'\n').toStdString();
}

} // namespace
