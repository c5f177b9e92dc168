#include "model/ui/Associacoes.h"

#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/ESTLEGENDA.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace TS_OBJ {

TControlesDados ControlesDados;
TControlesResultado ControlesResultado;

namespace {
template <class T> T* controle(QWidget* janela, const QString& nome)
{
    return janela->findChild<T*>(nome);
}

bool adjacentes(const QString& codigo)
{
    static const QStringList codigos = {"050", "051", "052", "150", "151", "152"};
    return codigos.contains(codigo);
}

void associaResultado(const QString& codigo, bool botoes)
{
    JanelaResultados* r = FormResultados(codigo);
    if (!r)
        return;
    TControlesResultado& c = ControlesResultado;
    // Every results window has the three image buttons; only the L stair's fields are bound.
    if (botoes) {
        c.BotoesResultado[1] = r->ButtonResToCargas;
        c.BotoesResultado[2] = r->ButtonResPrint;
        c.BotoesResultado[3] = r->ButtonResPlot;
    }
    if (codigo.right(2) != QLatin1String("20"))
        return;
    auto nome = [](const char* prefixo, int a, int b) {
        return QString::fromLatin1(prefixo) + QString::number(a) + QString::number(b);
    };
    static const char* const tipos[]
        = {"", "tsRESARMAS", "tsRESARMN", "tsRESARMNB", "tsRESARMFI", "tsRESARMESP", "tsRESARMCOMP"};
    for (int linha = 1; linha <= 2; ++linha) {
        for (int j = 1; j <= 4; ++j)
            c.RESREAMOMVAL[linha][j] = controle<QLineEdit>(r, nome("tsRESREAMOMVAL", linha, j));
        for (int j = 1; j <= 2; ++j)
            c.RESREAMOMID[linha][j] = controle<QLineEdit>(r, nome("tsRESREAMOMID", linha, j));
        for (int p = 1; p <= 3; ++p)
            for (int t = 1; t <= 6; ++t)
                c.RESARM[linha][p][t] = controle<QWidget>(r, nome(tipos[t], linha, p));
        c.LANCONFE[linha] = controle<QLabel>(r, QStringLiteral("tsLANCONFE%1").arg(linha));
        c.LANCONCON[linha] = controle<QLabel>(r, QStringLiteral("tsLANCONCON%1").arg(linha));
        c.LANCONFOR[linha] = controle<QLabel>(r, QStringLiteral("tsLANCONFOR%1").arg(linha));
    }
}
} // namespace

void AssociaControlesDados(const QString& codigo)
{
    TControlesDados& c = ControlesDados;
    ESTCONCEP* conceito = Janela<ESTCONCEP>();
    c.CONESTTIP[1] = conceito->tsCONESTTIP1;
    c.CONESTTIP[2] = conceito->tsCONESTTIP2;
    c.CONESTTIP[3] = conceito->tsCONESTTIP3;
    ESTGEOMET* g = Janela<ESTGEOMET>();
    c.GEOLVT = g->tsGEOLVT;
    c.GEOLX = g->tsGEOLX;
    c.GEOH = g->tsGEOH;
    c.GEOEI = g->tsGEOEI;
    c.GEOSL = g->tsGEOSL;
    ESTCARGAS* cargas = Janela<ESTCARGAS>();
    c.CGAI = cargas->tsCGAI;
    c.CGAJ = cargas->tsCGAJ;
    c.CGAK = cargas->tsCGAK;
    c.CGAL = cargas->tsCGAL;
    c.CGAIC = cargas->tsCGAIC;
    c.CGAJC = cargas->tsCGAJC;
    c.CGAKC = cargas->tsCGAKC;
    c.CGALC = cargas->tsCGALC;
    c.CGACT = cargas->tsCGACT;
    ESTLEGENDA* legenda = Janela<ESTLEGENDA>();
    c.ESTPROJ = legenda->tsESTPROJ;
    c.ESTCLI = legenda->tsESTCLI;
    c.ESTEND = legenda->tsESTEND;
    c.ESTRESP = legenda->tsESTRESP;
    c.ESTOBS = legenda->tsESTOBS;

    const int f = NumeroLances(codigo);
    for (int k = 1; k <= 4 && k <= f; ++k) {
        if (k == 3 && adjacentes(codigo))
            continue;
        c.GEODEFGEOLY[k] = g->tsGEODEFGEOLY[k];
        c.GEOCALE[k] = g->tsGEOCALE[k];
        c.GEODEFDEGE[k] = g->tsGEODEFDEGE[k];
        c.GEOCALS[k] = g->tsGEOCALS[k];
        c.GEODEFDEGS[k] = g->tsGEODEFDEGS[k];
        c.GEOCALN[k] = g->tsGEOCALN[k];
        c.GEODEFDEGN[k] = g->tsGEODEFDEGN[k];
        if (k >= 2)
            c.GEOCALNDP[k - 1] = g->tsGEOCALNDP[k - 1];
        c.GEOCALLV[k] = g->tsGEOCALLV[k];
        c.GEOCALLH[k] = g->tsGEOCALLH[k];
        c.GEOLY[k] = g->tsGEODEFGEOLY[k];
        c.GEOCALLP[k] = g->tsGEOCALLP[k];
        c.GEOCALHM[k] = g->tsGEOCALHM[k];
        c.GEOCALALFA[k] = g->tsGEOCALALFA[k];
    }
}

void AssociaControlesResultado(const QString& codigo)
{
    associaResultado(codigo, true);
}

void AssociaCamposResultado(const QString& codigo)
{
    associaResultado(codigo, false);
}

} // namespace TS_OBJ
