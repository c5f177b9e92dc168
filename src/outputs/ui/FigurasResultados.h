#pragma once
#include <QPixmap>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

// The reinforcement pictures of the results windows, drawn from the table of the rows' meanings: a plan of the
// concept with its beams and the bars of every row, and the profile of one row, each bar position named "N"
// followed by its number.
namespace FigurasResultados {

// The size the pictures are drawn at when their box has room for it.
inline constexpr QSize Tamanho {236, 236};

// The number of row k's position p as its box holds it.
using Numeros = std::function<QString(int k, int p)>;

// What a picture placed, taken as it was drawn. Metres: in the plan, its own (north up); in a profile, along the
// row's strip from the flight's foot (the landing's cut from its west edge), up.
struct Colocacao {
    struct Barra {
        int linha = 0, posicao = 0;
        bool tracejada = false; // drawn dashed, as the pictures mark a top bar
        bool cortada = false; // profile: cut across, a row of dots
        bool emCima = false; // profile: along the slab's top face
        QPolygonF pontos = {}; // its line, or the centres of its dots
        QString nome = {};
        QPointF ondeNome = {}; // where its name is pinned
        QRectF rotulo = {}; // pixels: the patch its name is drawn on
    };
    struct Viga {
        QString letras; // the support lines of the plan drawn there
        QPolygonF area; // plan: its outline; profile: its cut, or its side seen behind the cut
        bool atras = false; // profile: along the strip's side, behind the cut
    };
    std::vector<Barra> barras;
    std::vector<Viga> vigas;
    // Profile: the slab from `inicio` to `fim`, the flight (the landing's span) from 0 to `corrida`, and whether
    // the slab at the foot and at the head is a landing.
    double inicio = 0, corrida = 0, fim = 0;
    bool patamarNoPe = false, patamarNaCabeca = false;
};

// The pictures of a concept code whose scheme is in the table, the positions numbered as at load when no
// numbers are given, drawn to fill `tamanho` with the names at their size; null pixmaps for any other code. What
// they placed goes to `colocacao` when given.
QPixmap FiguraPlanta(
    const QString& codigo, const Numeros& numeros = {}, Colocacao* colocacao = nullptr, QSize tamanho = Tamanho);
// The profile of row k: its flight's strip, or the landing of the adjacent flights cut across them.
QPixmap FiguraPerfil(const QString& codigo, int k = 1, const Numeros& numeros = {}, Colocacao* colocacao = nullptr,
    QSize tamanho = Tamanho);

} // namespace FigurasResultados
