#include "outputs/ui/FigurasESTx20.h"

#include "shell/ui/Desenho.h"

#include <QPainter>

#include <cmath>

namespace FigurasESTx20 {
namespace {

using namespace Desenho;

const QColor CorBarra(196, 32, 32);
const QColor CorViga(168, 176, 186);

QFont FonteBarra()
{
    return Fonte(11, Estilo::Negrito);
}

// A bar: solid at the bottom of the slab, dashed at its top.
void Barra(QPainter& p, const QPolygonF& pontos, bool superior)
{
    p.setPen(QPen(CorBarra, 2.0, superior ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pontos);
}

void Nome(QPainter& p, QPointF centro, const char* texto)
{
    Rotulo(p, centro, QString::fromLatin1(texto), FonteBarra(), CorBarra, 0, QColor(255, 255, 255, 225));
}

// ---- plan: flight 1 up to the north, the corner landing, flight 2 to the east; a beam at each end of
// each flight's strip (flight and landing) ----

void DesenhaPlanta(QPainter& p)
{
    constexpr double B = 1.0, L = 6 * Piso, T = B + L, w = 0.15;
    const QRectF mundo = Ret(-w, -w, T + w, L + B + w);
    const Mapa m = Ajusta(mundo, QRectF(QPointF(0, 0), Tamanho).adjusted(14, 14, -14, -14));

    const QRectF vigas[]
        = {Ret(0, -w, B, 0), Ret(0, L + B, B, L + B + w), Ret(-w, L, 0, L + B), Ret(T, L, T + w, L + B)};
    p.setPen(QPen(TracoAtras, 1.0, Qt::DashLine));
    p.setBrush(CorViga);
    for (const QRectF& v : vigas)
        p.drawRect(m(v));
    DesenhaPatamar(p, m, Ret(0, L, B, L + B));
    DesenhaLance(p, m, {Ret(0, 0, B, L), Norte}, false);
    DesenhaLance(p, m, {Ret(B, L, T, L + B), Leste}, false);

    // Flight 1: main bars along it, over the landing into the upper beam; distribution across.
    Barra(p, m(QPolygonF({QPointF(0.28, -w / 2), QPointF(0.28, L + B + w / 2)})), false);
    Barra(p, m(QPolygonF({QPointF(0.64, L - L / 3), QPointF(0.64, L + B + w / 2)})), true);
    Barra(p, m(QPolygonF({QPointF(0.06, 0.40 * L), QPointF(B - 0.06, 0.40 * L)})), false);
    Nome(p, m(0.28, 0.16 * L), "N1");
    Nome(p, m(0.64, L - L / 3 - 0.12), "N2");
    Nome(p, m(0.64, 0.40 * L - 0.14), "N3");

    // Flight 2: from the beam west of the landing to the beam at its head.
    Barra(p, m(QPolygonF({QPointF(-w / 2, L + 0.28), QPointF(T + w / 2, L + 0.28)})), false);
    Barra(p, m(QPolygonF({QPointF(-w / 2, L + 0.64), QPointF(B + L / 3, L + 0.64)})), true);
    Barra(p, m(QPolygonF({QPointF(B + 0.60 * L, L + 0.06), QPointF(B + 0.60 * L, L + B - 0.06)})), false);
    Nome(p, m(B + 0.84 * L, L + 0.28), "N4");
    Nome(p, m(B + L / 3 + 0.14, L + 0.64), "N5");
    Nome(p, m(B + 0.60 * L + 0.14, L + 0.88), "N6");
}

// ---- profile of one flight's strip: the flight from the lower beam, then the landing to the upper beam ----

struct Perfil {
    int espelhos; // 0 for a ramp
    double corrida, subida, patamar;
};

constexpr double h = 0.12, c = 0.025, LarguraViga = 0.20, AlturaViga = 0.45;

void DesenhaPerfil(QPainter& p, const Perfil& f)
{
    const double mInc = f.subida / (f.espelhos ? f.corrida * f.espelhos / (f.espelhos - 1) : f.corrida);
    const double secante = std::sqrt(1 + mInc * mInc);
    const double fim = f.corrida + f.patamar;
    const QRectF mundo = Ret(-LarguraViga, -AlturaViga, fim + LarguraViga / 2, f.subida);
    const Mapa m = Ajusta(mundo, QRectF(QPointF(0, 0), Tamanho).adjusted(12, 24, -12, -24));

    p.setPen(QPen(Traco, 1.3));
    p.setBrush(CorViga);
    p.drawRect(m(Ret(-LarguraViga, -AlturaViga, 0.02, -h)));
    p.drawRect(m(Ret(fim - LarguraViga / 2, f.subida - AlturaViga, fim + LarguraViga / 2, f.subida - h)));

    const QPolygonF topo = f.espelhos ? Degraus(f.espelhos, f.corrida / (f.espelhos - 1), f.subida / f.espelhos)
                                      : QPolygonF({QPointF(0, 0), QPointF(f.corrida, f.subida)});
    const std::vector<QPolygonF> pecas = {
        QPolygonF(Ret(-LarguraViga, -h, 0.02, 0)),
        FechaLance(topo, mInc, -h * secante, h, h),
        QPolygonF(Ret(f.corrida, f.subida - h, fim + LarguraViga / 2, f.subida)),
    };
    DesenhaCorte(p, m, pecas, Traco, CorDoCorte(!f.espelhos));

    // Bottom line of the bars: the soffit raised by the cover, horizontal under the foot and the landing.
    const double fundo = -h * secante + c * secante;
    const double yPe = -h + c, yPatamar = f.subida - h + c;
    const double xPe = (yPe - fundo) / mInc, xCabeca = (yPatamar - fundo) / mInc;
    const double gancho = 0.10;
    Barra(p,
        m(QPolygonF({QPointF(-LarguraViga + c, yPe + gancho), QPointF(-LarguraViga + c, yPe), QPointF(xPe, yPe),
            QPointF(xCabeca, yPatamar), QPointF(fim + LarguraViga / 2 - c, yPatamar),
            QPointF(fim + LarguraViga / 2 - c, yPatamar + gancho)})),
        false);

    // Top bar over the landing and a third of the flight, hooked down into the upper beam.
    const double yTopo = f.subida - c;
    const double topoInc = -h * secante + (h - c) * secante;
    const double xJunta = (yTopo - topoInc) / mInc, xTerco = xJunta - f.corrida / 3;
    Barra(p,
        m(QPolygonF({QPointF(xTerco, topoInc + mInc * xTerco), QPointF(xJunta, yTopo),
            QPointF(fim + LarguraViga / 2 - c, yTopo), QPointF(fim + LarguraViga / 2 - c, yTopo - 0.22)})),
        true);

    // Distribution bars, cut: dots over the bottom bars.
    p.setPen(Qt::NoPen);
    p.setBrush(CorBarra);
    const double passo = 0.18, raio = 2.2;
    for (double x = xPe + 0.08; x < fim; x += passo) {
        const double y = x < xCabeca ? fundo + mInc * x : yPatamar;
        const QPointF normal = x < xCabeca ? QPointF(-mInc, 1) / secante : QPointF(0, 1);
        p.drawEllipse(m(QPointF(x, y) + normal * 0.025), raio, raio);
    }

    const QPointF n1 = m(QPointF(f.corrida * 0.55, fundo + mInc * f.corrida * 0.55)) + QPointF(14, 16);
    Nome(p, n1, "N1");
    Nome(p, m(QPointF(f.corrida + f.patamar / 2, yTopo)) + QPointF(0, -14), "N2");
    Nome(p, m(QPointF(f.corrida + f.patamar / 2, yPatamar)) + QPointF(0, 16), "N3");
}

QPixmap Desenha(const QString& nome)
{
    if (nome == QLatin1String("I020120Aspb"))
        return Pinta(Tamanho, DesenhaPlanta);
    if (nome == QLatin1String("I030130Aspfe"))
        return Pinta(Tamanho, [](QPainter& p) { DesenhaPerfil(p, {6, 1.40, 1.05, 0.90}); });
    if (nome == QLatin1String("I030130Aspfr"))
        return Pinta(Tamanho, [](QPainter& p) { DesenhaPerfil(p, {0, 1.50, 0.66, 0.90}); });
    return QPixmap();
}

} // namespace

QPixmap Figura(const QString& nome)
{
    return Desenha(nome);
}

} // namespace FigurasESTx20
