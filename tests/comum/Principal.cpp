#include "comum/Principal.h"

#include "geometry/ui/ESTGEOMET.h"
#include "loads/ui/ESTCARGAS.h"
#include "model/TS_Files.h"
#include "model/ui/ESTCONCEP.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/frmSplash.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

MDIMAIN* Principal()
{
    frmSplash::MDIStartupPos = true;
    MDIMAIN* m = Janela<MDIMAIN>();
    m->show();
    QApplication::setActiveWindow(m);
    return m;
}

ESTGEOMET* AplicaConcepcao(const QString& codigo)
{
    MDIMAIN* m = Principal();
    if (!TS_Files::BancoProjeto.isValid())
        m->buttontoolnewClick();
    ESTCONCEP* c = Janela<ESTCONCEP>();
    c->tsCONESTTIP1->setCurrentIndex(codigo.mid(0, 1).toInt());
    c->tsCONESTTIP2->setCurrentIndex(codigo.mid(1, 1).toInt());
    c->tsCONESTTIP3->setCurrentIndex(codigo.mid(2, 1).toInt());
    c->ButtonConcepToObrigClick();
    return Janela<ESTGEOMET>();
}

ESTCARGAS* EntraNasCargas()
{
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    emit g->ButtonObrigToCompl->Click();
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("3"));
    g->tsGEODEFGEOLY[2]->setText(QStringLiteral("2"));
    emit g->ButtonComplToGeo->Click();
    emit g->ButtonGeoToCargas->Click();
    return Janela<ESTCARGAS>();
}
