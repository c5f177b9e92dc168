#include "PicArt.h"

#include "controls/ui/Desenho.h"
#include "controls/ui/Formas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace Desenho;

// Palette, beside the shared one.
const QColor CorViga(30, 34, 39);
const QColor CorArmadura(168, 52, 42);
const QColor CorRotulo(120, 126, 134);
const QColor CorDivisa(218, 222, 227);

// Model dimensions, metres, beside the shared ones.
constexpr double Espelho = 0.175; // riser
constexpr double Laje = 0.12; // slab thickness in the profile
constexpr double DeclividadeRampa = 0.30; // rise per run of a ramp in the profile
constexpr double Ponta = 0.45; // floor slab drawn before and after the flights in the profile

// Picture layout, pixels.
const QRectF CaixaPlanta(10, 22, 314, 212);
const QRectF CaixaPerfil(342, 22, 208, 212);
constexpr double Divisa = 333;
constexpr double EspessuraViga = 7;
constexpr double FaixaEngaste = 9;

enum class Armacao { Nenhuma, Longitudinal, Transversal, Cruz, Balanco };

struct Concepcao {
    int forma;
    int variante;
    const char* texto;
    Armacao armacao;
};

const Concepcao Concepcoes[] = {
    {0, 0, "Armada Longitudinalmente", Armacao::Longitudinal},
    {0, 1, "Armada Transversalmente", Armacao::Transversal},
    {0, 2, "Armada em Cruz", Armacao::Cruz},
    {0, 3, "Armada em Balanço", Armacao::Balanco},
    {1, 0, "Armada Longitudinalmente", Armacao::Longitudinal},
    {1, 1, "Armada Transversalmente", Armacao::Transversal},
    {1, 2, "Armada em Cruz", Armacao::Cruz},
    {1, 3, "Armada em Balanço", Armacao::Balanco},
    {2, 0, "com 4 (quatro) vigas de apoio", Armacao::Nenhuma},
    {2, 1, "com 3 (três) vigas de apoio", Armacao::Nenhuma},
    {3, 0, "com 5 (cinco) vigas de apoio", Armacao::Nenhuma},
    {3, 1, "com 4 (quatro) vigas de apoio", Armacao::Nenhuma},
    {3, 2, "com 3 (três) vigas de apoio", Armacao::Nenhuma},
    {4, 0, "com 6 (seis) vigas de apoio", Armacao::Nenhuma},
    {4, 1, "com 4 (quatro) vigas de apoio", Armacao::Nenhuma},
    {5, 0, "com 5 (cinco) vigas de apoio", Armacao::Nenhuma},
    {5, 1, "com 3 (três) vigas de apoio", Armacao::Nenhuma},
    {5, 2, "com 2 (duas) vigas de apoio", Armacao::Nenhuma},
};

const Concepcao* Procura(int numero)
{
    if (numero < 0 || numero / 100 > 1)
        return nullptr;
    const int forma = numero / 10 % 10, variante = numero % 10;
    for (const Concepcao& c : Concepcoes)
        if (c.forma == forma && c.variante == variante)
            return &c;
    return nullptr;
}

// ---- helpers in pixels ----

void SetaDupla(QPainter& p, QPointF de, QPointF para, const QColor& cor, double espessura)
{
    const QPointF d = Unitario(para - de);
    p.setPen(QPen(cor, espessura, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(de + d * 4, para - d * 4);
    Ponteira(p, para, d, cor, 7);
    Ponteira(p, de, -d, cor, 7);
}

// ---- plan ----

// A support beam on a slab edge; the fixed edge of a cantilever gets a hatched wall behind it.
void DesenhaViga(QPainter& p, const QLineF& eixo, QPointF fora, double rotulo, int numero, bool engaste)
{
    double afastamento = EspessuraViga / 2 + 9;
    if (engaste) {
        const QPointF a = eixo.p1() + fora * (EspessuraViga / 2), b = eixo.p2() + fora * (EspessuraViga / 2);
        const QPointF c = b + fora * FaixaEngaste, d = a + fora * FaixaEngaste;
        QPainterPath faixa;
        faixa.addPolygon(QPolygonF({a, b, c, d}));
        p.save();
        p.setClipPath(faixa);
        p.setPen(QPen(Traco, 0.9));
        const QPointF ao = Unitario(eixo.p2() - eixo.p1());
        const QPointF passo = ao * 5, diagonal = (fora + ao) * (FaixaEngaste + 2);
        const int n = int(eixo.length() / 5) + 4;
        for (int i = -2; i < n; ++i)
            p.drawLine(a + passo * i, a + passo * i + diagonal);
        p.restore();
        p.setPen(QPen(Traco, 1.1));
        p.drawLine(d, c);
        afastamento += FaixaEngaste;
    }
    p.setPen(QPen(Fundo, EspessuraViga + 3, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(eixo);
    p.setPen(QPen(CorViga, EspessuraViga, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(eixo);
    const QFont fonte = Fonte(10, Estilo::Negrito);
    const QString nome = QStringLiteral("V%1").arg(numero);
    const QFontMetricsF metricas(fonte);
    QRectF r(0, 0, metricas.horizontalAdvance(nome) + 2, metricas.height());
    const bool deLado = std::abs(fora.x()) > 0.5;
    r.moveCenter(eixo.pointAt(rotulo) + fora * (afastamento + (deLado ? r.width() / 2 - 4 : 0)));
    p.setFont(fonte);
    p.setPen(CorViga);
    p.drawText(r, Qt::AlignCenter, nome);
}

// Main bar direction of a single flight: double arrows along the span(s).
void DesenhaArmacao(QPainter& p, const Mapa& m, const Forma& g, Armacao armacao)
{
    const QRectF lance = g.lances.front().area;
    QRectF vao = lance;
    for (const QRectF& patamar : g.patamares)
        vao = vao.united(patamar);
    const double folga = 0.12;
    const auto longitudinal = [&](const QRectF& r) {
        const double y = r.top() + r.height() * 0.24;
        SetaDupla(p, m(QPointF(r.left() + folga, y)), m(QPointF(r.right() - folga, y)), CorArmadura, 1.8);
    };
    const auto transversal = [&]() {
        const double x = lance.left() + lance.width() * 0.72;
        SetaDupla(p, m(QPointF(x, lance.top() + folga)), m(QPointF(x, lance.bottom() - folga)), CorArmadura, 1.8);
    };
    switch (armacao) {
    case Armacao::Longitudinal:
        longitudinal(vao);
        break;
    case Armacao::Transversal:
    case Armacao::Balanco:
        transversal();
        break;
    case Armacao::Cruz:
        longitudinal(lance);
        transversal();
        break;
    case Armacao::Nenhuma:
        break;
    }
}

void DesenhaPlanta(QPainter& p, const Forma& g, const Concepcao& c, bool rampa)
{
    QRectF mundo;
    for (const Lance& l : g.lances)
        mundo = mundo.united(l.area);
    for (const QRectF& r : g.patamares)
        mundo = mundo.united(r);
    const Mapa m = Ajusta(mundo, CaixaPlanta.adjusted(28, 22, -28, -22), 80);
    const QPointF centro = m(mundo.center());

    for (const QRectF& r : g.patamares)
        DesenhaPatamar(p, m, r);
    for (const Lance& l : g.lances)
        DesenhaLance(p, m, l, rampa);
    DesenhaArmacao(p, m, g, c.armacao);

    int numero = 0;
    for (const QChar letra : LetrasDasVigas(c.forma, c.variante)) {
        const auto apoio
            = std::find_if(g.apoios.begin(), g.apoios.end(), [&](const Apoio& a) { return a.letra == letra; });
        if (apoio == g.apoios.end())
            continue;
        const QLineF eixo = m(apoio->eixo);
        QPointF fora = Unitario(QPointF(-(eixo.dy()), eixo.dx()));
        const QPointF meio = eixo.center() - centro;
        if (Escalar(fora, meio) < 0)
            fora = -fora;
        DesenhaViga(p, eixo, fora, apoio->rotulo, ++numero, c.armacao == Armacao::Balanco);
    }

    DesenhaPercurso(p, m(g.percurso));
}

// ---- profile ----

struct PecaPerfil {
    QPolygonF contorno; // metres, y up
    bool atras = false;
};

double Declividade(bool rampa)
{
    return rampa ? DeclividadeRampa : Espelho / Piso;
}

// Height of the slab underside above the foot of a flight, at the foot.
double FundoNoPe(bool rampa)
{
    const double inclinacao = Declividade(rampa);
    const double espessuraVertical = Laje * std::sqrt(1 + inclinacao * inclinacao);
    return rampa ? -espessuraVertical : Espelho - espessuraVertical; // a stair's underside runs parallel to the nosings
}

// A flight rising from (x, y) in the sense s (+1 right, -1 left) over `degraus` treads.
// Returns the outline and leaves (x, y) at its head.
QPolygonF PerfilLance(double& x, double& y, int s, int degraus, bool rampa)
{
    const double inclinacao = Declividade(rampa), corrida = degraus * Piso;
    const QPolygonF topo
        = rampa ? QPolygonF({QPointF(0, 0), QPointF(corrida, corrida * inclinacao)}) : Degraus(degraus, Piso, Espelho);
    const QPointF cabeca = topo.back();
    // The underside runs down to the floor slab underside and up to the head slab underside.
    QPolygonF forma = FechaLance(topo, inclinacao, FundoNoPe(rampa), Laje, Laje);
    for (QPointF& ponto : forma)
        ponto = QPointF(x + s * ponto.x(), y + ponto.y());
    x += s * cabeca.x();
    y += cabeca.y();
    return forma;
}

QPolygonF LajePlana(double x0, double x1, double y)
{
    return QPolygonF(QRectF(QPointF(std::min(x0, x1), y - Laje), QPointF(std::max(x0, x1), y)));
}

void DesenhaPerfil(QPainter& p, const Forma& g, bool rampa)
{
    std::vector<PecaPerfil> pecas;
    double x = 0, y = 0, inicioPatamar = 0;
    int s = 1;
    bool atras = false;
    std::size_t lance = 0;
    pecas.push_back({LajePlana(-Ponta, 0, 0), false});
    QChar ultima;
    for (const QChar passo : g.perfil) {
        if (passo == u'L') {
            const QRectF a = g.lances[lance].area;
            const bool aoLongoDeX = g.lances[lance].sobe.x() != 0;
            ++lance;
            const int degraus = int(std::lround((aoLongoDeX ? a.width() : a.height()) / Piso));
            pecas.push_back({PerfilLance(x, y, s, degraus, rampa), atras});
        } else if (passo == u'P') {
            inicioPatamar = x;
            pecas.push_back({LajePlana(x, x + s * Largura, y), atras});
            x += s * Largura;
        } else if (passo == u'R') {
            x = inicioPatamar;
            s = -s;
            atras = true;
        }
        ultima = passo;
    }
    if (ultima == u'L')
        pecas.push_back({LajePlana(x, x + s * Ponta, y), atras});

    QRectF mundo;
    for (const PecaPerfil& peca : pecas)
        mundo = mundo.united(peca.contorno.boundingRect());
    const Mapa m = Ajusta(mundo, CaixaPerfil.adjusted(8, 16, -8, -16), 70);

    for (const bool planoDeTras : {true, false}) {
        std::vector<QPolygonF> plano;
        for (const PecaPerfil& peca : pecas)
            if (peca.atras == planoDeTras)
                plano.push_back(peca.contorno);
        DesenhaCorte(p, m, plano, planoDeTras ? TracoAtras : Traco, planoDeTras ? ConcretoAtras : CorDoCorte(rampa));
    }

    // Inclination of the first flight, under its foot.
    const double inclinacao = Declividade(rampa);
    const QPointF vertice = m(QPointF((-Laje - FundoNoPe(rampa)) / inclinacao, -Laje));
    const double raio = 28;
    const double angulo = std::atan(inclinacao);
    const double alcance = std::max(raio + 9, 17 / std::tan(angulo)); // room for the label inside the wedge
    p.setPen(QPen(TracoFino, 0.9, Qt::DashLine));
    p.drawLine(vertice, vertice + QPointF(alcance + 10, 0));
    DesenhaAlfa(p, vertice, angulo, raio, alcance, TracoFino, Fonte(11), Traco);
}

void Desenha(QPainter& p, int numero, const Concepcao& c)
{
    const bool rampa = numero >= 100;
    const Forma g = Geometria(c.forma);

    p.setFont(Fonte(9, Estilo::Negrito));
    p.setPen(CorRotulo);
    p.drawText(QPointF(CaixaPlanta.left(), 14), QStringLiteral("PLANTA"));
    p.drawText(QPointF(CaixaPerfil.left(), 14), QStringLiteral("PERFIL"));
    p.setPen(QPen(CorDivisa, 1));
    p.drawLine(QPointF(Divisa, 8), QPointF(Divisa, 234));
    p.drawLine(QPointF(8, 238), QPointF(552, 238));

    DesenhaPlanta(p, g, c, rampa);
    DesenhaPerfil(p, g, rampa);

    QString legenda = (rampa ? QStringLiteral("Rampa ") : QStringLiteral("Escada ")) + g.texto;
    legenda += (c.forma < 2 ? QStringLiteral(" - ") : QStringLiteral(" ")) + QString::fromUtf8(c.texto);
    p.setFont(Fonte(11));
    p.setPen(Traco);
    p.drawText(QRectF(12, 240, 536, 18), Qt::AlignLeft | Qt::AlignVCenter, legenda);
}

} // namespace

QPixmap PicArt::Pic(int numero) const
{
    const Concepcao* c = Procura(numero);
    if (!c)
        return QPixmap();
    auto achada = figuras.constFind(numero);
    if (achada == figuras.constEnd())
        achada = figuras.insert(numero, Desenho::Pinta(Tamanho, [&](QPainter& p) { Desenha(p, numero, *c); }));
    return *achada;
}
