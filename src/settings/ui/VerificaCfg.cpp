#include "settings/ui/VerificaCfg.h"

#include "controls/NumberBox.h"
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
    bool abaixo = v < l.minimo;
    QString limite; // the message's second line; empty when the value passes
    if (abaixo || v > l.maximo) {
        limite = TS_Cfg::LinhaDoLimite(abaixo, abaixo ? l.minimo : l.maximo);
    } else if (caixa == cfg->tsCFGESPELINI || caixa == cfg->tsCFGESPELFIN) {
        // The riser stepping runs from the initial riser up to the final one.
        const double inicial = NumberBox::ValorNumerico(cfg->tsCFGESPELINI->text(), "0");
        const double final = NumberBox::ValorNumerico(cfg->tsCFGESPELFIN->text(), "0");
        if (inicial > final) {
            abaixo = caixa == cfg->tsCFGESPELFIN;
            const QLineEdit* outra = abaixo ? cfg->tsCFGESPELINI : cfg->tsCFGESPELFIN;
            limite = QString::fromUtf8(TS_Cfg::Procura(outra->objectName())->legenda) + QStringLiteral(" [ ")
                + NumberBox::TextoDoNumero(abaixo ? inicial : final) + QStringLiteral(" ]");
        }
    }
    if (limite.isEmpty()) {
        MarcaCaixa(caixa, false);
        EstadoBotao(cfg->buttoncfgsave, QStringLiteral("WAIT"));
        EstadoBotao(cfg->buttoncfgset, QStringLiteral("WAIT"));
        return {};
    }
    MarcaCaixa(caixa, true);
    return {l.codigo, QString::fromUtf8(abaixo ? l.abaixo : l.acima) + QChar(13) + limite, caixa};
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
