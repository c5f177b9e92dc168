#pragma once

// The output switches.
namespace TS_Buttons {

void HabilitaSaidas();
void DesabilitaSaidas();
// The outputs off, the save commands as they are.
void DesligaSaidas();
// The outputs as the results on screen allow them now: on only while every position of the last calculation's
// window shows bars the results check accepts; the save commands off while one is refused.
void AtualizaSaidas();
void LiberaSalvar();
void BloqueiaSalvar();
// The results window's hover reset.
void RestauraBotoesResultado();

} // namespace TS_Buttons
