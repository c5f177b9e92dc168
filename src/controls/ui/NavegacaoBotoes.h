#pragma once

class BotaoImagem;

// The shared handlers of the windows' forward and back image buttons.
namespace TS_Buttons {

// Hover arms a button in "WAIT": forward to "NEXT", else to "BACK".
void BotaoNavegacaoMouseMove(BotaoImagem* botao, bool avante);
// An armed button shows a border while pressed.
void BotaoNavegacaoMouseDown(BotaoImagem* botao);
void BotaoNavegacaoMouseUp(BotaoImagem* botao);

} // namespace TS_Buttons
