#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>

// The reinforcement pictures of the results windows, drawn from the table of the rows' meanings: a plan of the
// concept with its beams and the bars of every row, and the profile of one row, each bar position named "N"
// followed by its number.
namespace FigurasResultados {

inline constexpr QSize Tamanho {236, 236};

// The number of row k's position p as its box holds it.
using Numeros = std::function<QString(int k, int p)>;

// The pictures of a concept code whose scheme is in the table, the positions numbered as at load when no
// numbers are given; null pixmaps for any other code.
QPixmap FiguraPlanta(const QString& codigo, const Numeros& numeros = {});
// The profile of row k: its flight's strip, or the landing of the adjacent flights cut across them.
QPixmap FiguraPerfil(const QString& codigo, int k = 1, const Numeros& numeros = {});

} // namespace FigurasResultados
