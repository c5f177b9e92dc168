#include "comum/Ambiente.h"
#include "comum/MensagensRoteiro.h"
#include "comum/Principal.h"
#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "shell/ui/ChecagensGeometria.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QVariant campo(const QString& sql)
{
    QSqlQuery q(TS_Files::BancoProjeto);
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

int paineisVisiveis(ESTGEOMET* g)
{
    return int(!g->FrameObrig->isHidden()) + int(!g->FrameCompl->isHidden()) + int(!g->FrameGeo->isHidden());
}

TEST(ESTGEOMET, DisposicaoPorConcepcao)
{
    struct Caso {
        const char* codigo;
        int colunas;
        bool frame1, frame2, escada;
    };
    const Caso casos[] = {
        {"000", 1, false, false, true},
        {"010", 1, false, false, true},
        {"020", 2, true, false, true},
        {"030", 3, true, false, true},
        {"040", 4, true, false, true},
        {"050", 2, false, true, true},
        {"100", 1, false, false, false},
        {"110", 1, false, false, false},
        {"120", 2, false, false, false},
        {"130", 3, false, false, false},
        {"140", 4, false, false, false},
        {"150", 2, false, true, false},
    };
    const int larguras[] = {0, 915 / 15, 1875 / 15, 2835 / 15, 3795 / 15};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        ESTGEOMET* g = AplicaConcepcao(c.codigo);
        EXPECT_FALSE(g->FrameObrig->isHidden());
        EXPECT_EQ(paineisVisiveis(g), 1);
        for (int k = 1; k <= 4; ++k) {
            const bool visivel = k <= c.colunas;
            EXPECT_EQ(!g->tsGEODEFGEOLY[k]->isHidden(), visivel) << k;
            EXPECT_EQ(!g->tsGEODEFDEGE[k]->isHidden(), visivel) << k;
            EXPECT_EQ(!g->tsGEOCALLV[k]->isHidden(), visivel) << k;
            EXPECT_EQ(!g->findChild<QLabel*>(QStringLiteral("LabelLAN%1").arg(k))->isHidden(), visivel) << k;
        }
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(!g->tsGEODEFDEGNDP[k]->isHidden(), k < c.colunas) << k;
            EXPECT_EQ(!g->tsGEOCALNDP[k]->isHidden(), k == 1 || k < c.colunas) << k;
        }
        EXPECT_EQ(!g->Frame1->isHidden(), c.frame1);
        EXPECT_EQ(!g->Frame2->isHidden(), c.frame2);
        EXPECT_EQ(!g->tsGEOEI->isHidden(), c.escada);
        EXPECT_EQ(!g->FrameGeoOnlyEscadas->isHidden(), c.escada);
        EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("Label4"))->isEnabled(), c.escada);
        EXPECT_EQ(g->FrameGeoAllEst->y(), c.escada ? 1080 / 15 + 1335 / 15 : 1080 / 15);
        for (QLabel* barra : g->LabelBG)
            EXPECT_EQ(barra->width(), larguras[c.colunas]);
    }
}

TEST(ESTGEOMET, CargaLegendaConfiguracoesEBotoes)
{
    ESTGEOMET* g = AplicaConcepcao("020");
    EXPECT_EQ(g->windowTitle(), QStringLiteral("Projeto Geométrico de Escada em L com 4 (quatro) vigas de apoio"));
    EXPECT_EQ(g->tsGEOH->text(), QStringLiteral("8"));
    EXPECT_EQ(g->tsGEOEI->text(), QStringLiteral("10"));
    EXPECT_EQ(g->ButtonObrigToCompl->EstadoBotaoImagem, QStringLiteral("STOP"));
    EXPECT_EQ(g->ButtonObrigToConcep->EstadoBotaoImagem, QStringLiteral("WAIT"));
    EXPECT_TRUE(CaixaMarcada(g->tsGEOLVT)); // the empty total rise fails at once
    EXPECT_EQ(campo("SELECT tsESTH FROM tsEST WHERE tsESTCOD = '020'").toDouble(), 8);
    EXPECT_EQ(campo("SELECT tsESTE FROM tsEST WHERE tsESTCOD = '020'").toDouble(), 10);
    EXPECT_EQ(campo("SELECT tsESTSL FROM tsEST WHERE tsESTCOD = '020'").toDouble(), 0);
}

TEST(ESTGEOMET, DadosObrigatoriosGravadosAoPassar)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    QTest::keyClicks(g->tsGEOLVT, QStringLiteral("3"));
    QTest::keyClicks(g->tsGEOLX, QStringLiteral("1.20"));
    EXPECT_EQ(g->tsGEOLX->text(), QStringLiteral("1,20"));
    EXPECT_FLOAT_EQ(campo("SELECT tsESTLX FROM tsEST").toFloat(), 1.2f);
    EXPECT_EQ(campo("SELECT tsESTLVT FROM tsEST").toDouble(), 3);
    EXPECT_EQ(g->ButtonObrigToCompl->EstadoBotaoImagem, QStringLiteral("WAIT"));
    // An out-of-range edit: red again, forward stopped.
    g->tsGEOLX->setText(QStringLiteral("6"));
    EXPECT_TRUE(CaixaMarcada(g->tsGEOLX));
    EXPECT_EQ(g->ButtonObrigToCompl->EstadoBotaoImagem, QStringLiteral("STOP"));
}

TEST(ESTGEOMET, FiguraDaPlantaCicla_DegrausNoPatamar)
{
    ESTGEOMET* g = AplicaConcepcao("020");
    const int esperado[] = {1, 2, 0};
    for (int e : esperado) {
        QTest::mouseClick(g->ImgPlanta, Qt::LeftButton);
        EXPECT_TRUE(g->tsGEONDP[e]->isChecked());
        EXPECT_EQ(ModeloEscada.NDP, float(e));
        EXPECT_EQ(campo("SELECT tsESTNDP FROM tsEST").toInt(), e);
    }
    // No landing steps for a ramp: nothing changes.
    g = AplicaConcepcao("120");
    QTest::mouseClick(g->ImgPlanta, Qt::LeftButton);
    EXPECT_TRUE(g->tsGEONDP[0]->isChecked());
}

TEST(ESTGEOMET, ModoDegrausHabilitaAsColunasDaConcepcao)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    g->tsGEOLVT->setText(QStringLiteral("3"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
    EXPECT_EQ(paineisVisiveis(g), 1);
    EXPECT_FALSE(g->FrameCompl->isHidden());
    EXPECT_TRUE(g->tsGEODEFGEO->isChecked());
    g->tsGEODEFDEG->setChecked(true);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(g->tsGEODEFDEGE[k]->isEnabled(), k <= 2) << k;
    EXPECT_TRUE(g->tsGEODEFDEGNDP[1]->isEnabled());
    EXPECT_FALSE(g->tsGEODEFGEOLY[1]->isEnabled());
    EXPECT_EQ(g->focusWidget(), g->tsGEODEFDEGE[1]);
    EXPECT_EQ(g->SSTab2->currentIndex(), 1);
    // Steps take no separator.
    QTest::keyClicks(g->tsGEODEFDEGN[1], QStringLiteral("9,5"));
    EXPECT_EQ(g->tsGEODEFDEGN[1]->text(), QStringLiteral("95"));
    // A riser beyond the final riser setting: red, forward stopped.
    g->tsGEODEFDEGE[1]->setText(QStringLiteral("35"));
    EXPECT_TRUE(CaixaMarcada(g->tsGEODEFDEGE[1]));
    EXPECT_EQ(g->ButtonComplToGeo->EstadoBotaoImagem, QStringLiteral("STOP"));
    g->tsGEODEFDEGE[1]->setText(QStringLiteral("17,5"));
    EXPECT_FALSE(CaixaMarcada(g->tsGEODEFDEGE[1]));
    // Back to plan lengths: the focus on the first length, the plan view.
    g->tsGEODEFGEO->setChecked(true);
    EXPECT_EQ(g->focusWidget(), g->tsGEODEFGEOLY[1]);
    EXPECT_EQ(g->SSTab2->currentIndex(), 0);
    EXPECT_FALSE(g->tsGEODEFDEGE[1]->isEnabled());
}

TEST(ESTGEOMET, FecharEAplicarOutraConcepcaoFechamAsJanelasSeguintes)
{
    ESTGEOMET* g = AplicaConcepcao("020");
    MDIMAIN* m = Janela<MDIMAIN>();
    EXPECT_EQ(m->buttontoolgeo->EstadoBotaoImagem, QStringLiteral("WAIT"));
    m->MostraFilha(FormResultados(QStringLiteral("020")));
    Janelas::Descarrega(g);
    EXPECT_EQ(m->buttontoolgeo->EstadoBotaoImagem, QStringLiteral("STOP"));
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
    // Applying a new concept closes the results of the old one.
    AplicaConcepcao("020");
    m->MostraFilha(FormResultados(QStringLiteral("020")));
    AplicaConcepcao("100");
    EXPECT_EQ(FormResultadosCarregada(QStringLiteral("020")), nullptr);
}

TEST(ESTGEOMET, NavegacaoMostraSempreUmPainel)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("000");
    // Forward in "STOP" with an empty total rise: beep, message, focus; the panel stays.
    emit g->ButtonObrigToCompl->Click();
    ASSERT_GE(Roteiro().caixas.size(), 1u);
    EXPECT_EQ(Roteiro().caixas.back().texto, QStringLiteral("Desnível Total abaixo do\rLimite Mínimo Permitido [ 1 ]"));
    EXPECT_FALSE(g->FrameObrig->isHidden());
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    emit g->ButtonObrigToCompl->Click();
    EXPECT_FALSE(g->FrameCompl->isHidden());
    EXPECT_EQ(paineisVisiveis(g), 1);
    // Back at rest does nothing; armed it goes back.
    EstadoBotao(g->ButtonComplToObrig, QStringLiteral("WAIT"));
    emit g->ButtonComplToObrig->Click();
    EXPECT_FALSE(g->FrameCompl->isHidden());
    EstadoBotao(g->ButtonComplToObrig, QStringLiteral("BACK"));
    emit g->ButtonComplToObrig->Click();
    EXPECT_FALSE(g->FrameObrig->isHidden());
    EXPECT_EQ(paineisVisiveis(g), 1);
    // Back to the concept at rest: a beep.
    const int beeps = Roteiro().beeps;
    emit g->ButtonObrigToConcep->Click();
    EXPECT_EQ(Roteiro().beeps, beeps + 1);
}

} // namespace
