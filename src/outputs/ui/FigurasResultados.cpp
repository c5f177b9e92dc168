#include "outputs/ui/FigurasResultados.h"

#include "controls/ui/Desenho.h"
#include "controls/ui/Formas.h"
#include "model/TS_OBJ.h"
#include "outputs/EsquemasResultados.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace FigurasResultados {

using namespace Desenho;
using EsquemasResultados::Barra;

namespace {

const QColor CorBarra(196, 32, 32);
const QColor CorViga(168, 176, 186);

// Profile, metres: slab thickness, cover, beam width and depth, landing length.
constexpr double h = 0.12, c = 0.025, LarguraViga = 0.20, AlturaViga = 0.45, Patamar = 0.90;
// Plan, metres: beam width.
constexpr double LarguraVigaPlanta = 0.15;
constexpr double Folga = 1e-6;

// A bar, metres: solid at the bottom of the slab, dashed at its top; noted in `colocada` as drawn.
void DesenhaBarra(QPainter& p, const Mapa& m, const QPolygonF& pontos, bool superior, Colocacao::Barra& colocada)
{
    p.setPen(QPen(CorBarra, 2.0, superior ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(m(pontos));
    colocada.pontos = pontos;
    colocada.tracejada = p.pen().style() == Qt::DashLine;
}

struct NomeNaFigura {
    QPointF centro;
    QString texto;
};

QFont FonteDoNome()
{
    return Fonte(11, Estilo::Negrito);
}

// A position's name centred at `centro`, pixels, noted in `colocada` where its patch lies.
NomeNaFigura NomeEm(QPointF centro, Colocacao::Barra& colocada)
{
    const QSizeF t = TamanhoTexto(colocada.nome, FonteDoNome());
    colocada.rotulo = QRectF(centro - QPointF(t.width() / 2, t.height() / 2), t);
    return {centro, colocada.nome};
}

// The positions' names over light patches, after every bar, so that no bar crosses one.
void Nomes(QPainter& p, const std::vector<NomeNaFigura>& nomes)
{
    for (const NomeNaFigura& n : nomes)
        Rotulo(p, n.centro, n.texto, FonteDoNome(), CorBarra, 0, QColor(255, 255, 255, 225));
}

QString Nome(const QString& codigo, const Numeros& numeros, int k, int p)
{
    return QStringLiteral("N")
        + (numeros ? numeros(k, p) : QString::number(EsquemasResultados::NumeroDaPosicao(codigo, k, p)));
}

double Inicio(const QRectF& r, bool x)
{
    return x ? r.left() : r.top();
}

double Fim(const QRectF& r, bool x)
{
    return x ? r.right() : r.bottom();
}

// A row's strip in plan: its flight, the landings it runs into, and which way it rises; for the landing of the
// adjacent flights, the landing alone, along X.
struct Faixa {
    QRectF lance, faixa;
    bool aoLongoDeX = true;
    double sobe = 1; // +1 rising towards the larger coordinate
    bool patamarNoPe = false, patamarNaCabeca = false;

    // Along and across the strip, metres: the point on the plan.
    QPointF Ponto(double ao, double atraves) const { return aoLongoDeX ? QPointF(ao, atraves) : QPointF(atraves, ao); }
    double Pe() const { return sobe > 0 ? Inicio(lance, aoLongoDeX) : Fim(lance, aoLongoDeX); }
    double Cabeca() const { return sobe > 0 ? Fim(lance, aoLongoDeX) : Inicio(lance, aoLongoDeX); }
    double PontaInferior() const { return sobe > 0 ? Inicio(faixa, aoLongoDeX) : Fim(faixa, aoLongoDeX); }
    double PontaSuperior() const { return sobe > 0 ? Fim(faixa, aoLongoDeX) : Inicio(faixa, aoLongoDeX); }
    // The short bars lie by the landing at the head, or at the foot when only the foot has one.
    bool CurtaNaCabeca() const { return patamarNaCabeca || !patamarNoPe; }
};

Faixa FaixaDaLinha(const Forma& g, const EsquemasResultados::Linha& linha)
{
    Faixa f;
    if (linha.lance == 0) {
        f.lance = f.faixa = g.patamares.front();
        return f;
    }
    const Lance& l = g.lances[std::size_t(linha.lance - 1)];
    f.lance = f.faixa = l.area;
    f.aoLongoDeX = l.sobe.x() != 0;
    f.sobe = f.aoLongoDeX ? l.sobe.x() : l.sobe.y();
    const double centro = f.aoLongoDeX ? l.area.center().x() : l.area.center().y();
    for (const char* d = linha.patamares; *d; ++d) {
        const QRectF p = g.patamares[std::size_t(*d - '1')];
        const double de = std::min(Inicio(f.faixa, f.aoLongoDeX), Inicio(p, f.aoLongoDeX));
        const double ate = std::max(Fim(f.faixa, f.aoLongoDeX), Fim(p, f.aoLongoDeX));
        f.faixa = f.aoLongoDeX ? Ret(de, f.faixa.top(), ate, f.faixa.bottom())
                               : Ret(f.faixa.left(), de, f.faixa.right(), ate);
        const double lado = (f.aoLongoDeX ? p.center().x() : p.center().y()) - centro;
        (lado * f.sobe > 0 ? f.patamarNaCabeca : f.patamarNoPe) = true;
    }
    return f;
}

const Apoio* ApoioDaLetra(const Forma& g, char letra)
{
    for (const Apoio& a : g.apoios)
        if (a.letra == letra)
            return &a;
    return nullptr;
}

// Where a row's beam lies along its strip; a beam across it anywhere else is not in its profile.
enum class Onde { PontaInferior, Pe, Cabeca, PontaSuperior, Lateral, Fora };

Onde OndeEsta(const Faixa& f, const QLineF& eixo)
{
    const bool atravessa = f.aoLongoDeX ? eixo.dx() == 0 : eixo.dy() == 0;
    if (!atravessa)
        return Onde::Lateral;
    const double u = f.aoLongoDeX ? eixo.x1() : eixo.y1();
    const std::pair<double, Onde> pontos[] = {{f.PontaInferior(), Onde::PontaInferior},
        {f.PontaSuperior(), Onde::PontaSuperior}, {f.Pe(), Onde::Pe}, {f.Cabeca(), Onde::Cabeca}};
    for (const auto& [onde, qual] : pontos)
        if (std::abs(u - onde) < Folga)
            return qual;
    return Onde::Fora;
}

struct VigaDaLinha {
    char letra;
    Onde onde;
};

std::vector<VigaDaLinha> VigasDaLinha(const Forma& g, const EsquemasResultados::Linha& linha, const Faixa& f)
{
    std::vector<VigaDaLinha> vigas;
    for (const char* a = linha.apoios; *a; ++a)
        if (const Apoio* apoio = ApoioDaLetra(g, *a))
            vigas.push_back({*a, OndeEsta(f, apoio->eixo)});
    return vigas;
}

// The letters of the row's beams at one place, in row order; none when it has no beam there.
QString Letras(const std::vector<VigaDaLinha>& vigas, Onde onde)
{
    QString letras;
    for (const VigaDaLinha& v : vigas)
        if (v.onde == onde)
            letras += QLatin1Char(v.letra);
    return letras;
}

bool Tem(const std::vector<VigaDaLinha>& vigas, Onde onde)
{
    return !Letras(vigas, onde).isEmpty();
}

// A beam of a picture, metres, as drawn.
void ColocaViga(Colocacao* colocacao, const QString& letras, const QPolygonF& area, bool atras)
{
    if (colocacao)
        colocacao->vigas.push_back({letras, area, atras});
}

// ---- plan ----

// A position's bars in plan, metres, and where its name goes.
struct BarraNaPlanta {
    QPolygonF pontos;
    QPointF nome;
};

// The bars of a flight's position.
BarraNaPlanta BarraDoLance(const Faixa& f, Barra barra)
{
    const bool x = f.aoLongoDeX;
    const bool superior = EsquemasResultados::Superior(barra);
    const double c0 = x ? f.lance.top() : f.lance.left(), c1 = x ? f.lance.bottom() : f.lance.right();
    const double largura = c1 - c0;
    // Along the flight from its foot, as a fraction of its length.
    const auto ao = [&](double fracao) { return f.Pe() + fracao * (f.Cabeca() - f.Pe()); };
    const double ponta = LarguraVigaPlanta / 2;
    const bool cabeca = f.CurtaNaCabeca();
    switch (barra) {
    case Barra::AoLongo:
    case Barra::AoLongoSuperior: {
        const double a = c0 + 0.28 * largura;
        // Its name away from the short bars' landing, where the other strips' bars cross.
        return {QPolygonF({f.Ponto(Inicio(f.faixa, x) - ponta, a), f.Ponto(Fim(f.faixa, x) + ponta, a)}),
            f.Ponto(ao(cabeca ? 0.2 : 0.8), a)};
    }
    case Barra::Curta:
    case Barra::CurtaInferior: {
        const double a = c0 + 0.64 * largura;
        // Over the landing and a third of the flight; with no landing, over the head.
        const double de = ao(cabeca ? 2.0 / 3 : 1.0 / 3);
        const double ate = (cabeca == (f.sobe > 0)) ? Fim(f.faixa, x) + ponta : Inicio(f.faixa, x) - ponta;
        return {QPolygonF({f.Ponto(de, a), f.Ponto(ate, a)}), f.Ponto(ao(cabeca ? 0.85 : 0.15), a)};
    }
    case Barra::Transversal:
    case Barra::TransversalSuperior: {
        const double l = ao(superior ? 0.62 : 0.45);
        // Its name on the side clear of the bars along the flight.
        return {QPolygonF({f.Ponto(l, c0 + 0.06), f.Ponto(l, c1 - 0.06)}), f.Ponto(l, c0 + 0.9 * largura)};
    }
    default:
        return {};
    }
}

// The bars of the landing of the adjacent flights: X across both flights and the gap, Y in the gap.
BarraNaPlanta BarraDoPatamar(const QRectF& patamar, Barra barra)
{
    const double ponta = LarguraVigaPlanta / 2;
    if (barra == Barra::PatamarX) {
        const double y = patamar.top() + 0.35 * patamar.height();
        return {QPolygonF({QPointF(patamar.left() - ponta, y), QPointF(patamar.right() + ponta, y)}),
            QPointF(patamar.left() + 0.22 * patamar.width(), y)};
    }
    const double x = patamar.center().x();
    return {QPolygonF({QPointF(x, patamar.top() + 0.06), QPointF(x, patamar.bottom() - 0.06)}),
        QPointF(x, patamar.top() + 0.72 * patamar.height())};
}

// The beams under the slabs' edges, on the outer side; drawn over the slabs, see-through, so that a beam on an
// inner edge shows too.
void DesenhaVigas(
    QPainter& p, const Mapa& m, const Forma& g, const QString& letras, const QPointF& centro, Colocacao* colocacao)
{
    p.setPen(QPen(Traco, 1.0, Qt::DashLine));
    p.setBrush(QColor(112, 124, 140, 150));
    for (const QChar letra : letras)
        if (const Apoio* a = ApoioDaLetra(g, char(letra.unicode()))) {
            QPointF fora = Unitario(QPointF(-a->eixo.dy(), a->eixo.dx()));
            if (Escalar(fora, a->eixo.center() - centro) < 0)
                fora = -fora;
            const QPointF d = fora * LarguraVigaPlanta;
            const QPolygonF viga({a->eixo.p1(), a->eixo.p2(), a->eixo.p2() + d, a->eixo.p1() + d});
            p.drawPolygon(m(viga));
            ColocaViga(colocacao, QString(letra), viga, false);
        }
}

int FormaDoCodigo(const QString& codigo)
{
    return codigo.mid(codigo.size() - 2, 1).toInt();
}

void DesenhaPlanta(QPainter& p, const QRectF& area, const QString& codigo, const EsquemasResultados::Esquema& e,
    const Numeros& numeros, Colocacao* colocacao)
{
    const Forma g = Geometria(FormaDoCodigo(codigo));
    QRectF mundo;
    for (const Lance& l : g.lances)
        mundo = mundo.united(l.area);
    for (const QRectF& r : g.patamares)
        mundo = mundo.united(r);
    const double borda = LarguraVigaPlanta + 0.05;
    const Mapa m = Ajusta(mundo.adjusted(-borda, -borda, borda, borda), area);

    for (const QRectF& r : g.patamares)
        DesenhaPatamar(p, m, r);
    for (const Lance& l : g.lances)
        DesenhaLance(p, m, l, codigo.startsWith(QLatin1Char('1')));
    DesenhaVigas(p, m, g, EsquemasResultados::Vigas(e), mundo.center(), colocacao);

    std::vector<NomeNaFigura> nomes;
    const int linhas = TS_OBJ::NumeroLances(codigo);
    for (int k = 1; k <= linhas; ++k) {
        const EsquemasResultados::Linha& linha = e.linhas[k - 1];
        const Faixa f = FaixaDaLinha(g, linha);
        for (int q = 1; q <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++q) {
            const Barra barra = linha.elemento->posicoes[q - 1].barra;
            const BarraNaPlanta b = linha.lance > 0 ? BarraDoLance(f, barra) : BarraDoPatamar(f.lance, barra);
            Colocacao::Barra colocada {k, q};
            colocada.nome = Nome(codigo, numeros, k, q);
            colocada.ondeNome = b.nome;
            DesenhaBarra(p, m, b.pontos, EsquemasResultados::Superior(barra), colocada);
            nomes.push_back(NomeEm(m(b.nome), colocada));
            if (colocacao)
                colocacao->barras.push_back(colocada);
        }
    }
    Nomes(p, nomes);
}

// ---- profile, metres, y up ----

// A face of the bars: a line of slope `inclinacao` through (0, `base`) over the flight, flat at `baixo` and `alto`
// under or over the landings; the top face or the bottom one.
struct Face {
    double base, inclinacao, baixo, alto;
    bool topo = false;
    double Y(double x) const { return std::clamp(base + inclinacao * x, baixo, alto); }
    // The part from x0 to x1, with its bends.
    QPolygonF Trecho(double x0, double x1) const
    {
        QPolygonF t({QPointF(x0, Y(x0))});
        for (const double y : {baixo, alto}) {
            const double x = (y - base) / inclinacao;
            if (x > x0 && x < x1)
                t << QPointF(x, y);
        }
        return t << QPointF(x1, Y(x1));
    }
};

struct BarraNomeada {
    Barra barra;
    int linha, posicao;
    QString nome;
};

// One row's strip in profile, rising to the right from the flight's foot at the origin: its landing or the floor
// slab over the beam at each end, its beams where the plan has them.
struct Perfil {
    int espelhos; // 0 for a ramp
    double corrida, subida;
    Faixa faixa;
    std::vector<VigaDaLinha> vigas;
};

void DesenhaPerfil(
    QPainter& p, const QRectF& area, const Perfil& f, const std::vector<BarraNomeada>& barras, Colocacao* colocacao)
{
    const double mInc = f.subida / (f.espelhos ? f.corrida * f.espelhos / (f.espelhos - 1) : f.corrida);
    const double secante = std::sqrt(1 + mInc * mInc);
    // Without a landing, the floor slab over the beam; at the head, past where the flight's soffit meets it.
    const double pe = f.faixa.patamarNoPe ? Patamar : LarguraViga;
    const double cabeca = f.faixa.patamarNaCabeca ? Patamar : 2 * LarguraViga;
    const double xIni = -pe, xFim = f.corrida + cabeca;
    const QRectF mundo = Ret(xIni, -AlturaViga, xFim, f.subida);
    const Mapa m = Ajusta(mundo, area.adjusted(12, 24, -12, -24));
    if (colocacao) {
        colocacao->inicio = xIni;
        colocacao->corrida = f.corrida;
        colocacao->fim = xFim;
        colocacao->patamarNoPe = pe == Patamar;
        colocacao->patamarNaCabeca = cabeca == Patamar;
    }

    // Soffit of the strip: under the foot slab, the flight and the head slab.
    const Face soffit {-h * secante, mInc, -h, f.subida - h};
    if (Tem(f.vigas, Onde::Lateral)) {
        // The beam along the strip's side, seen behind the cut.
        const QPolygonF s = soffit.Trecho(xIni, xFim);
        QPolygonF viga = s;
        for (auto i = s.rbegin(); i != s.rend(); ++i)
            viga << *i - QPointF(0, AlturaViga - h);
        p.setPen(QPen(TracoAtras, 1.0, Qt::DashLine));
        p.setBrush(ConcretoAtras);
        p.drawPolygon(m(viga));
        ColocaViga(colocacao, Letras(f.vigas, Onde::Lateral), viga, true);
    }
    p.setPen(QPen(Traco, 1.3));
    p.setBrush(CorViga);
    // At an end under the slab's last beam width; under the flight's foot or head, centred on it.
    const std::pair<Onde, double> vigas[] = {{Onde::PontaInferior, xIni + LarguraViga / 2}, {Onde::Pe, 0},
        {Onde::Cabeca, f.corrida}, {Onde::PontaSuperior, xFim - LarguraViga / 2}};
    for (const auto& [onde, x] : vigas)
        if (Tem(f.vigas, onde)) {
            const double topo = x < f.corrida / 2 ? -h : f.subida - h;
            const QRectF corte = Ret(x - LarguraViga / 2, topo - AlturaViga + h, x + LarguraViga / 2, topo);
            p.drawRect(m(corte));
            ColocaViga(colocacao, Letras(f.vigas, onde), corte, false);
        }

    const QPolygonF topo = f.espelhos ? Degraus(f.espelhos, f.corrida / (f.espelhos - 1), f.subida / f.espelhos)
                                      : QPolygonF({QPointF(0, 0), QPointF(f.corrida, f.subida)});
    const std::vector<QPolygonF> pecas = {
        QPolygonF(Ret(xIni, -h, 0.02, 0)),
        FechaLance(topo, mInc, -h * secante, h, h),
        QPolygonF(Ret(f.corrida, f.subida - h, xFim, f.subida)),
    };
    DesenhaCorte(p, m, pecas, Traco, CorDoCorte(!f.espelhos));

    // The bars' faces: the soffit raised by the cover, the top lowered by it.
    const Face inferior {(c - h) * secante, mInc, c - h, f.subida - h + c};
    const Face superior {-c * secante, mInc, -c, f.subida - c, true};
    const double gancho = h - 2 * c, dobra = 0.22, passo = 0.18, raio = 2.2;
    const double a = xIni + c, b = xFim - c;
    // What the bar being drawn placed.
    Colocacao::Barra colocada;
    // A bar from x0 to x1 on its face, bent at the strip's ends across the slab, or a top bar down into the beam.
    const auto barra = [&](const Face& face, bool emCima, double x0, double x1) {
        const auto volta = [&](Onde ponta) { return !emCima ? gancho : Tem(f.vigas, ponta) ? -dobra : -gancho; };
        QPolygonF t = face.Trecho(x0, x1);
        if (x0 <= a)
            t.prepend(t.front() + QPointF(0, volta(Onde::PontaInferior)));
        if (x1 >= b)
            t << t.back() + QPointF(0, volta(Onde::PontaSuperior));
        DesenhaBarra(p, m, t, emCima, colocada);
        colocada.emCima = face.topo;
    };
    // Bars cut across: dots over the bottom face, or under the top one.
    const auto pontos = [&](const Face& face, bool emCima) {
        p.setPen(Qt::NoPen);
        p.setBrush(CorBarra);
        for (double x = a + 0.06; x < xFim; x += passo) {
            const double y = face.Y(x);
            const bool inclinado = y > face.baixo && y < face.alto;
            const QPointF normal = inclinado ? QPointF(-mInc, 1) / secante : QPointF(0, 1);
            const QPointF centro = QPointF(x, y) + normal * (emCima ? -0.025 : 0.025);
            p.drawEllipse(m(centro), raio, raio);
            colocada.pontos << centro;
        }
        colocada.cortada = true;
        colocada.emCima = face.topo;
    };

    const bool naCabeca = f.faixa.CurtaNaCabeca();
    const bool comPatamar = naCabeca ? f.faixa.patamarNaCabeca : f.faixa.patamarNoPe;
    // The short bars: over the landing and a third of the flight.
    const double curta0 = naCabeca ? f.corrida * 2 / 3 : a, curta1 = naCabeca ? b : f.corrida / 3;
    const double meioDoPatamar = naCabeca ? f.corrida + Patamar / 2 : -Patamar / 2;
    const double pontaDaCurta = naCabeca ? curta0 : curta1;
    const bool curtaEmbaixo = std::any_of(
        barras.begin(), barras.end(), [](const BarraNomeada& b) { return b.barra == Barra::CurtaInferior; });
    std::vector<NomeNaFigura> nomes;
    const auto nome = [&](const Face& face, double x, QPointF desvio, const QString& texto) {
        const QPointF ponto(x, face.Y(x));
        colocada.nome = texto;
        colocada.ondeNome = ponto;
        nomes.push_back(NomeEm(m(ponto) + desvio, colocada));
    };
    for (const BarraNomeada& n : barras) {
        colocada = {n.linha, n.posicao};
        switch (n.barra) {
        case Barra::AoLongo:
            barra(inferior, false, a, b);
            nome(inferior, f.corrida * 0.55, QPointF(14, 16), n.nome);
            break;
        case Barra::AoLongoSuperior:
            barra(superior, true, a, b);
            nome(superior, f.corrida * 0.45, QPointF(-14, -16), n.nome);
            break;
        case Barra::Curta:
            barra(superior, true, curta0, curta1);
            if (comPatamar)
                nome(superior, meioDoPatamar, QPointF(0, -14), n.nome);
            else
                nome(superior, pontaDaCurta, QPointF(naCabeca ? -8 : 8, -14), n.nome);
            break;
        case Barra::CurtaInferior:
            barra(inferior, false, curta0, curta1);
            if (comPatamar)
                nome(inferior, meioDoPatamar, QPointF(0, 16), n.nome);
            else
                nome(inferior, pontaDaCurta, QPointF(naCabeca ? -8 : 8, 16), n.nome);
            break;
        case Barra::Transversal:
            pontos(inferior, false);
            if (comPatamar && !curtaEmbaixo)
                nome(inferior, meioDoPatamar, QPointF(0, 16), n.nome);
            else
                nome(inferior, f.corrida * 0.25, QPointF(14, 16), n.nome);
            break;
        case Barra::TransversalSuperior:
            pontos(superior, true);
            nome(superior, f.corrida * 0.35, QPointF(-12, -16), n.nome);
            break;
        default:
            break;
        }
        if (colocacao)
            colocacao->barras.push_back(colocada);
    }
    Nomes(p, nomes);
}

// The landing of the adjacent flights cut across the flights: a flat slab on the beams its row names, the bars
// across the flights drawn along the cut, the bars along them cut into dots.
void DesenhaPerfilDoPatamar(QPainter& p, const QRectF& area, const std::vector<VigaDaLinha>& vigas,
    const std::vector<BarraNomeada>& barras, Colocacao* colocacao)
{
    constexpr double vao = 2.2;
    const QRectF mundo = Ret(-LarguraViga, -AlturaViga, vao + LarguraViga, 0.25);
    const Mapa m = Ajusta(mundo, area.adjusted(12, 24, -12, -24));
    if (colocacao) {
        colocacao->inicio = -LarguraViga;
        colocacao->corrida = vao;
        colocacao->fim = vao + LarguraViga;
    }
    if (Tem(vigas, Onde::Lateral)) {
        // The beam along the landing's back edge, seen behind the cut.
        p.setPen(QPen(TracoAtras, 1.0, Qt::DashLine));
        p.setBrush(ConcretoAtras);
        const QRectF atras = Ret(-LarguraViga, -AlturaViga, vao + LarguraViga, -h);
        p.drawRect(m(atras));
        ColocaViga(colocacao, Letras(vigas, Onde::Lateral), atras, true);
    }
    p.setPen(QPen(Traco, 1.3));
    p.setBrush(CorViga);
    const std::pair<Onde, QRectF> pontas[] = {{Onde::PontaInferior, Ret(-LarguraViga, -AlturaViga, 0, -h)},
        {Onde::PontaSuperior, Ret(vao, -AlturaViga, vao + LarguraViga, -h)}};
    for (const auto& [onde, corte] : pontas)
        if (Tem(vigas, onde)) {
            p.drawRect(m(corte));
            ColocaViga(colocacao, Letras(vigas, onde), corte, false);
        }
    DesenhaCorte(p, m, {QPolygonF(Ret(-LarguraViga, -h, vao + LarguraViga, 0))}, Traco, CorDoCorte(false));

    // Every bar at the bottom face.
    const Face fundo {-h + c, 0, -h + c, -h + c};
    const double y = fundo.base, gancho = h - 2 * c;
    std::vector<NomeNaFigura> nomes;
    for (const BarraNomeada& b : barras) {
        Colocacao::Barra colocada {b.linha, b.posicao};
        colocada.emCima = fundo.topo;
        colocada.nome = b.nome;
        if (b.barra == Barra::PatamarX) {
            DesenhaBarra(p, m,
                QPolygonF({QPointF(-LarguraViga + c, y + gancho), QPointF(-LarguraViga + c, y),
                    QPointF(vao + LarguraViga - c, y), QPointF(vao + LarguraViga - c, y + gancho)}),
                false, colocada);
            colocada.ondeNome = QPointF(vao * 0.3, y);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(CorBarra);
            for (double x = 0.1; x < vao; x += 0.18) {
                colocada.pontos << QPointF(x, y + 0.025);
                p.drawEllipse(m(colocada.pontos.back()), 2.2, 2.2);
            }
            colocada.cortada = true;
            colocada.ondeNome = QPointF(vao * 0.7, y);
        }
        nomes.push_back(NomeEm(m(colocada.ondeNome) + QPointF(0, 18), colocada));
        if (colocacao)
            colocacao->barras.push_back(colocada);
    }
    Nomes(p, nomes);
}

} // namespace

QPixmap FiguraPlanta(const QString& codigo, const Numeros& numeros, Colocacao* colocacao, QSize tamanho)
{
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
    if (!e || tamanho.isEmpty())
        return QPixmap();
    return Pinta(
        tamanho, [&](QPainter& p) { DesenhaPlanta(p, QRectF(QPointF(), tamanho), codigo, *e, numeros, colocacao); });
}

QPixmap FiguraPerfil(const QString& codigo, int k, const Numeros& numeros, Colocacao* colocacao, QSize tamanho)
{
    const EsquemasResultados::Esquema* e = EsquemasResultados::Procura(codigo);
    if (!e || k < 1 || k > TS_OBJ::NumeroLances(codigo) || tamanho.isEmpty())
        return QPixmap();
    const QRectF area(QPointF(), tamanho);
    const EsquemasResultados::Linha& linha = e->linhas[k - 1];
    std::vector<BarraNomeada> barras;
    for (int q = 1; q <= TS_OBJ::NumeroPosicoesArmadura(codigo, qint16(k)); ++q)
        barras.push_back({linha.elemento->posicoes[q - 1].barra, k, q, Nome(codigo, numeros, k, q)});
    const Forma g = Geometria(FormaDoCodigo(codigo));
    const Faixa faixa = FaixaDaLinha(g, linha);
    const std::vector<VigaDaLinha> vigas = VigasDaLinha(g, linha, faixa);
    if (linha.lance == 0)
        return Pinta(tamanho, [&](QPainter& p) { DesenhaPerfilDoPatamar(p, area, vigas, barras, colocacao); });
    // The row's flight: a stair or a ramp.
    const bool rampa = codigo.startsWith(QLatin1Char('1'));
    const Perfil f = rampa ? Perfil {0, 1.50, 0.66, faixa, vigas} : Perfil {6, 1.40, 1.05, faixa, vigas};
    return Pinta(tamanho, [&](QPainter& p) { DesenhaPerfil(p, area, f, barras, colocacao); });
}

} // namespace FigurasResultados
