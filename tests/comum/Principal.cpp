#include "comum/Principal.h"

#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/ui/ESTCONCEP.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/frmSplash.h"

#include <QApplication>
#include <QLineEdit>

MDIMAIN* Principal()
{
    frmSplash::MDIStartupPos = true;
    MDIMAIN* m = Janela<MDIMAIN>();
    m->show();
    QApplication::setActiveWindow(m);
    return m;
}

ESTCARGAS* EntraNasCargas()
{
    MDIMAIN* m = Principal();
    m->buttontoolnewClick();
    Janela<ESTCONCEP>()->ButtonConcepToObrigClick();
    ESTGEOMET* g = Janela<ESTGEOMET>();
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    emit g->ButtonObrigToCompl->Click();
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("3"));
    g->tsGEODEFGEOLY[2]->setText(QStringLiteral("2"));
    emit g->ButtonComplToGeo->Click();
    emit g->ButtonGeoToCargas->Click();
    return Janela<ESTCARGAS>();
}
