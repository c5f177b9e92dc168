#include "geometry/ui/ESTGEOMET.h"

#include "model/ModuleVAR.h"
#include "model/ui/FormResultados.h"
#include "outputs/ui/JanelaResultados.h"
#include "settings/ui/CFG.h"
#include "shell/NumberBox.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>

ESTGEOMET::ESTGEOMET()
    : tsGEOLVT(new QLineEdit)
    , tsGEOH(new QLineEdit)
    , tsGEOEI(new QLineEdit)
    , tsGEOSL(new QLineEdit)
    , tsGEODEFDEG(new QRadioButton(QStringLiteral("Define dados dos degraus da escada")))
{
    setObjectName(QStringLiteral("ESTGEOMET"));
    setWindowTitle(QStringLiteral("Projeto Geométrico"));
    tsGEOLVT->setObjectName(QStringLiteral("tsGEOLVT"));
    tsGEOSL->setObjectName(QStringLiteral("tsGEOSL"));
    tsGEODEFDEG->setObjectName(QStringLiteral("tsGEODEFDEG"));
    tsGEOH->setObjectName(QStringLiteral("tsGEOH"));
    tsGEOEI->setObjectName(QStringLiteral("tsGEOEI"));
    auto* linhas = new QFormLayout(this);
    linhas->addRow(QStringLiteral("Desnível Total ( Lvt )"), tsGEOLVT);
    linhas->addRow(QStringLiteral("Separação entre os Lances ( SL )  ="), tsGEOSL);
    linhas->addRow(QStringLiteral("Espessura Inicial da Laje ( h )"), tsGEOH);
    linhas->addRow(QStringLiteral("Tamanho Inicial do Espelho (e)     ="), tsGEOEI);
    linhas->addRow(tsGEODEFDEG);
}

void ESTGEOMET::Form_Load()
{
    Janela<MDIMAIN>()->AdicionaFilha(this);
    CFG* cfg = Janela<CFG>();
    tsGEOH->setText(NumberBox::TextoDoNumero(NumberBox::ValorNumerico(cfg->tsCFGALTMIN->text(), "0")));
    tsGEOEI->setText(NumberBox::TextoDoNumero(NumberBox::ValorNumerico(cfg->tsCFGESPELINI->text(), "0")));
}

void ESTGEOMET::Form_Activate()
{
    EstadoBotao(Janela<MDIMAIN>()->buttontoolgeo, QStringLiteral("WAIT"));
}

void ESTGEOMET::Form_Unload()
{
    EstadoBotao(Janela<MDIMAIN>()->buttontoolgeo, QStringLiteral("STOP"));
    // The loads step closes with it, and the results of the concept in force with that.
    Janelas::Descarrega(FormResultadosCarregada(ModeloEscada.CodigoConcepcao));
}
