#include "settings/ui/VerificaCfg.h"

#include "controls/ui/BotaoImagem.h"
#include "controls/ui/CorDoTexto.h"
#include "controls/ui/JanelaPrincipal.h"
#include "settings/TS_Cfg.h"
#include "settings/ui/CFG.h"

#include <QLineEdit>

namespace TS_Buttons {
namespace {
CFG* cfgAtiva()
{
    if (!JanelaPrincipal::Atual().Carregada() || !Carregada<CFG>())
        return nullptr;
    CFG* cfg = Janela<CFG>();
    return JanelaPrincipal::Atual().FilhaAtiva() == cfg ? cfg : nullptr;
}

} // namespace

ResultadoValidacao VerificaCfg()
{
    CFG* cfg = cfgAtiva();
    if (!cfg)
        return {};
    EstadoBotao(cfg->buttoncfgsave, QStringLiteral("STOP"));
    EstadoBotao(cfg->buttoncfgset, QStringLiteral("STOP"));
    // A box without limits, or a list, passes.
    auto* caixa = qobject_cast<QLineEdit*>(cfg->focusWidget());
    const TS_Cfg::Falha f = caixa ? TS_Cfg::VerificaCaixa(*cfg, caixa->objectName()) : TS_Cfg::Falha();
    if (caixa)
        MarcaCaixa(caixa, f.codigo != 0);
    cfg->DesmarcaAceitas();
    if (f.codigo != 0)
        return {f.codigo, f.mensagem, caixa};
    EstadoBotao(cfg->buttoncfgsave, QStringLiteral("WAIT"));
    EstadoBotao(cfg->buttoncfgset, QStringLiteral("WAIT"));
    return {};
}

void EstadoBotoesCfg()
{
    CFG* cfg = cfgAtiva();
    if (!cfg)
        return;
    for (BotaoImagem* b : {cfg->buttoncfgrecall, cfg->buttoncfgsave, cfg->buttoncfgcancel, cfg->buttoncfgset})
        if (b->EstadoBotaoImagem.toUpper() != QLatin1String("STOP"))
            EstadoBotao(b, QStringLiteral("WAIT"));
}

} // namespace TS_Buttons
