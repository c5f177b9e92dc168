#pragma once
#include <QString>

// The output switches.
namespace TS_Buttons {

// Why the save commands are off.
enum class SemSalvar {
    Geometria, // the geometry's mandatory data not given, or refused
    Lances, // the flights' data not given, or refused
    GeometriaCalculada, // the calculated geometry has invalid values
    Cargas, // the loads refused
    BarrasRecusadas, // a count or spacing the results check refuses
};

// The outputs (report, print, drawing, quantities) on or off by every way to them, and only they: the save commands
// stay as they are.
void LigaSaidas(bool ligadas);
// The outputs and, with them, the save commands (through LiberaSalvar / BloqueiaSalvar): both on; both off,
// unless no concept is applied.
void HabilitaSaidas();
void DesabilitaSaidas(SemSalvar motivo);
// The outputs and the save commands as the results on screen allow them, the bars their window shows as the record
// last judged them: the outputs on only while every position shows bars the results check accepts; the save
// commands off while one is refused, on while the results are otherwise the project's, as they are without results.
void AtualizaSaidas();
void LiberaSalvar();
void BloqueiaSalvar(SemSalvar motivo);
// Why Save refuses while the project database has not stored every value typed, as the end of a sentence.
inline const QString ValoresNaoGuardados
    = QStringLiteral("o banco de dados do projeto não guardou todos os valores digitados");
// Why the project cannot be saved now, as the end of a sentence: the save commands off, or a value the project database
// refused; empty when neither holds Save back.
QString PorQueNaoSalva();
// The results window's hover reset.
void RestauraBotoesResultado();

} // namespace TS_Buttons
