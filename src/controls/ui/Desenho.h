#pragma once
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <limits>
#include <vector>

class QPainter;

// Drawing pieces shared by the stair pictures: palette, plan metres to pixels, flights,
// landings, walking line, profile outlines and labels.
namespace Desenho {

// Palette.
inline constexpr QColor Fundo(255, 255, 255);
inline constexpr QColor Traco(43, 47, 51);
inline constexpr QColor TracoFino(96, 102, 110);
inline constexpr QColor Concreto(220, 224, 228);
inline constexpr QColor ConcretoPatamar(198, 204, 210);
inline constexpr QColor RampaBaixo(238, 240, 242);
inline constexpr QColor RampaAlto(182, 189, 197);
// Concrete seen behind what is drawn: a plane further back, a floor under the outline.
inline constexpr QColor ConcretoAtras(236, 238, 241);
inline constexpr QColor TracoAtras(140, 146, 153);

// Model dimensions of the plans, metres.
inline constexpr double Largura = 1.20; // flight width
inline constexpr double Piso = 0.28; // tread

// Ways up, plan, y pointing north.
inline constexpr QPointF Norte(0, 1), Leste(1, 0), Sul(0, -1), Oeste(-1, 0);

// A flight in plan.
struct Lance {
    QRectF area; // metres, y pointing north
    QPointF sobe; // unit vector of the way up
};

// Metres to picture pixels, y turned down.
struct Mapa {
    double k = 1, x0 = 0, y0 = 0;
    QPointF operator()(QPointF m) const { return {x0 + m.x() * k, y0 - m.y() * k}; }
    QPointF operator()(double x, double y) const { return (*this)(QPointF(x, y)); }
    QRectF operator()(const QRectF& m) const
    {
        return QRectF((*this)(m.topLeft()), (*this)(m.bottomRight())).normalized();
    }
    QLineF operator()(const QLineF& m) const { return QLineF((*this)(m.p1()), (*this)(m.p2())); }
    QPolygonF operator()(const QPolygonF& m) const;
    // A direction, not a point.
    static QPointF Direcao(QPointF m) { return {m.x(), -m.y()}; }
};

// The largest scale, up to kMaximo, that fits `mundo` centred in `caixa`.
Mapa Ajusta(const QRectF& mundo, const QRectF& caixa, double kMaximo = std::numeric_limits<double>::infinity());

QRectF Ret(double x0, double y0, double x1, double y1);
QPointF Unitario(QPointF v);
double Escalar(QPointF a, QPointF b);

enum class Estilo { Normal, Negrito, Italico };
QFont Fonte(int pixels, Estilo estilo = Estilo::Normal);
// Room a label takes, with its side margins.
QSizeF TamanhoTexto(const QString& texto, const QFont& fonte);
// Text centred on a point over a patch of `fundo`, turned by `angulo` degrees.
void Rotulo(QPainter& p, QPointF centro, const QString& texto, const QFont& fonte, const QColor& cor, double angulo = 0,
    const QColor& fundo = Fundo);
// A filled arrow head with its point at `ponta`.
void Ponteira(QPainter& p, QPointF ponta, QPointF direcao, const QColor& cor, double comprimento = 8);

// A white picture painted by `desenho`, antialiased.
QPixmap Pinta(QSize tamanho, const std::function<void(QPainter&)>& desenho);

// ---- plan ----

// Concrete with a line at each step, or a ramp shaded from its foot up.
void DesenhaLance(QPainter& p, const Mapa& m, const Lance& lance, bool rampa);
void DesenhaPatamar(QPainter& p, const Mapa& m, const QRectF& patamar);
// Walking line in pixels: a ring and "sobe" at its foot, an arrow at its head.
void DesenhaPercurso(QPainter& p, const QPolygonF& percurso);
// Walking line of a U: up the first flight at x = B / 2, across at the landing, down the last one at x = T - B / 2.
QPolygonF PercursoEmU(double B, double L, double T);

// ---- profile, metres, y up ----

// Top line of a stair flight from its foot at the origin, rising to the right: `espelhos` risers, the last
// tread left to the slab above.
QPolygonF Degraus(int espelhos, double piso, double espelho);
// Closes the top line of a flight (origin to head) with its soffit y = fundo + inclinacao x, from
// y = -apoio under the foot to the underside of the slab above, `laje` below the head.
QPolygonF FechaLance(QPolygonF topo, double inclinacao, double fundo, double apoio, double laje);
// The union of the outlines, filled and outlined.
void DesenhaCorte(
    QPainter& p, const Mapa& m, const std::vector<QPolygonF>& pecas, const QColor& traco, const QColor& preenchimento);
// Fill of a stair or a ramp cut.
QColor CorDoCorte(bool rampa);
// Arc of the angle from the horizontal at `vertice` and an "α" at `alcance` along its bisector.
void DesenhaAlfa(QPainter& p, QPointF vertice, double angulo, double raio, double alcance, const QColor& corArco,
    const QFont& fonte, const QColor& corTexto);

} // namespace Desenho
