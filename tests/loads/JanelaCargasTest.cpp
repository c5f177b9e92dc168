#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "comum/ProjetoNasJanelas.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QVariant campo(const char* nome)
{
    QSqlQuery q(TS_Files::BancoProjeto);
    return q.exec(QStringLiteral("SELECT %1 FROM tsEST WHERE tsESTCOD = '020'").arg(nome)) && q.next() ? q.value(0)
                                                                                                       : QVariant();
}

void digita(QLineEdit* caixa, const QString& texto)
{
    caixa->setFocus();
    caixa->setText(texto);
}

TEST(JanelaCargas, TotaisERegistros)
{
    ComLocale l(LocaleVirgula());
    ESTCARGAS* w = EntraNasCargas();
    ASSERT_EQ(Janela<MDIMAIN>()->FilhaAtiva(), w);
    // As first shown: coefficients 1, the three loads empty.
    w->tsCGAI->setText(QStringLiteral("375"));
    EXPECT_EQ(w->tsCGACT->text(), QStringLiteral("375"));
    EXPECT_EQ(w->lblcgafix->text(), QStringLiteral("i = 375 Kgf/m²"));
    EXPECT_TRUE(w->piccgalow->isHidden() && w->piccgamid->isHidden() && w->piccgatop->isHidden());
    EXPECT_EQ(w->ButtonCargasToResult->EstadoBotaoImagem, QStringLiteral("WAIT"));

    digita(w->tsCGAJ, QStringLiteral("120"));
    digita(w->tsCGAK, QStringLiteral("300"));
    EXPECT_EQ(w->tsCGACT->text(), QStringLiteral("795"));
    EXPECT_EQ(w->lblcgalow->text(), QStringLiteral("j = 120 Kgf/m²"));
    EXPECT_EQ(w->lblcgamid->text(), QStringLiteral("k = 300 Kgf/m²"));
    EXPECT_EQ(campo("tsESTJ").toDouble(), 120);
    EXPECT_TRUE(campo("tsESTL").isNull());

    // Self weight 300 with its coefficient 1,5 counts 450.
    w->tsCGAI->setText(QStringLiteral("300"));
    digita(w->tsCGAIC, QStringLiteral("1,5"));
    EXPECT_EQ(w->lblcgafix->text(), QStringLiteral("i = 450 Kgf/m²"));
    EXPECT_EQ(w->tsCGACT->text(), QStringLiteral("870"));
    EXPECT_FLOAT_EQ(campo("tsESTIC").toFloat(), 1.5f);

    // A zero coefficient drops its load, stops the arrow and is not stored.
    digita(w->tsCGAKC, QStringLiteral("0"));
    EXPECT_EQ(w->tsCGACT->text(), QStringLiteral("570"));
    EXPECT_EQ(w->ButtonCargasToResult->EstadoBotaoImagem, QStringLiteral("STOP"));
    EXPECT_FLOAT_EQ(campo("tsESTKC").toFloat(), 1);
    digita(w->tsCGAKC, QStringLiteral("1"));

    // Every load as its box holds it: a typed 0 is stored, an emptied box leaves nothing behind.
    digita(w->tsCGAL, QStringLiteral("0"));
    EXPECT_EQ(campo("tsESTL").toDouble(), 0);
    EXPECT_FALSE(campo("tsESTL").isNull());
    digita(w->tsCGAJ, QStringLiteral("0"));
    EXPECT_EQ(campo("tsESTJ").toDouble(), 0);
    EXPECT_FALSE(campo("tsESTJ").isNull());
    digita(w->tsCGAK, QString());
    EXPECT_TRUE(campo("tsESTK").isNull());
    digita(w->tsCGAK, QStringLiteral("300"));

    // 1,25 x 100,01 = 125,0125: the total is shown to two decimals.
    digita(w->tsCGAJC, QStringLiteral("1,25"));
    digita(w->tsCGAJ, QStringLiteral("100,01"));
    EXPECT_EQ(w->tsCGACT->text(), QStringLiteral("875,01"));
}

TEST(JanelaCargas, ColarNasCaixasPassaPelaMascara)
{
    ComLocale l(LocaleVirgula());
    ESTCARGAS* w = EntraNasCargas();
    ESTGEOMET* g = Janela<ESTGEOMET>();
    const QString rise = g->tsGEOLVT->text();
    struct Caso {
        QLineEdit* caixa;
        const char* colado;
        QString depois;
    };
    const Caso casos[] = {
        {w->tsCGAJ, "-500", QString()}, // no negative load
        {g->tsGEOLVT, "1e5", rise}, // no exponent
        {w->tsCGAJ, "350", QStringLiteral("350")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString() + " " + c.colado);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.colado));
        c.caixa->setFocus();
        QTest::keyClick(c.caixa, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.caixa->text(), c.depois);
    }
    EXPECT_EQ(campo("tsESTJ").toDouble(), 350);
}

TEST(JanelaCargas, CargaDigitadaApagaADescricao)
{
    ComLocale l(LocaleVirgula());
    ESTCARGAS* w = EntraNasCargas();
    TS_OBJ::Carregamentos.JDESC = QStringLiteral("Granito 2 cm");
    w->FrameJ->setTitle(QStringLiteral("( j ) Revestimento: Granito 2 cm"));
    digita(w->tsCGAJ, QStringLiteral("50"));
    EXPECT_EQ(w->FrameJ->title(), QStringLiteral("( j ) Revestimento"));
    EXPECT_TRUE(TS_OBJ::Carregamentos.JDESC.isEmpty());
    EXPECT_EQ(campo("tsESTJDESC").toString(), QString(""));
    EXPECT_FALSE(campo("tsESTJDESC").isNull());
    // Entering the step again writes the caption with the description.
    TS_OBJ::Carregamentos.JDESC = QStringLiteral("Granito 2 cm");
    Janela<MDIMAIN>()->buttontoolcargClick();
    EXPECT_EQ(w->FrameJ->title(), QStringLiteral("( j ) Revestimento: Granito 2 cm"));
    EXPECT_EQ(w->FrameK->title(), QStringLiteral("( k ) Sobrecargas"));
}

TEST(JanelaCargas, CoeficienteSoComOFocoNaJanela)
{
    ComLocale l(LocaleVirgula());
    ESTCARGAS* w = EntraNasCargas();
    const QString total = w->tsCGACT->text();
    // Written from code while another window has the focus: no new total.
    Janela<MDIMAIN>()->MostraFilha(Janela<ESTGEOMET>());
    w->tsCGAIC->setText(QStringLiteral("2"));
    EXPECT_EQ(w->tsCGACT->text(), total);
}

TEST(JanelaCargas, SetasVoltaEResultados)
{
    ComLocale l(LocaleVirgula());
    ESTCARGAS* w = EntraNasCargas();
    ESTGEOMET* g = Janela<ESTGEOMET>();
    // Back at rest: a beep only; armed: the calculated panel alone.
    EstadoBotao(w->ButtonCargasToGeo, QStringLiteral("WAIT"));
    const int beeps = Roteiro().beeps;
    emit w->ButtonCargasToGeo->Click();
    EXPECT_EQ(Roteiro().beeps, beeps + 1);
    g->MostraPainel(g->FrameObrig);
    EstadoBotao(w->ButtonCargasToGeo, QStringLiteral("BACK"));
    emit w->ButtonCargasToGeo->Click();
    EXPECT_FALSE(g->FrameGeo->isHidden());
    EXPECT_TRUE(g->FrameObrig->isHidden() && g->FrameCompl->isHidden());
    // The results arrow runs the calculation in any state: its loads check speaks here.
    Janela<MDIMAIN>()->MostraFilha(w);
    digita(w->tsCGAJC, QStringLiteral("0"));
    ASSERT_EQ(w->ButtonCargasToResult->EstadoBotaoImagem, QStringLiteral("STOP"));
    emit w->ButtonCargasToResult->Click();
    EXPECT_EQ(Roteiro().caixas.back().texto, QStringLiteral("O Coeficiente de Revestimento deve ser não nulo."));
    EXPECT_EQ(w->focusWidget(), w->tsCGAJC);
}

TEST(JanelaCargas, FecharAJanelaParaOBotaoEFechaOsResultados)
{
    ComLocale l(LocaleVirgula());
    ESTCARGAS* w = EntraNasCargas();
    MDIMAIN* m = Janela<MDIMAIN>();
    m->MostraFilha(FormResultados(QStringLiteral("020")));
    Janelas::Descarrega(w);
    EXPECT_EQ(m->buttontoolcarg->EstadoBotaoImagem, QStringLiteral("STOP"));
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
}

// The row captions and the load diagram as the loads window shows them.
std::string Quadro(const ESTCARGAS* w)
{
    QStringList q {w->FrameJ->title(), w->FrameK->title(), w->FrameL->title()};
    for (const QWidget* faixa : {w->piccgalow, w->piccgamid, w->piccgatop})
        q << (faixa->isHidden() ? QStringLiteral("-") : faixa->findChild<QLabel*>()->text());
    q << w->lblcgafix->text();
    return q.join(QStringLiteral(" | ")).toStdString();
}

// The loads window shown again through the geometry: the toolbar, then the "Janelas" menu.
void VoltaPelaGeometria(MDIMAIN* m, ESTCARGAS* w)
{
    m->buttontoolgeoClick();
    ASSERT_EQ(m->FilhaAtiva(), Janela<ESTGEOMET>());
    QMenu* janelas = m->findChild<QMenu*>(QStringLiteral("Windows"));
    emit janelas->aboutToShow();
    for (QAction* a : janelas->actions())
        if (a->text() == w->windowTitle())
            a->trigger();
    ASSERT_EQ(m->FilhaAtiva(), w);
}

void VoltaDoCalculo(MDIMAIN* m, ESTCARGAS* w)
{
    emit w->ButtonCargasToResult->Click();
    JanelaResultados* r = FormResultadosCarregada(ModeloEscada.CodigoConcepcao);
    ASSERT_TRUE(r && m->FilhaAtiva() == r);
    emit r->ButtonResToCargas->Click();
    ASSERT_EQ(m->FilhaAtiva(), w);
}

void VoltaDoArquivo(MDIMAIN* m, ESTCARGAS*)
{
    SalvaComo(QDir(DiretorioPrograma()).filePath(QStringLiteral("cargas.dts")));
    m->buttontoolnewClick();
    Abre(QDir(DiretorioPrograma()).filePath(QStringLiteral("cargas.dts")));
    ASSERT_EQ(m->FilhaAtiva(), Janela<ESTCARGAS>());
}

// The same loads show the same captions and diagram whichever way the window came to show them: typed, shown
// again through the geometry, back from a calculation, or opened from the project file. The diagram shows each
// load times its coefficient, as the total counts it; a caption carries the first 20 letters of a description
// chosen in the loads database, and no colon without one.
TEST_F(ArquivosDeProjeto, CadaCaminhoMostraAsMesmasLegendasEODiagrama)
{
    ComLocale l(LocaleVirgula());
    const QString granito = QStringLiteral("GRANITO POLIDO 3 CM COM ARGAMASSA COLANTE E REJUNTE");
    struct Dados {
        const char* nome;
        bool digitado; // the floor finish typed over the one chosen
        const char* esperado;
    };
    const Dados dados[] = {
        {"revestimento do banco", false,
            "( j ) Revestimento: GRANITO POLIDO 3 CM  | ( k ) Sobrecargas | ( L ) Ações Variáveis | j = 160 Kgf/m² | "
            "k = 450 Kgf/m² | - | "},
        {"revestimento digitado", true,
            "( j ) Revestimento | ( k ) Sobrecargas | ( L ) Ações Variáveis | j = 150 Kgf/m² | k = 450 Kgf/m² | - | "},
    };
    const std::pair<const char*, void (*)(MDIMAIN*, ESTCARGAS*)> caminhos[] = {
        {"digitando", [](MDIMAIN*, ESTCARGAS*) {}},
        {"pela geometria", VoltaPelaGeometria},
        {"depois do cálculo", VoltaDoCalculo},
        {"abrindo o projeto", VoltaDoArquivo},
    };
    for (const Dados& d : dados)
        for (const auto& [caminho, volta] : caminhos) {
            SCOPED_TRACE(std::string(d.nome) + ", " + caminho);
            MDIMAIN* m = Principal();
            m->buttontoolnewClick();
            ESTCARGAS* w = EntraNasCargas();
            digita(w->tsCGAKC, QStringLiteral("1,5"));
            digita(w->tsCGAK, QStringLiteral("300"));
            EscolheRevestimento(w, granito, 160);
            if (d.digitado)
                digita(w->tsCGAJ, QStringLiteral("150"));
            volta(m, w);
            w = Janela<ESTCARGAS>();
            EXPECT_EQ(Quadro(w),
                d.esperado + (QStringLiteral("i = ") + w->tsCGAI->text() + QStringLiteral(" Kgf/m²")).toStdString());
        }
}

} // namespace
