#include "outputs/ui/FigurasESTx20.h"

#include "controls/ui/Desenho.h"
#include "outputs/ui/FigurasResultados.h"

#include <QPainter>

namespace FigurasESTx20 {
namespace {

using namespace Desenho;

using FigurasResultados::CorViga;
using FigurasResultados::DesenhaBarra;
using FigurasResultados::Nome;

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
    DesenhaBarra(p, m(QPolygonF({QPointF(0.28, -w / 2), QPointF(0.28, L + B + w / 2)})), false);
    DesenhaBarra(p, m(QPolygonF({QPointF(0.64, L - L / 3), QPointF(0.64, L + B + w / 2)})), true);
    DesenhaBarra(p, m(QPolygonF({QPointF(0.06, 0.40 * L), QPointF(B - 0.06, 0.40 * L)})), false);
    Nome(p, m(0.28, 0.16 * L), QStringLiteral("N1"));
    Nome(p, m(0.64, L - L / 3 - 0.12), QStringLiteral("N2"));
    Nome(p, m(0.64, 0.40 * L - 0.14), QStringLiteral("N3"));

    // Flight 2: from the beam west of the landing to the beam at its head.
    DesenhaBarra(p, m(QPolygonF({QPointF(-w / 2, L + 0.28), QPointF(T + w / 2, L + 0.28)})), false);
    DesenhaBarra(p, m(QPolygonF({QPointF(-w / 2, L + 0.64), QPointF(B + L / 3, L + 0.64)})), true);
    DesenhaBarra(p, m(QPolygonF({QPointF(B + 0.60 * L, L + 0.06), QPointF(B + 0.60 * L, L + B - 0.06)})), false);
    Nome(p, m(B + 0.84 * L, L + 0.28), QStringLiteral("N4"));
    Nome(p, m(B + L / 3 + 0.14, L + 0.64), QStringLiteral("N5"));
    Nome(p, m(B + 0.60 * L + 0.14, L + 0.88), QStringLiteral("N6"));
}

// The profile of flight k's strip with its three positions.
QPixmap PerfilDoLance(const FigurasResultados::Perfil& f, int k)
{
    using EsquemasResultados::Barra;
    const auto nome = [k](int p) { return QStringLiteral("N%1").arg(3 * (k - 1) + p); };
    const std::vector<FigurasResultados::BarraNomeada> barras
        = {{Barra::AoLongo, nome(1)}, {Barra::Curta, nome(2)}, {Barra::Transversal, nome(3)}};
    return Pinta(Tamanho, [&](QPainter& p) { FigurasResultados::DesenhaPerfil(p, f, barras); });
}

QPixmap Desenha(const QString& nome)
{
    if (nome == QLatin1String("I020120Aspb"))
        return Pinta(Tamanho, DesenhaPlanta);
    if (nome == QLatin1String("I030130Aspfe"))
        return Perfil(true, 1);
    if (nome == QLatin1String("I030130Aspfr"))
        return Perfil(false, 1);
    return QPixmap();
}

} // namespace

QPixmap Perfil(bool escada, int k)
{
    return PerfilDoLance(
        escada ? FigurasResultados::Perfil {6, 1.40, 1.05, 0.90} : FigurasResultados::Perfil {0, 1.50, 0.66, 0.90}, k);
}

QPixmap Figura(const QString& nome)
{
    return Desenha(nome);
}

} // namespace FigurasESTx20
