#include "settings/ui/VerificaCfg.h"

#include "settings/TS_Cfg.h"
#include "settings/ui/CFG.h"
#include "shell/NumberBox.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/CorDoTexto.h"
#include "shell/ui/MDIMAIN.h"

#include <QLineEdit>

namespace TS_Buttons {
namespace {
CFG* cfgAtiva()
{
    if (!Carregada<MDIMAIN>() || !Carregada<CFG>())
        return nullptr;
    CFG* cfg = Janela<CFG>();
    return Janela<MDIMAIN>()->FilhaAtiva() == cfg ? cfg : nullptr;
}

} // namespace

ResultadoValidacao VerificaCfg()
{
    CFG* cfg = cfgAtiva();
    if (!cfg)
        return {};
    EstadoBotao(cfg->buttoncfgsave, QStringLiteral("STOP"));
    EstadoBotao(cfg->buttoncfgset, QStringLiteral("STOP"));
    QWidget* ativo = cfg->focusWidget();
    const TS_Cfg::Configuracao* c = ativo ? TS_Cfg::Procura(ativo->objectName()) : nullptr;
    auto* caixa = qobject_cast<QLineEdit*>(ativo);
    if (!c || !c->limites || !caixa) {
        EstadoBotao(cfg->buttoncfgsave, QStringLiteral("WAIT"));
        EstadoBotao(cfg->buttoncfgset, QStringLiteral("WAIT"));
        return {};
    }
    const TS_Cfg::Limites& l = *c->limites;
    const double v = NumberBox::ValorNumerico(caixa->text(), c->formato);
    if (v >= l.minimo && v <= l.maximo) {
        MarcaCaixa(caixa, false);
        EstadoBotao(cfg->buttoncfgsave, QStringLiteral("WAIT"));
        EstadoBotao(cfg->buttoncfgset, QStringLiteral("WAIT"));
        return {};
    }
    MarcaCaixa(caixa, true);
    const bool abaixo = v < l.minimo;
    return {l.codigo,
        QString::fromUtf8(abaixo ? l.abaixo : l.acima) + QChar(13)
            + TS_Cfg::LinhaDoLimite(abaixo, abaixo ? l.minimo : l.maximo),
        caixa};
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
