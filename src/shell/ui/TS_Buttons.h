#pragma once

class BotaoImagem;

// The output switches and the shared image-button handlers.
namespace TS_Buttons {

void HabilitaSaidas();
void DesabilitaSaidas();
void LiberaSalvar();
void BloqueiaSalvar();

// Hover arms a button in "WAIT": forward to "NEXT", else to "BACK".
void BotaoNavegacaoMouseMove(BotaoImagem* botao, bool avante);
// An armed button shows a border while pressed.
void BotaoNavegacaoMouseDown(BotaoImagem* botao);
void BotaoNavegacaoMouseUp(BotaoImagem* botao);
void BotaoImprimirClick(BotaoImagem* botao);
void BotaoDetalhamentoClick(BotaoImagem* botao);
// The results window's hover reset.
void RestauraBotoesResultado();

} // namespace TS_Buttons
