#include "shell/ui/TS_Buttons.h"

#include "model/ModuleVAR.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/MDIMAIN.h"

#include <QAction>

namespace TS_Buttons {
namespace {
bool armado(const BotaoImagem* b)
{
    const QString palavra = b->EstadoBotaoImagem.toUpper();
    return palavra == QLatin1String("NEXT") || palavra == QLatin1String("BACK");
}
}

void HabilitaSaidas()
{
    LiberaSalvar();
    MDIMAIN* m = Janela<MDIMAIN>();
    EstadoBotao(m->buttontoolcadexe, QStringLiteral("WAIT"));
    EstadoBotao(m->buttontoolprint, QStringLiteral("WAIT"));
    m->PRINTPRJ->setEnabled(true);
    m->DETAIL->setEnabled(true);
}

void DesabilitaSaidas()
{
    if (ModeloEscada.CodigoConcepcao.isEmpty())
        return;
    BloqueiaSalvar();
    MDIMAIN* m = Janela<MDIMAIN>();
    EstadoBotao(m->buttontoolcadexe, QStringLiteral("STOP"));
    EstadoBotao(m->buttontoolprint, QStringLiteral("STOP"));
    m->PRINTPRJ->setEnabled(false);
    m->DETAIL->setEnabled(false);
}

void LiberaSalvar()
{
    MDIMAIN* m = Janela<MDIMAIN>();
    EstadoBotao(m->buttontoolsave, QStringLiteral("WAIT"));
    m->SAVEPRJ->setEnabled(true);
    m->SAVEASPRJ->setEnabled(true);
}

void BloqueiaSalvar()
{
    MDIMAIN* m = Janela<MDIMAIN>();
    EstadoBotao(m->buttontoolsave, QStringLiteral("STOP"));
    m->SAVEPRJ->setEnabled(false);
    m->SAVEASPRJ->setEnabled(false);
}

void BotaoNavegacaoMouseMove(BotaoImagem* botao, bool avante)
{
    if (botao->EstadoBotaoImagem.toUpper() == QLatin1String("WAIT"))
        EstadoBotao(botao, avante ? QStringLiteral("NEXT") : QStringLiteral("BACK"));
}

void BotaoNavegacaoMouseDown(BotaoImagem* botao)
{
    if (armado(botao))
        botao->DefineBorda(true);
}

void BotaoNavegacaoMouseUp(BotaoImagem* botao)
{
    if (armado(botao))
        botao->DefineBorda(false);
}

} // namespace TS_Buttons
