#pragma once
#include <QPointer>
#include <QString>

class BotaoImagem;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// References to the step windows' controls, through which the rest of the system reaches them.
// Per-flight members are indexed 1 to 4. A reference to a control that went reads as none.
struct TControlesDados {
    QPointer<QComboBox> CONESTTIP[4];
    QPointer<QLineEdit> GEOLVT, GEOLX, GEOH, GEOEI, GEOSL;
    QPointer<QLineEdit> CGAI, CGAJ, CGAK, CGAL, CGAIC, CGAJC, CGAKC, CGALC, CGACT;
    QPointer<QLineEdit> ESTPROJ, ESTCLI, ESTEND, ESTRESP;
    QPointer<QPlainTextEdit> ESTOBS;
    QPointer<QLineEdit> GEODEFGEOLY[5], GEOCALE[5], GEODEFDEGE[5], GEOCALS[5], GEODEFDEGS[5], GEOCALN[5], GEODEFDEGN[5],
        GEOCALNDP[5], GEOCALLV[5], GEOCALLH[5], GEOLY[5], GEOCALLP[5], GEOCALHM[5], GEOCALALFA[5];
};

struct TControlesResultado {
    QPointer<QLineEdit> RESREAMOMVAL[5][7];
    QPointer<QLineEdit> RESREAMOMID[5][5];
    // Kinds 1 AS, 2 N, 3 NB, 4 FI, 5 ESP, 6 COMP.
    QPointer<QWidget> RESARM[5][4][7];
    QPointer<QLabel> LANCONFE[5], LANCONCON[5], LANCONFOR[5];
    QPointer<BotaoImagem> BotoesResultado[4];
};

namespace TS_OBJ {

extern TControlesDados ControlesDados;
extern TControlesResultado ControlesResultado;

void AssociaControlesDados(const QString& codigo);
void AssociaControlesResultado(const QString& codigo);
void AssociaCamposResultado(const QString& codigo);

} // namespace TS_OBJ
