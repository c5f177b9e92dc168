#include "model/ui/DisposicaoGeometria.h"

#include "geometry/ui/ESTGEOMET.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
constexpr int Twips = 15;

QWidget* w(ESTGEOMET* g, const char* nome)
{
    return g->findChild<QWidget*>(QString::fromLatin1(nome));
}
} // namespace

void DispoeGeometria(ESTGEOMET* g)
{
    const TModeloEscada& m = ModeloEscada;
    const int forma = m.TIP2.toInt();
    const int colunas = forma <= 1 ? 1 : forma == 2 || forma == 5 ? 2 : forma == 3 ? 3 : 4;
    const bool escada = m.TIP1 == QLatin1String("0");

    g->MostraPainel(g->FrameObrig);

    // Flights 2 to 4: shown up to the concept's column count.
    struct Lance {
        const char* rotulos[14];
    };
    const Lance lances[] = {
        {{"Label9", "Label13", "Label75", "Label49", "Label33", "LabelLAN2", "Label52", "Label56", "LineLAN2e",
            "Label36", "Label40", "Label44", "Label72", "Label64"}},
        {{"Label10", "Label14", "Label70", "Label48", "Label28", "LabelLAN3", "Label53", "Label57", "LineLAN3e",
            "Label37", "Label41", "Label45", "Label73", "Label65"}},
        {{"Label11", "Label15", "Label62", "Label19", "Label18", "LabelLAN4", "Label54", "Label58", "LineLAN4e",
            "Label38", "Label42", "Label46", "Label74", "Label66"}},
    };
    for (int k = 2; k <= 4; ++k) {
        const bool visivel = k <= colunas;
        for (const char* nome : lances[k - 2].rotulos)
            w(g, nome)->setVisible(visivel);
        w(g, QStringLiteral("LineLAN%1").arg(k).toLatin1().constData())->setVisible(visivel);
        for (QLineEdit* c : {g->tsGEODEFGEOLY[k], g->tsGEODEFDEGE[k], g->tsGEODEFDEGS[k], g->tsGEODEFDEGN[k],
                 g->tsGEOCALE[k], g->tsGEOCALS[k], g->tsGEOCALN[k], g->tsGEOCALLV[k], g->tsGEOCALLH[k],
                 g->tsGEOCALLP[k], g->tsGEOCALHM[k], g->tsGEOCALALFA[k]})
            c->setVisible(visivel);
    }

    // Landing-step boxes: the landing after flight k exists when k < m.
    for (int k = 1; k <= 3; ++k) {
        const bool existe = k < colunas;
        g->tsGEODEFDEGNDP[k]->setVisible(existe);
        if (k > 1)
            g->tsGEOCALNDP[k]->setVisible(existe);
    }

    // Type: the riser row and the steps block only for stairs.
    for (const char* nome : {"Label5", "Label6"})
        w(g, nome)->setVisible(escada);
    g->tsGEOEI->setVisible(escada);
    g->Command5->setVisible(escada);
    w(g, "Label4")->setEnabled(escada);
    for (int k = 51; k <= 58; ++k)
        w(g, QStringLiteral("Label%1").arg(k).toLatin1().constData())->setEnabled(escada);
    g->FrameGeoOnlyEscadas->setVisible(escada);
    const int topo = g->FrameGeoOnlyEscadas->y();
    g->FrameGeoAllEst->move(g->FrameGeoAllEst->x(), escada ? topo + g->FrameGeoOnlyEscadas->height() : topo);

    // Option frames of the mandatory data.
    g->Frame1->setVisible(escada && forma >= 2 && forma <= 4);
    if (forma == 5)
        g->Frame2->setVisible(true);
    else
        g->Frame2->setVisible(false);

    // Background bars end just past the last column.
    const int n = m.CodigoConcepcao.right(2).toInt() >= 50 ? 2 : TS_OBJ::NumeroLances(m.CodigoConcepcao);
    const int larguras[] = {0, 915, 1875, 2835, 3795};
    if (n >= 1 && n <= 4)
        for (QLabel* barra : g->LabelBG)
            barra->resize(larguras[n] / Twips, barra->height());
}
