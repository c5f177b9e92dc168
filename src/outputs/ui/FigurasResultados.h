#pragma once
#include "outputs/EsquemasResultados.h"

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

// The reinforcement pictures of the results windows: a plan of the concept with the bars of every row and the
// profile of one row, each bar position named N1, N2, ... in the order of the rows.
namespace FigurasResultados {

inline constexpr QSize Tamanho {236, 236};
inline constexpr QColor CorViga(168, 176, 186);

// A bar: solid at the bottom of the slab, dashed at its top.
void DesenhaBarra(QPainter& p, const QPolygonF& pontos, bool superior);
// A position's name over a light patch.
void Nome(QPainter& p, QPointF centro, const QString& texto);

// One flight's strip in profile: the flight rising from its lower beam, then its landing (none when 0 long).
struct Perfil {
    int espelhos; // 0 for a ramp
    double corrida, subida, patamar;
    bool vigasNasPontas = true; // else the flight rests on a beam along its side
};

struct BarraNomeada {
    EsquemasResultados::Barra barra;
    QString nome;
};

void DesenhaPerfil(QPainter& p, const Perfil& f, const std::vector<BarraNomeada>& barras);

// The pictures of a concept code whose scheme is in the table; null pixmaps for any other code.
QPixmap FiguraPlanta(const QString& codigo);
// The profile of row k: its flight's strip, or the landing of the adjacent flights cut across them.
QPixmap FiguraPerfil(const QString& codigo, int k = 1);

} // namespace FigurasResultados
