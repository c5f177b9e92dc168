#include "model/ui/LeGeometria.h"

#include "controls/NumberBox.h"
#include "geometry/ui/ESTGEOMET.h"
#include "model/ModuleVAR.h"
#include "model/TS_OBJ.h"
#include "model/ui/Associacoes.h"

#include <QLineEdit>

#include <cmath>

namespace {
double valor(const QPointer<QLineEdit>& caixa, const char* formato)
{
    return NumberBox::ValorNumerico(caixa ? caixa->text() : QString(), QString::fromLatin1(formato));
}
} // namespace

void LeGeometria()
{
    TModeloEscada& m = ModeloEscada;
    const TControlesDados& c = TS_OBJ::ControlesDados;
    int f = TS_OBJ::NumeroLances(m.CodigoConcepcao);
    if (m.CodigoConcepcao.right(2).toInt() > 49)
        f = f - 1;
    ESTGEOMET* g = Janela<ESTGEOMET>();
    m.LVT = float(NumberBox::ValorNumerico(g->tsGEOLVT->text(), "0.00"));
    m.H = float(NumberBox::ValorNumerico(g->tsGEOH->text(), "0") / 100);
    m.LX = float(NumberBox::ValorNumerico(g->tsGEOLX->text(), "0.00"));

    float e[5] = {}, s[5] = {}, n[5] = {}, lv[5] = {}, lh[5] = {}, lp[5] = {}, hm[5] = {}, alfa[5] = {};
    for (int k = 1; k <= f && k <= 4; ++k) {
        // Centimetres to metres, brought to two decimals again: whole centimetres.
        e[k] = float(NumberBox::ValorNumerico(valor(c.GEOCALE[k], "0.00") / 100, "0.00"));
        s[k] = float(NumberBox::ValorNumerico(valor(c.GEOCALS[k], "0.00") / 100, "0.00"));
        n[k] = float(qint16(std::lround(valor(c.GEOCALN[k], "0"))));
        lv[k] = float(valor(c.GEOCALLV[k], "0.00"));
        lh[k] = float(valor(c.GEOCALLH[k], "0.00"));
        lp[k] = float(valor(c.GEOCALLP[k], "0.00"));
        hm[k] = float(valor(c.GEOCALHM[k], "0.00") / 100);
        alfa[k] = float(valor(c.GEOCALALFA[k], "0.00"));
    }
    // Flight 1 always; the others only when their box reads something.
    struct Campo {
        float* modelo;
        const float* lido;
    };
    const Campo campos[]
        = {{m.E, e}, {m.S, s}, {m.N, n}, {m.LV, lv}, {m.LH, lh}, {m.LP, lp}, {m.HM, hm}, {m.ALFA, alfa}};
    for (const Campo& campo : campos)
        for (int k = 1; k <= 4; ++k)
            if (k == 1 || campo.lido[k] != 0)
                campo.modelo[k] = campo.lido[k];
    const double ndp = NumberBox::ValorNumerico(g->tsGEOCALNDP[1]->text(), "0");
    if (ndp != 0)
        m.NDP = float(ndp);
}
