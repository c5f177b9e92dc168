#pragma once
#include "model/UltimoCalculo.h"

#include <QByteArray>

class JanelaResultados;

// The record's side of the results on screen: which results window shows the last calculation, what its results
// allow, and closing them when they stop being the project's.
namespace ResultadosDoCalculo {

// The window shows the results of a calculation that read those inputs: it is the last calculation now.
void Adota(JanelaResultados& janela, const QByteArray& entradas);

// Whether the window is the one a calculation's results were shown in last, whatever became of them since.
bool DoCalculo(const JanelaResultados& janela);

// The results on screen: the window of the last calculation while they are the project's, and what they allow as
// the record last judged the bars it shows.
struct NaTela {
    JanelaResultados* janela = nullptr; // none while they are not the project's
    UltimoCalculo::Situacao situacao = UltimoCalculo::Situacao::SemResultados;
};
NaTela Resultados();
// Their window while they may be handed in; none otherwise.
JanelaResultados* Entregaveis();

// The results stop being the project's: their window closes, and the outputs stop with it.
void Fecha();

} // namespace ResultadosDoCalculo
