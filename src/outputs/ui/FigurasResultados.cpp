#include "outputs/ui/FigurasResultados.h"

#include "controls/ui/Desenho.h"
#include "controls/ui/Formas.h"
#include "model/TS_OBJ.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace FigurasResultados {

using namespace Desenho;
using EsquemasResultados::Barra;

namespace {

const QColor CorBarra(196, 32, 32);

// Profile, metres: slab thickness, cover, beam width and depth.
constexpr double h = 0.12, c = 0.025, LarguraViga = 0.20, AlturaViga = 0.45;
// Plan, metres: beam width.
constexpr double LarguraVigaPlanta = 0.15;

// A flight's strip in plan: the flight, the landings it runs into, and which way it rises.
struct Faixa {
    QRectF lance, faixa;
    bool aoLongoDeX;
    double sobe; // +1 rising towards the larger coordinate
    int ladoDoPatamar; // +1 the landing at the head, -1 at the foot
};

// Along and across the strip, metres: the point on the plan.
QPointF Ponto(const Faixa& f, double ao, double atraves)
{
    return f.aoLongoDeX ? QPointF(ao, atraves) : QPointF(atraves, ao);
}

double Inicio(const QRectF& r, bool x)
{
    return x ? r.left() : r.top();
}

double Fim(const QRectF& r, bool x)
{
    return x ? r.right() : r.bottom();
}

Faixa FaixaDoLance(const Forma& g, const EsquemasResultados::Linha& linha)
{
    Faixa f;
    const Lance& l = g.lances[std::size_t(linha.lance - 1)];
    f.lance = f.faixa = l.area;
    f.aoLongoDeX = l.sobe.x() != 0;
    f.sobe = f.aoLongoDeX ? l.sobe.x() : l.sobe.y();
    f.ladoDoPatamar = 1;
    const double centro = f.aoLongoDeX ? l.area.center().x() : l.area.center().y();
    for (const char* d = linha.patamares; *d; ++d) {
        const QRectF p = g.patamares[std::size_t(*d - '1')];
        const double de = std::min(Inicio(f.faixa, f.aoLongoDeX), Inicio(p, f.aoLongoDeX));
        const double ate = std::max(Fim(f.faixa, f.aoLongoDeX), Fim(p, f.aoLongoDeX));
        f.faixa = f.aoLongoDeX ? Ret(de, f.faixa.top(), ate, f.faixa.bottom())
                               : Ret(f.faixa.left(), de, f.faixa.right(), ate);
        const double lado = (f.aoLongoDeX ? p.center().x() : p.center().y()) - centro;
        f.ladoDoPatamar = lado * f.sobe > 0 ? 1 : -1;
    }
    return f;
}

struct NomeNaFigura {
    QPointF centro;
    QString texto;
};

// The bars of a flight's position, and where its name goes.
QPointF BarraDoLance(QPainter& p, const Mapa& m, const Faixa& f, Barra barra)
{
    const bool x = f.aoLongoDeX;
    const double c0 = x ? f.lance.top() : f.lance.left(), c1 = x ? f.lance.bottom() : f.lance.right();
    const double largura = c1 - c0;
    const double l0 = Inicio(f.lance, x), l1 = Fim(f.lance, x), comprimento = l1 - l0;
    // Along the flight from its foot, as a fraction of its length.
    const auto ao = [&](double fracao) { return f.sobe > 0 ? l0 + fracao * comprimento : l1 - fracao * comprimento; };
    const double ponta = LarguraVigaPlanta / 2;
    switch (barra) {
    case Barra::AoLongo: {
        const double a = c0 + 0.28 * largura;
        DesenhaBarra(
            p, m(QPolygonF({Ponto(f, Inicio(f.faixa, x) - ponta, a), Ponto(f, Fim(f.faixa, x) + ponta, a)})), false);
        // Its name away from the landing, where the other strips' bars cross.
        return m(Ponto(f, ao(f.ladoDoPatamar > 0 ? 0.2 : 0.8), a));
    }
    case Barra::Curta: {
        const double a = c0 + 0.64 * largura;
        // Over the landing and a third of the flight; with no landing, over the head.
        const bool cabeca = f.ladoDoPatamar > 0;
        const double de = ao(cabeca ? 2.0 / 3 : 1.0 / 3);
        const double ate = (cabeca == (f.sobe > 0)) ? Fim(f.faixa, x) + ponta : Inicio(f.faixa, x) - ponta;
        DesenhaBarra(p, m(QPolygonF({Ponto(f, de, a), Ponto(f, ate, a)})), true);
        return m(Ponto(f, ao(cabeca ? 0.85 : 0.15), a));
    }
    case Barra::Transversal:
    case Barra::TransversalSuperior: {
        const bool superior = barra == Barra::TransversalSuperior;
        const double l = ao(superior ? 0.62 : 0.45);
        DesenhaBarra(p, m(QPolygonF({Ponto(f, l, c0 + 0.06), Ponto(f, l, c1 - 0.06)})), superior);
        // Its name on the side clear of the bars along the flight.
        return m(Ponto(f, l, c0 + 0.9 * largura));
    }
    default:
        return QPointF();
    }
}

// The bars of the landing of the adjacent flights: X across both flights and the gap, Y in the gap.
QPointF BarraDoPatamar(QPainter& p, const Mapa& m, const QRectF& patamar, Barra barra)
{
    const double ponta = LarguraVigaPlanta / 2;
    if (barra == Barra::PatamarX) {
        const double y = patamar.top() + 0.35 * patamar.height();
        DesenhaBarra(p, m(QPolygonF({QPointF(patamar.left() - ponta, y), QPointF(patamar.right() + ponta, y)})), false);
        return m(QPointF(patamar.left() + 0.22 * patamar.width(), y));
    }
    const double x = patamar.center().x();
    DesenhaBarra(p, m(QPolygonF({QPointF(x, patamar.top() + 0.06), QPointF(x, patamar.bottom() - 0.06)})), false);
    return m(QPointF(x, patamar.top() + 0.72 * patamar.height()));
}

void DesenhaVigas(QPainter& p, const Mapa& m, const Forma& g, const QString& letras, const QPointF& centro)
{
    p.setPen(QPen(TracoAtras, 1.0, Qt::DashLine));
    p.setBrush(CorViga);
    for (const QChar letra : letras)
        for (const Apoio& a : g.apoios) {
            if (a.letra != letra)
                continue;
            QPointF fora = Unitario(QPointF(-a.eixo.dy(), a.eixo.dx()));
            if (Escalar(fora, a.eixo.center() - centro) < 0)
                fora = -fora;
            const QPointF d = fora * LarguraVigaPlanta;
            p.drawPolygon(m(QPolygonF({a.eixo.p1(), a.eixo.p2(), a.eixo.p2() + d, a.eixo.p1() + d})));
        }
}

void DesenhaPlanta(QPainter& p, const QString& codigo, const EsquemasResultados::Esquema& e)
{
    const int forma = codigo.mid(codigo.size() - 2, 1).toInt(), variante = codigo.right(1).toInt();
    const Forma g = Geometria(forma);
    QRectF mundo;
    for (const Lance& l : g.lances)
        mundo = mundo.united(l.area);
    for (const QRectF& r : g.patamares)
        mundo = mundo.united(r);
    const QPointF centro = mundo.center();
    const double borda = LarguraVigaPlanta + 0.05;
    const Mapa m = Ajusta(mundo.adjusted(-borda, -borda, borda, borda), QRectF(QPointF(0, 0), Tamanho));

    DesenhaVigas(p, m, g, LetrasDasVigas(forma, variante), centro);
    for (const QRectF& r : g.patamares)
        DesenhaPatamar(p, m, r);
    for (const Lance& l : g.lances)
        DesenhaLance(p, m, l, codigo.startsWith(QLatin1Char('1')));

    std::vector<NomeNaFigura> rotulos;
    const int linhas = TS_OBJ::NumeroLances(codigo);
    for (int k = 1; k <= linhas; ++k) {
        const EsquemasResultados::Linha& linha = e.linhas[k - 1];
        const int posicoes = TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k));
        for (int q = 1; q <= posicoes; ++q) {
            const Barra barra = linha.elemento->posicoes[q - 1].barra;
            const QPointF onde = linha.lance > 0 ? BarraDoLance(p, m, FaixaDoLance(g, linha), barra)
                                                 : BarraDoPatamar(p, m, g.patamares.front(), barra);
            rotulos.push_back({onde, QStringLiteral("N%1").arg(EsquemasResultados::NumeroDaPosicao(codigo, k, q))});
        }
    }
    for (const NomeNaFigura& r : rotulos)
        Nome(p, r.centro, r.texto);
}

// The landing of the adjacent flights cut across the flights: a flat slab between its beams, the bars
// across the flights drawn along the cut, the bars along them cut into dots.
void DesenhaPerfilDoPatamar(QPainter& p, const std::vector<BarraNomeada>& barras)
{
    constexpr double vao = 2.2;
    const QRectF mundo = Ret(-LarguraViga, -AlturaViga, vao + LarguraViga, 0.25);
    const Mapa m = Ajusta(mundo, QRectF(QPointF(0, 0), Tamanho).adjusted(12, 24, -12, -24));
    p.setPen(QPen(Traco, 1.3));
    p.setBrush(CorViga);
    p.drawRect(m(Ret(-LarguraViga, -AlturaViga, 0, -h)));
    p.drawRect(m(Ret(vao, -AlturaViga, vao + LarguraViga, -h)));
    DesenhaCorte(p, m, {QPolygonF(Ret(-LarguraViga, -h, vao + LarguraViga, 0))}, Traco, CorDoCorte(false));

    const double y = -h + c, gancho = 0.10;
    std::vector<NomeNaFigura> rotulos;
    for (const BarraNomeada& b : barras) {
        if (b.barra == Barra::PatamarX) {
            DesenhaBarra(p,
                m(QPolygonF({QPointF(-LarguraViga + c, y + gancho), QPointF(-LarguraViga + c, y),
                    QPointF(vao + LarguraViga - c, y), QPointF(vao + LarguraViga - c, y + gancho)})),
                false);
            rotulos.push_back({m(QPointF(vao * 0.3, y)) + QPointF(0, 18), b.nome});
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(CorBarra);
            for (double x = 0.1; x < vao; x += 0.18)
                p.drawEllipse(m(QPointF(x, y + 0.025)), 2.2, 2.2);
            rotulos.push_back({m(QPointF(vao * 0.7, y)) + QPointF(0, 18), b.nome});
        }
    }
    for (const NomeNaFigura& r : rotulos)
        Nome(p, r.centro, r.texto);
}

} // namespace

void DesenhaBarra(QPainter& p, const QPolygonF& pontos, bool superior)
{
    p.setPen(QPen(CorBarra, 2.0, superior ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(pontos);
}

void Nome(QPainter& p, QPointF centro, const QString& texto)
{
    Rotulo(p, centro, texto, Fonte(11, Estilo::Negrito), CorBarra, 0, QColor(255, 255, 255, 225));
}

void DesenhaPerfil(QPainter& p, const Perfil& f, const std::vector<BarraNomeada>& barras)
{
    const double mInc = f.subida / (f.espelhos ? f.corrida * f.espelhos / (f.espelhos - 1) : f.corrida);
    const double secante = std::sqrt(1 + mInc * mInc);
    const double fim = f.corrida + f.patamar;
    const QRectF mundo = Ret(-LarguraViga, -AlturaViga, fim + LarguraViga / 2, f.subida);
    const Mapa m = Ajusta(mundo, QRectF(QPointF(0, 0), Tamanho).adjusted(12, 24, -12, -24));

    // Soffit of the strip: under the foot slab, the flight and the landing.
    const double xSoffitPe = (-h + h * secante) / mInc;
    const double xSoffitCabeca = (f.subida - h + h * secante) / mInc;
    const QPolygonF soffit({QPointF(-LarguraViga, -h), QPointF(xSoffitPe, -h), QPointF(xSoffitCabeca, f.subida - h),
        QPointF(fim + LarguraViga / 2, f.subida - h)});
    if (f.vigasNasPontas) {
        p.setPen(QPen(Traco, 1.3));
        p.setBrush(CorViga);
        p.drawRect(m(Ret(-LarguraViga, -AlturaViga, 0.02, -h)));
        p.drawRect(m(Ret(fim - LarguraViga / 2, f.subida - AlturaViga, fim + LarguraViga / 2, f.subida - h)));
    } else {
        // The beam along the flight's side, seen behind the cut.
        QPolygonF viga = soffit;
        for (auto i = soffit.rbegin(); i != soffit.rend(); ++i)
            viga << *i - QPointF(0, AlturaViga - h);
        p.setPen(QPen(TracoAtras, 1.0, Qt::DashLine));
        p.setBrush(ConcretoAtras);
        p.drawPolygon(m(viga));
    }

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
    // Top line of the bars: the cover under the flight's top, horizontal over the landing.
    const double yTopo = f.subida - c;
    const double topoInc = -h * secante + (h - c) * secante;
    const double xJunta = (yTopo - topoInc) / mInc, xTerco = xJunta - f.corrida / 3;
    const double gancho = 0.10, passo = 0.18, raio = 2.2;

    // Bars cut across: dots over the bottom line, or under the top line.
    const auto pontos = [&](bool superior) {
        p.setPen(Qt::NoPen);
        p.setBrush(CorBarra);
        for (double x = xPe + 0.08; x < fim; x += passo) {
            const bool inclinado = x < (superior ? xJunta : xCabeca);
            const double y
                = superior ? (inclinado ? topoInc + mInc * x : yTopo) : (inclinado ? fundo + mInc * x : yPatamar);
            const QPointF normal = inclinado ? QPointF(-mInc, 1) / secante : QPointF(0, 1);
            p.drawEllipse(m(QPointF(x, y) + normal * (superior ? -0.025 : 0.025)), raio, raio);
        }
    };
    const bool comPatamar = f.patamar > 0.3;
    std::vector<NomeNaFigura> rotulos;
    for (const BarraNomeada& b : barras) {
        switch (b.barra) {
        case Barra::AoLongo:
            DesenhaBarra(p,
                m(QPolygonF({QPointF(-LarguraViga + c, yPe + gancho), QPointF(-LarguraViga + c, yPe), QPointF(xPe, yPe),
                    QPointF(xCabeca, yPatamar), QPointF(fim + LarguraViga / 2 - c, yPatamar),
                    QPointF(fim + LarguraViga / 2 - c, yPatamar + gancho)})),
                false);
            rotulos.push_back(
                {m(QPointF(f.corrida * 0.55, fundo + mInc * f.corrida * 0.55)) + QPointF(14, 16), b.nome});
            break;
        case Barra::Curta:
            // Over the landing and a third of the flight, hooked down into the upper beam.
            DesenhaBarra(p,
                m(QPolygonF({QPointF(xTerco, topoInc + mInc * xTerco), QPointF(xJunta, yTopo),
                    QPointF(fim + LarguraViga / 2 - c, yTopo), QPointF(fim + LarguraViga / 2 - c, yTopo - 0.22)})),
                true);
            rotulos.push_back({comPatamar ? m(QPointF(f.corrida + f.patamar / 2, yTopo)) + QPointF(0, -14)
                                          : m(QPointF(xTerco, topoInc + mInc * xTerco)) + QPointF(-8, -14),
                b.nome});
            break;
        case Barra::Transversal:
            pontos(false);
            rotulos.push_back(
                {comPatamar ? m(QPointF(f.corrida + f.patamar / 2, yPatamar)) + QPointF(0, 16)
                            : m(QPointF(f.corrida * 0.25, fundo + mInc * f.corrida * 0.25)) + QPointF(14, 16),
                    b.nome});
            break;
        case Barra::TransversalSuperior:
            pontos(true);
            rotulos.push_back(
                {m(QPointF(f.corrida * 0.35, topoInc + mInc * f.corrida * 0.35)) + QPointF(-12, -16), b.nome});
            break;
        default:
            break;
        }
    }
    for (const NomeNaFigura& r : rotulos)
        Nome(p, r.centro, r.texto);
}

QPixmap FiguraPlanta(const QString& codigo)
{
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
    if (!e)
        return QPixmap();
    return Pinta(Tamanho, [&](QPainter& p) { DesenhaPlanta(p, codigo, *e); });
}

QPixmap FiguraPerfil(const QString& codigo, int k)
{
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
    if (!e || k < 1 || k > TS_OBJ::NumeroLances(codigo))
        return QPixmap();
    const EsquemasResultados::Linha& linha = e->linhas[k - 1];
    const EsquemasResultados::Elemento& el = *linha.elemento;
    std::vector<BarraNomeada> barras;
    const int posicoes = TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k));
    for (int q = 1; q <= posicoes; ++q)
        barras.push_back(
            {el.posicoes[q - 1].barra, QStringLiteral("N%1").arg(EsquemasResultados::NumeroDaPosicao(codigo, k, q))});
    if (linha.lance == 0)
        return Pinta(Tamanho, [&](QPainter& p) { DesenhaPerfilDoPatamar(p, barras); });
    // The row's flight: a stair or a ramp, with its landing when its strip has one.
    const bool rampa = codigo.startsWith(QLatin1Char('1'));
    Perfil f = rampa ? Perfil {0, 1.50, 0.66, 0.90} : Perfil {6, 1.40, 1.05, 0.90};
    // Without a landing, the floor slab over the upper beam.
    if (!*linha.patamares)
        f.patamar = 0.25;
    f.vigasNasPontas = !el.apoioLateral;
    return Pinta(Tamanho, [&](QPainter& p) { DesenhaPerfil(p, f, barras); });
}

} // namespace FigurasResultados
