#include "model/ui/ESTCONCEP.h"

#include "geometry/ui/ESTGEOMET.h"
#include "model/ModuleVAR.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"

ESTCONCEP::ESTCONCEP()
{
    setObjectName(QStringLiteral("ESTCONCEP"));
    setWindowTitle(QStringLiteral("Concepção Estrutural"));
    // The design client area, 9435 x 5040 twips: every step window takes this window's size.
    setFixedSize(9435 / 15, 5040 / 15);
}

void ESTCONCEP::Form_Load()
{
    Janela<MDIMAIN>()->AdicionaFilha(this);
    if (ModeloEscada.CodigoConcepcao.isEmpty())
        ModeloEscada.CodigoConcepcao = QStringLiteral("020");
}

void ESTCONCEP::Form_Activate()
{
    EstadoBotao(Janela<MDIMAIN>()->buttontoolconcept, QStringLiteral("WAIT"));
}

void ESTCONCEP::Form_Unload()
{
    EstadoBotao(Janela<MDIMAIN>()->buttontoolconcept, QStringLiteral("STOP"));
    Descarrega<ESTGEOMET>();
}
