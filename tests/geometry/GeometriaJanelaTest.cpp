#include "comum/Ambiente.h"
#include "comum/Principal.h"
#include "geometry/ui/ESTGEOMET.h"
#include "geometry/ui/FigurasGeometria.h"
#include "geometry/ui/FormPicture.h"
#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/ui/Associacoes.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/LeGeometria.h"
#include "settings/ui/CFG.h"
#include "shell/ui/ChecagensGeometria.h"
#include "shell/ui/MDIMAIN.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

QString painel(ESTGEOMET* g, int i)
{
    return QStringList {g->tsGEOCALE[i]->text(), g->tsGEOCALS[i]->text(), g->tsGEOCALN[i]->text(),
        g->tsGEOCALLV[i]->text(), g->tsGEOCALLH[i]->text(), g->tsGEOCALLP[i]->text(), g->tsGEOCALHM[i]->text(),
        g->tsGEOCALALFA[i]->text()}
        .join(QStringLiteral(" | "));
}

TEST(GeometriaJanela, DadosDosDegraus)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* nome;
        const char *espessura, *lvt, *e, *s, *n;
        const char* esperado; // e | s | n | Lv | Lh | Lp | hm | alfa
    };
    const Caso casos[] = {
        {"exemplo", "8", "1.75", "17.50", "28", "10", "17.5 | 28 | 10 | 1.75 | 2.52 | 1.2 | 18.18 | 32.01"},
        {"16 por 30", "10", "2.88", "16", "30", "18", "16 | 30 | 18 | 2.88 | 5.1 | 1.2 | 19.33 | 28.07"},
        // The mean thickness follows the slab thickness shown, not the minimum-thickness setting.
        {"espessura 15", "15", "2.88", "16", "30", "18", "16 | 30 | 18 | 2.88 | 5.1 | 1.2 | 25 | 28.07"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ESTGEOMET* g = AplicaConcepcao("000");
        Janela<CFG>()->tsCFGALTMIN->setText(QStringLiteral("10"));
        g->tsGEOH->setText(QString::fromLatin1(c.espessura));
        g->tsGEOLVT->setText(QString::fromLatin1(c.lvt));
        g->tsGEOLX->setText(QStringLiteral("1.20"));
        ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
        g->tsGEODEFDEG->setChecked(true);
        g->tsGEODEFDEGE[1]->setText(QString::fromLatin1(c.e));
        g->tsGEODEFDEGS[1]->setText(QString::fromLatin1(c.s));
        g->tsGEODEFDEGN[1]->setText(QString::fromLatin1(c.n));
        ASSERT_TRUE(TS_Buttons::ComplParaGeo());
        EXPECT_FALSE(g->FrameGeo->isHidden());
        EXPECT_EQ(painel(g, 1).toStdString(), std::string(c.esperado));
        // Back to the plan lengths: the horizontal length, no landing to add for a flight without one.
        EXPECT_EQ(g->tsGEODEFGEOLY[1]->text(), g->tsGEOCALLH[1]->text());
    }
}

// Step data: the landing steps typed for a flight reach the panel only for the flights the
// concept copies; the other landing boxes keep what the mandatory data wrote, or nothing.
TEST(GeometriaJanela, DegrausNoPatamarDosDadosDosDegraus)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* codigo;
        const char* lvt; // the rise of 20 x 10 steps per flight, plus one step on each landing
        bool umDegrau; // one landing step in the mandatory data
        const char* esperado; // tsGEOCALNDP1 | 2 | 3
    };
    const Caso casos[] = {
        {"000", "2", false, "0 |  | "},
        {"020", "4.2", true, "2 |  | "},
        {"030", "6.4", true, "2 | 2 | 1"},
        {"040", "8.6", true, "2 | 2 | 2"},
        {"050", "4", false, "2 | 0 | "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        ESTGEOMET* g = AplicaConcepcao(QString::fromLatin1(c.codigo));
        if (c.umDegrau)
            g->tsGEONDP[1]->setChecked(true);
        g->tsGEOLVT->setText(QString::fromLatin1(c.lvt));
        g->tsGEOLX->setText(QStringLiteral("1.20"));
        ASSERT_TRUE(TS_Buttons::ObrigParaCompl());
        g->tsGEODEFDEG->setChecked(true);
        for (int k = 1; k <= 4; ++k) {
            if (g->tsGEODEFDEGE[k]->isHidden())
                continue;
            g->tsGEODEFDEGE[k]->setText(QStringLiteral("20"));
            g->tsGEODEFDEGS[k]->setText(QStringLiteral("30"));
            g->tsGEODEFDEGN[k]->setText(QStringLiteral("10"));
            if (k <= 3 && !g->tsGEODEFDEGNDP[k]->isHidden())
                g->tsGEODEFDEGNDP[k]->setText(QStringLiteral("2"));
        }
        ASSERT_TRUE(TS_Buttons::ComplParaGeo());
        const QString ndp
            = QStringList {g->tsGEOCALNDP[1]->text(), g->tsGEOCALNDP[2]->text(), g->tsGEOCALNDP[3]->text()}.join(
                QStringLiteral(" | "));
        EXPECT_EQ(ndp.toStdString(), std::string(c.esperado));
    }
}

TEST(GeometriaJanela, PassoDoEspelho)
{
    ComLocale l(LocalePonto());
    struct Caso {
        const char* nome;
        const char* inicial;
        bool aumenta; // Command1, more steps
        const char* espelhoDepois;
        const char *e, *s, *n;
        bool mais, menos; // enabled afterwards
    };
    const Caso casos[] = {
        {"18 para 17", "18", true, "17", "18.67", "28.57", "15", true, true},
        {"17 para 18", "17", false, "18", "20", "30.77", "14", true, true},
        {"27 para 28, acima do máximo", "27", false, "28", "31.11", "50", "9", true, false},
        {"3 para 2", "3", true, "2", nullptr, nullptr, nullptr, false, true},
        {"1 nunca muda", "1", true, "1", nullptr, nullptr, nullptr, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ESTGEOMET* g = AplicaConcepcao("000");
        g->tsGEOLVT->setText(QStringLiteral("2.80"));
        g->tsGEOLX->setText(QStringLiteral("1.20"));
        g->tsGEOEI->setText(QString::fromLatin1(c.inicial));
        g->tsGEODEFGEOLY[1]->setText(QStringLiteral("4.00"));
        g->CalculaGeometria();
        ASSERT_FALSE(g->GeometriaRecusada());
        (c.aumenta ? g->Command1 : g->Command2)->click();
        EXPECT_EQ(g->tsGEOEI->text(), QString::fromLatin1(c.espelhoDepois));
        if (c.e) {
            EXPECT_EQ(g->tsGEOCALE[1]->text(), QString::fromLatin1(c.e));
            EXPECT_EQ(g->tsGEOCALS[1]->text(), QString::fromLatin1(c.s));
            EXPECT_EQ(g->tsGEOCALN[1]->text(), QString::fromLatin1(c.n));
        }
        EXPECT_EQ(g->Command1->isEnabled(), c.mais);
        EXPECT_EQ(g->Command2->isEnabled(), c.menos);
    }
}

TEST(GeometriaJanela, CarregadorDoModelo)
{
    ComLocale l(LocaleVirgula());
    ESTGEOMET* g = AplicaConcepcao("020");
    g->tsGEOH->setText(QStringLiteral("12"));
    g->tsGEOCALE[1]->setText(QStringLiteral("16,4"));
    g->tsGEOCALS[1]->setText(QStringLiteral("27,8"));
    g->tsGEOCALHM[1]->setText(QStringLiteral("21,37"));
    g->tsGEOCALN[1]->setText(QStringLiteral("12"));
    g->tsGEOCALALFA[1]->setText(QStringLiteral("0,00"));
    g->tsGEOCALALFA[2]->setText(QStringLiteral("0,00"));
    ModeloEscada.ALFA[1] = 30;
    ModeloEscada.ALFA[2] = 31;
    ModeloEscada.NDP = 1;
    g->tsGEOCALNDP[1]->setText(QStringLiteral("0"));
    LeGeometria();
    EXPECT_FLOAT_EQ(ModeloEscada.E[1], 0.16f);
    EXPECT_FLOAT_EQ(ModeloEscada.S[1], 0.28f);
    EXPECT_FLOAT_EQ(ModeloEscada.HM[1], 0.2137f);
    EXPECT_FLOAT_EQ(ModeloEscada.H, 0.12f);
    EXPECT_FLOAT_EQ(ModeloEscada.N[1], 12);
    EXPECT_FLOAT_EQ(ModeloEscada.ALFA[1], 0); // flight 1 always
    EXPECT_FLOAT_EQ(ModeloEscada.ALFA[2], 31); // a zero box keeps the earlier value
    EXPECT_FLOAT_EQ(ModeloEscada.NDP, 1);

    // Adjacent flights: flights 1 and 2 only.
    g = AplicaConcepcao("052");
    ModeloEscada.E[3] = 0.5f;
    g->tsGEOCALE[3]->setText(QStringLiteral("17"));
    g->tsGEOCALE[2]->setText(QStringLiteral("18"));
    LeGeometria();
    EXPECT_FLOAT_EQ(ModeloEscada.E[3], 0.5f);
    EXPECT_FLOAT_EQ(ModeloEscada.E[2], 0.18f);
}

TEST(GeometriaJanela, VinculosPorConcepcao)
{
    ESTGEOMET* g = AplicaConcepcao("040");
    const TControlesDados& c = TS_OBJ::ControlesDados;
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(c.GEOCALE[k].data(), g->tsGEOCALE[k]) << k;
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(c.GEOCALNDP[k].data(), g->tsGEOCALNDP[k]) << k;
    EXPECT_TRUE(c.GEOCALNDP[4].isNull());
    EXPECT_EQ(c.GEOLY[2].data(), c.GEODEFGEOLY[2].data());

    g = AplicaConcepcao("052");
    EXPECT_EQ(c.GEOCALE[1].data(), g->tsGEOCALE[1]);
    EXPECT_EQ(c.GEOCALE[2].data(), g->tsGEOCALE[2]);
    EXPECT_EQ(c.GEOCALNDP[1].data(), g->tsGEOCALNDP[1]);
    // The window of "040" went: its flight-3 reference reads as none, not as a dangling control.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(c.GEOCALE[3].isNull());
    EXPECT_EQ(c.GEOLVT.data(), g->tsGEOLVT);
}

TEST(GeometriaJanela, FigurasPorConcepcaoEDegrausNoPatamar)
{
    struct Caso {
        const char* codigo;
        int degraus;
        const char *perfil, *planta;
    };
    const Caso casos[] = {
        {"020", 1, "IePerfGeo", "IPic020Geo1pt"},
        {"020", 2, "IePerfGeo", "IPic020Geo2pt"},
        {"020", 0, "IePerfGeo", "IPic020geo0pt"},
        {"120", 2, "Irperfgeo", "IPIC120Geo"},
        {"050", 0, "IePerfGeo", "Ipic050Geo0pt"},
        {"050", 2, "IePerfGeo", "Ipic050Geo0pt"},
        {"000", 1, "IePerfGeo", "IPic000Geo"},
        {"141", 0, "Irperfgeo", "Ipic140geo"},
        {"031", 1, "IePerfGeo", "IPic030Geo1pt"},
        {"042", 2, "IePerfGeo", "Ipic040Geo2pt"},
    };
    ESTGEOMET* g = AplicaConcepcao("020");
    const FormPicture* figuras = Janela<FormPicture>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.codigo) + " " + std::to_string(c.degraus));
        MostraFigurasGeometria(QString::fromLatin1(c.codigo), c.degraus);
        EXPECT_EQ(g->ImgPerfil->pixmap().toImage(), figuras->Figura(QString::fromLatin1(c.perfil)).toImage());
        EXPECT_EQ(g->ImgPlanta->pixmap().toImage(), figuras->Figura(QString::fromLatin1(c.planta)).toImage());
    }
}

} // namespace
