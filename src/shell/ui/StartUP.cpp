#include "shell/ui/StartUP.h"

#include "controls/NumberBox.h"
#include "controls/ui/Calculadora.h"
#include "geometry/ui/FormPicture.h"
#include "loads/ui/frmDataGrid.h"
#include "model/TS_Files.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/PicArt.h"
#include "outputs/ui/FormEdAs.h"
#include "outputs/ui/FormPicAs.h"
#include "outputs/ui/FormSetCad.h"
#include "platform/ui/Janelas.h"
#include "settings/ui/CFG.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/frmSplash.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace StartUP {

void SubMain()
{
    NumberBox::SeparadorSistema = NumberBox::DetectaSeparadorDecimal();
    Janela<frmSplash>()->exec();
    // Closed from the keyboard: unloaded here.
    Descarrega<frmSplash>();
    Janela<FormPicAs>();
    Janela<FormPicture>();
    Janela<PicArt>();
    Janela<MDIMAIN>()->show();
}

void Finaliza()
{
    Descarrega<MDIMAIN>();
    Descarrega<CFG>();
    Descarrega<ESTCONCEP>();
    Descarrega<Calculadora>();
    Descarrega<FormPicAs>();
    Descarrega<FormPicture>();
    Descarrega<frmDataGrid>();
    Descarrega<frmSplash>();
    Descarrega<PicArt>();
    Descarrega<FormEdAs>();
    Descarrega<FormSetCad>();
    TS_Files::FechaBancoProjeto();
    for (const QString& nome : QSqlDatabase::connectionNames()) {
        QSqlDatabase::database(nome, false).close();
        QSqlDatabase::removeDatabase(nome);
    }
    // Nothing loaded late keeps the program running.
    QCoreApplication::quit();
}

} // namespace StartUP
