#include "shell/ui/MDIMAIN.h"

#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ModuleVAR.h"
#include "model/ui/Associacoes.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "platform/DiretorioPrograma.h"
#include "settings/ui/CFG.h"
#include "shell/ui/TS_Buttons.h"
#include "shell/ui/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void passa(QWidget* w)
{
    QMouseEvent e(
        QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

const QString WAIT = QStringLiteral("WAIT"), NEXT = QStringLiteral("NEXT"), STOP = QStringLiteral("STOP"),
              BACK = QStringLiteral("BACK");

TEST(MDIMAIN, EmRepousoSoOsBotoesVivosAtendem)
{
    MDIMAIN* m = Principal();
    QFile(QDir(DiretorioPrograma()).filePath("Tessarindo.htm")).open(QIODevice::WriteOnly);
    // Not armed, these act in any state but "STOP".
    QTest::mouseClick(m->buttontoolhelp, Qt::LeftButton);
    EXPECT_EQ(SistemaDoTeste().abertos.size(), 1);
    QTest::mouseClick(m->buttontoolcfg, Qt::LeftButton);
    EXPECT_TRUE(m->FilhaMostrada(Janela<CFG>()));
    QTest::mouseClick(m->buttontoolnew, Qt::LeftButton);
    EXPECT_TRUE(m->FilhaMostrada(Janela<ESTCONCEP>()));
    EXPECT_EQ(m->buttontoolconcept->EstadoBotaoImagem, WAIT); // the concept window became active
    // The step buttons in "STOP" do nothing.
    QTest::mouseClick(m->buttontoolres, Qt::LeftButton);
    EXPECT_FALSE(m->FilhaMostrada(FormResultados(ModeloEscada.CodigoConcepcao)));
    Janela<ESTGEOMET>();
    QTest::mouseClick(m->buttontoolgeo, Qt::LeftButton);
    EXPECT_FALSE(m->FilhaMostrada(Janela<ESTGEOMET>()));
}

TEST(MDIMAIN, PassarArmaPressionarMostraBordaEOFundoDesarma)
{
    MDIMAIN* m = Principal();
    EXPECT_EQ(m->cursor().shape(), Qt::WaitCursor);
    passa(m->buttontoolnew);
    EXPECT_EQ(m->buttontoolnew->EstadoBotaoImagem, NEXT);
    EXPECT_EQ(m->buttontoolnew->NomeFigura(), QStringLiteral("imgnewnext"));
    QTest::mousePress(m->buttontoolnew, Qt::LeftButton);
    EXPECT_TRUE(m->buttontoolnew->Borda());
    QTest::mouseRelease(m->buttontoolnew, Qt::LeftButton);
    EXPECT_FALSE(m->buttontoolnew->Borda());
    // Over the strip: back to rest.
    passa(m->pictoolbarmdi);
    EXPECT_EQ(m->buttontoolnew->EstadoBotaoImagem, WAIT);
    // A button at rest gets no border.
    QTest::mousePress(m->buttontoolcalc, Qt::LeftButton);
    EXPECT_FALSE(m->buttontoolcalc->Borda());
    QTest::mouseRelease(m->buttontoolcalc, Qt::LeftButton);
    // "STOP": hover and press change nothing.
    passa(m->buttontoolgeo);
    QTest::mousePress(m->buttontoolgeo, Qt::LeftButton);
    EXPECT_EQ(m->buttontoolgeo->EstadoBotaoImagem, STOP);
    EXPECT_FALSE(m->buttontoolgeo->Borda());
    QTest::mouseRelease(m->buttontoolgeo, Qt::LeftButton);
    // Over the background: rest, and the arrow pointer.
    passa(m->buttontoolhelp);
    EstadoBotao(m->buttontoolopen, QStringLiteral("DIE"));
    passa(m->Area()->viewport());
    EXPECT_EQ(m->buttontoolhelp->EstadoBotaoImagem, WAIT);
    EXPECT_EQ(m->buttontoolopen->EstadoBotaoImagem, WAIT);
    EXPECT_FALSE(m->buttontoolopen->isHidden());
    EXPECT_EQ(m->cursor().shape(), Qt::ArrowCursor);
}

TEST(MDIMAIN, ImprimirSoSoltaABordaArmado)
{
    MDIMAIN* m = Principal();
    EstadoBotao(m->buttontoolprint, WAIT);
    passa(m->buttontoolprint);
    QTest::mousePress(m->buttontoolprint, Qt::LeftButton);
    EXPECT_TRUE(m->buttontoolprint->Borda());
    passa(m->pictoolbarmdi); // disarmed while pressed
    QTest::mouseRelease(m->buttontoolprint, Qt::LeftButton);
    EXPECT_TRUE(m->buttontoolprint->Borda());
}

TEST(MDIMAIN, FormResultadosDaUmaJanelaPorEsquema)
{
    Principal();
    JanelaResultados* r = FormResultados(QStringLiteral("020"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(FormResultados(QStringLiteral("020")), r);
    EXPECT_EQ(FormResultados(QStringLiteral("120")), r);
    EXPECT_EQ(r->objectName(), QStringLiteral("ESTx20"));
    EXPECT_EQ(FormResultados(QStringLiteral("150"))->objectName(), QStringLiteral("ESTx50"));
    EXPECT_EQ(FormResultados(QStringLiteral("022")), nullptr);
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("001")), nullptr);
    EXPECT_FALSE(Janela<MDIMAIN>()->FilhaMostrada(r));
}

TEST(MDIMAIN, ChavesDeSaidas)
{
    MDIMAIN* m = Principal();
    ModeloEscada.CodigoConcepcao = QStringLiteral("020");
    TS_OBJ::AssociaControlesResultado(QStringLiteral("020"));
    TS_Buttons::DesabilitaSaidas(TS_Buttons::SemSalvar::Geometria);
    ASSERT_NE(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    JanelaResultados* r = FormResultados(QStringLiteral("020"));
    EXPECT_FALSE(m->FilhaMostrada(r));
    EXPECT_FALSE(r->SSTabRes->isTabEnabled(2));
    EXPECT_TRUE(r->SSTabRes->isTabEnabled(1));
    EXPECT_EQ(r->ButtonResPrint->EstadoBotaoImagem, STOP);
    TS_Buttons::HabilitaSaidas();
    EXPECT_TRUE(r->SSTabRes->isTabEnabled(2));
    for (BotaoImagem* b :
        {m->buttontoolsave, m->buttontoolprint, m->buttontoolcadexe, r->ButtonResPrint, r->ButtonResPlot})
        EXPECT_EQ(b->EstadoBotaoImagem, WAIT) << b->objectName().toStdString();
    EXPECT_TRUE(
        m->SAVEPRJ->isEnabled() && m->SAVEASPRJ->isEnabled() && m->PRINTPRJ->isEnabled() && m->DETAIL->isEnabled());
    TS_Buttons::BloqueiaSalvar(TS_Buttons::SemSalvar::Geometria);
    EXPECT_EQ(m->buttontoolsave->EstadoBotaoImagem, STOP);
    EXPECT_FALSE(m->SAVEPRJ->isEnabled());
    EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, WAIT);
    // No concept code: nothing at all.
    ModeloEscada.CodigoConcepcao.clear();
    TS_Buttons::DesabilitaSaidas(TS_Buttons::SemSalvar::Geometria);
    EXPECT_EQ(m->buttontoolprint->EstadoBotaoImagem, WAIT);
}

TEST(MDIMAIN, JanelaDeResultadosAtivaRestauraSeusBotoes)
{
    MDIMAIN* m = Principal();
    ModeloEscada.CodigoConcepcao = QStringLiteral("020");
    JanelaResultados* r = FormResultados(QStringLiteral("020"));
    TS_OBJ::AssociaControlesResultado(QStringLiteral("020"));
    EstadoBotao(r->ButtonResPrint, STOP);
    m->MostraFilha(r);
    EXPECT_EQ(m->buttontoolres->EstadoBotaoImagem, WAIT); // from "STOP", on activation
    EXPECT_EQ(r->ButtonResToCargas->EstadoBotaoImagem, WAIT);
    EXPECT_EQ(r->ButtonResPrint->EstadoBotaoImagem, STOP);
    passa(r->ButtonResToCargas);
    EXPECT_EQ(r->ButtonResToCargas->EstadoBotaoImagem, BACK);
    EXPECT_EQ(r->ButtonResToCargas->NomeFigura(), QStringLiteral("ImgCargasBack"));
    EstadoBotao(r->ButtonResPlot, WAIT);
    passa(r->ButtonResPlot);
    EXPECT_EQ(r->ButtonResPlot->EstadoBotaoImagem, NEXT);
    passa(r->SSTabRes);
    EXPECT_EQ(r->ButtonResToCargas->EstadoBotaoImagem, WAIT);
    EXPECT_EQ(r->ButtonResPlot->EstadoBotaoImagem, WAIT);
    // Closing it stops its toolbar buttons.
    Janelas::Descarrega(r);
    for (BotaoImagem* b : {m->buttontoolres, m->buttontoolprint, m->buttontoolcadexe})
        EXPECT_EQ(b->EstadoBotaoImagem, STOP);
}

TEST(MDIMAIN, TamanhoFixoECascataNaOrdemDosPassos)
{
    // The geometry window, the loads window over it, an L stair on the way.
    EntraNasCargas();
    MDIMAIN* m = Janela<MDIMAIN>();
    JanelaResultados* r = FormResultados(QStringLiteral("020"));
    m->MostraFilha(r);
    m->MostraFilha(Janela<ESTCONCEP>());
    m->buttontoolcfgClick();
    const QSize tamanho = Janela<ESTCONCEP>()->parentWidget()->size();
    for (QWidget* j :
        {static_cast<QWidget*>(Janela<ESTGEOMET>()), static_cast<QWidget*>(r), static_cast<QWidget*>(Janela<CFG>())})
        EXPECT_EQ(j->parentWidget()->size(), tamanho) << j->objectName().toStdString();
    m->WindowCascade->trigger();
    QList<QMdiSubWindow*> pilha = m->Area()->subWindowList(QMdiArea::StackingOrder);
    pilha.removeIf([](const QMdiSubWindow* s) { return s->isHidden(); });
    QStringList ordem;
    for (QMdiSubWindow* s : pilha)
        if (s->widget() != Janela<CFG>())
            ordem << s->widget()->objectName();
    EXPECT_EQ(ordem, (QStringList {"ESTCONCEP", "ESTGEOMET", "ESTCARGAS", "ESTx20"}));
    for (QMdiSubWindow* s : pilha)
        EXPECT_EQ(s->size(), tamanho);
    // Each window lies below and right of the one behind it: no title bar is covered.
    for (qsizetype i = 1; i < pilha.size(); ++i) {
        EXPECT_GT(pilha[i]->y(), pilha[i - 1]->y()) << pilha[i]->widget()->objectName().toStdString();
        EXPECT_GT(pilha[i]->x(), pilha[i - 1]->x()) << pilha[i]->widget()->objectName().toStdString();
    }
}

TEST(MDIMAIN, ListaDeJanelasMarcaAAtiva)
{
    MDIMAIN* m = Principal();
    m->buttontoolnewClick();
    m->buttontoolcfgClick();
    QMenu* janelas = m->findChild<QMenu*>(QStringLiteral("Windows"));
    emit janelas->aboutToShow();
    QStringList itens, marcados;
    for (QAction* a : janelas->actions()) {
        if (a->isSeparator())
            continue;
        itens << a->text();
        if (a->isChecked())
            marcados << a->text();
    }
    EXPECT_EQ(itens, (QStringList {"&Em Cascata", "Tessarindo - Configurações de Cálculo", "Concepção Estrutural"}));
    EXPECT_EQ(marcados, QStringList {"Tessarindo - Configurações de Cálculo"});
}

TEST(MDIMAIN, NovoFechaAsJanelasSeguintes)
{
    MDIMAIN* m = Principal();
    ModeloEscada.CodigoConcepcao = QStringLiteral("020");
    m->buttontoolnewClick();
    Janela<ESTCONCEP>()->ButtonConcepToObrigClick();
    m->MostraFilha(FormResultados(QStringLiteral("020")));
    m->buttontoolnewClick();
    EXPECT_FALSE(Carregada<ESTGEOMET>());
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")) == nullptr
            || !m->FilhaMostrada(FormResultadosCarregada(QStringLiteral("020"))),
        true);
    EXPECT_TRUE(m->FilhaMostrada(Janela<ESTCONCEP>()));
    EXPECT_EQ(ModeloEscada.CodigoConcepcao, QStringLiteral("020"));
}

TEST(MDIMAIN, CamposDaJanelaGenericaPorEsquema)
{
    Principal();
    JanelaResultados* r = FormResultados(QStringLiteral("052"));
    // Rows only: the quantities are the L stair's on four beams.
    ASSERT_EQ(r->SSTabRes->count(), 3);
    EXPECT_EQ(r->SSTabRes->tabText(1), QStringLiteral("Patamar"));
    struct Caso {
        const char* campo;
        bool existe;
    };
    const Caso casos[] = {
        {"tsRESREAMOMVAL13", true},
        {"tsRESREAMOMVAL14", false},
        {"tsRESREAMOMVAL24", true},
        {"tsRESREAMOMID11", true},
        {"tsRESREAMOMID12", false},
        {"tsRESREAMOMID22", true},
        {"tsRESARMAS22", true},
        {"tsRESARMAS23", false},
        {"tsRESARMCOMP33", true},
        {"tsRESARMNB31", true},
        {"tsRESARMFI32", true},
        {"tsRESARMESP33", true},
        {"tsRESARMN21", true},
        {"tsLANCONFE1", false},
        {"tsLANCONFORTOT", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(r->findChild<QWidget*>(c.campo) != nullptr, c.existe) << c.campo;
    r->DefineTexto(QStringLiteral("tsRESREAMOMVAL11"), QStringLiteral("123,46"));
    EXPECT_EQ(r->Texto(QStringLiteral("tsRESREAMOMVAL11")), QStringLiteral("123,46"));
    for (const char* lista : {"tsRESARMNB11", "tsRESARMFI11", "tsRESARMESP11"})
        r->AdicionaItem(lista, QStringLiteral("x"));
    r->AdicionaItem(QStringLiteral("tsRESARMFI11"), QStringLiteral("8"));
    r->DefineIndice(QStringLiteral("tsRESARMFI11"), 1);
    EXPECT_EQ(r->Texto(QStringLiteral("tsRESARMFI11")), QStringLiteral("8"));
    EXPECT_EQ(r->NumeroItens(QStringLiteral("tsRESARMFI11")), 2);
    r->LimpaLista(QStringLiteral("tsRESARMFI11"));
    EXPECT_EQ(r->Indice(QStringLiteral("tsRESARMFI11")), -1);
}

} // namespace
