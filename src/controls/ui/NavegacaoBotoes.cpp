#include "controls/ui/NavegacaoBotoes.h"

#include "controls/ui/BotaoImagem.h"

namespace TS_Buttons {
namespace {
bool armado(const BotaoImagem* b)
{
    const QString palavra = b->EstadoBotaoImagem.toUpper();
    return palavra == QLatin1String("NEXT") || palavra == QLatin1String("BACK");
}
} // namespace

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
