#pragma once

// The output switches.
namespace TS_Buttons {

// The outputs (report, print, drawing, quantities) on or off by every way to them, and only they: the save commands
// stay as they are.
void LigaSaidas(bool ligadas);
// The outputs and, with them, the save commands (through LiberaSalvar / BloqueiaSalvar): both on; both off,
// unless no concept is applied.
void HabilitaSaidas();
void DesabilitaSaidas();
// The outputs and the save commands as the results on screen allow them, the bars their window shows as the record
// last judged them: the outputs on only while every position shows bars the results check accepts; the save
// commands off while one is refused, on while the results are otherwise the project's, as they are without results.
void AtualizaSaidas();
void LiberaSalvar();
void BloqueiaSalvar();
// The results window's hover reset.
void RestauraBotoesResultado();

} // namespace TS_Buttons
