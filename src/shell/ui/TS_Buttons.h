#pragma once

// The output switches.
namespace TS_Buttons {

void HabilitaSaidas();
void DesabilitaSaidas();
void LiberaSalvar();
void BloqueiaSalvar();
// The results window's hover reset.
void RestauraBotoesResultado();

} // namespace TS_Buttons
