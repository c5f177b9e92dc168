#pragma once
#include "model/RegistrosProjeto.h"

#include <QString>
#include <QStringList>

// The words the program writes about a position's bars, wherever it writes them (the results window's reasons, the
// messages of Save and of the outputs): the position, the bars, why a count or spacing is refused, and the boxes the
// engineer names things in.
namespace TextoDasBarras {

// A position of the concept's results as the engineer knows it, by the number its box holds: "N1 (1º Lance)".
QString Posicao(const QString& codigo, int k, const QString& numero);
// A box of the results window that the engineer names things in, as the window shows it: a support name by the title
// of its value, "nome da viga de \"Reação na Viga Inferior\" (1º Lance)", a position's number by the role of its bars,
// "número da posição de \"As Positiva ( Asy + )\" (1º Lance)"; any other field by its own name.
QString Caixa(const QString& codigo, const QString& campo);
// A gauge as the file keeps it ("6.3") written as the lists show it, in the decimal style in use.
QString Bitola(const QString& guardada);
// Bars as the window writes them: "6 ø 10 c 25", a count or spacing not given left out ("6 ø 10"); "nenhuma barra"
// for none.
QString Descreve(const ArquivoProjeto::Armadura& barras);
// Why the count and the spacing of the bars are refused, each with the limit it passes, an empty one with both:
// "nº de barras 113, acima do máximo de 99", "espaçamento vazio, limites de 7,5 a 30 cm"; none while both are
// accepted.
QStringList Motivos(const ArquivoProjeto::Armadura& barras);
// The refused values of the bars as a sentence names them: "o número de barras 100 e o espaçamento vazio
// recusados"; empty while none is.
QString Recusados(const ArquivoProjeto::Armadura& barras);

} // namespace TextoDasBarras
