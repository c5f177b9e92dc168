#pragma once
#include "model/UltimoCalculo.h"

#include <QByteArray>

#include <vector>

class JanelaResultados;

// The record's side of the results on screen: which results window shows the last calculation, what its results
// allow, and closing them when they stop being the project's.
namespace ResultadosDoCalculo {

// The window shows the results of a calculation that read those inputs: it is the last calculation now.
void Adota(JanelaResultados& janela, const QByteArray& entradas);

// Whether the window is the one a calculation's results were shown in last, whatever became of them since.
bool DoCalculo(const JanelaResultados& janela);
// What the results on screen allow, after the record has taken the bars the window shows now.
UltimoCalculo::Situacao Estado();

// The results of the last calculation while they may be handed in: their window and each position's accepted bars.
struct Entrega {
    JanelaResultados* janela = nullptr; // none while they may not
    std::vector<ArquivoProjeto::Arranjo> arranjos;
};
Entrega Entregaveis();

// The results stop being the project's: their window closes, and the outputs stop with it.
void Fecha();

} // namespace ResultadosDoCalculo
