#pragma once
#include "controls/ui/Desenho.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <vector>

// Plan geometry of the six stair shapes, shared by the concept and the results pictures.
namespace Desenho {

struct Apoio {
    char letra;
    QLineF eixo; // plan, metres
    double rotulo = 0.5; // where along the line its name goes
};

// Plan and profile of one shape, with every support line its variants may use.
struct Forma {
    QString texto;
    std::vector<Lance> lances;
    std::vector<QRectF> patamares;
    std::vector<Apoio> apoios;
    QPolygonF percurso; // walking line, from the foot of the first flight
    QString perfil; // developed profile: L flight, P landing, R turn back behind the landing
};

// Shape 0 to 5, the middle digit of a concept code. Support line letters: a foot of the first flight, f head
// of the last one, n o l s the north, west, east and south edges of the landings, b c d e the edges of a
// single flight.
Forma Geometria(int forma);

// The support lines of a shape's variant, in numbering order; empty for a variant the shape has not.
QString LetrasDasVigas(int forma, int variante);

} // namespace Desenho
