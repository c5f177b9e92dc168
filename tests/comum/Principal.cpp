#include "comum/Principal.h"

#include "shell/ui/MDIMAIN.h"
#include "shell/ui/frmSplash.h"

#include <QApplication>

MDIMAIN* Principal()
{
    frmSplash::MDIStartupPos = true;
    MDIMAIN* m = Janela<MDIMAIN>();
    m->show();
    QApplication::setActiveWindow(m);
    return m;
}
