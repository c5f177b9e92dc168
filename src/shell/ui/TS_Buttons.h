#pragma once

// The output switches.
namespace TS_Buttons {

void HabilitaSaidas();
void DesabilitaSaidas();
// The outputs off, and only they: the save commands stay as they are.
void DesabilitaSoSaidas();
// The outputs as the results on screen allow them now, the record having judged the bars the window shows: on
// only while every position of the last calculation's window shows bars the results check accepts; the save
// commands off while one is refused. The window says why they are off. Within an engineer's action on the bars,
// once at its end.
void AtualizaSaidas();
void LiberaSalvar();
void BloqueiaSalvar();
// The results window's hover reset.
void RestauraBotoesResultado();

} // namespace TS_Buttons
