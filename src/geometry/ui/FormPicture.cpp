#include "FormPicture.h"

#include "controls/ui/Desenho.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using namespace Desenho;

const QColor CorCota(38, 88, 138);

// ---- the pictures ----

enum class Vista { Perfil, Planta };

struct Entrada {
    const char* nome;
    Vista vista;
    int forma; // plan shape 0-5
    bool rampa;
    int degrausPatamar; // steps inside each corner landing
};

const Entrada Entradas[] = {
    {"IePerfGeo", Vista::Perfil, 0, false, 0},
    {"Irperfgeo", Vista::Perfil, 0, true, 0},
    {"IPic000Geo", Vista::Planta, 0, false, 0},
    {"IPic100Geo", Vista::Planta, 0, true, 0},
    {"IPic010Geo", Vista::Planta, 1, false, 0},
    {"IPic110Geo", Vista::Planta, 1, true, 0},
    {"IPic020geo0pt", Vista::Planta, 2, false, 0},
    {"IPic020Geo1pt", Vista::Planta, 2, false, 1},
    {"IPic020Geo2pt", Vista::Planta, 2, false, 2},
    {"IPIC120Geo", Vista::Planta, 2, true, 0},
    {"IPic030Geo0pt", Vista::Planta, 3, false, 0},
    {"IPic030Geo1pt", Vista::Planta, 3, false, 1},
    {"IPic030Geo2pt", Vista::Planta, 3, false, 2},
    {"IPic130Geo", Vista::Planta, 3, true, 0},
    {"IPic040Geo0pt", Vista::Planta, 4, false, 0},
    {"IPic040Geo1pt", Vista::Planta, 4, false, 1},
    {"Ipic040Geo2pt", Vista::Planta, 4, false, 2},
    {"Ipic140geo", Vista::Planta, 4, true, 0},
    {"Ipic050Geo0pt", Vista::Planta, 5, false, 0},
    {"IPic150Geo", Vista::Planta, 5, true, 0},
};

// ---- drawing helpers, pixels ----

QFont FonteCota()
{
    return Fonte(11, Estilo::Italico);
}

enum class Posicao { NaLinha, AoLado };

// Dimension of a-b taken across n (unit, pointing away from the drawing): extension lines from a
// and b out to the dimension line, which lies where Escalar(point, n) == linha; ticks at both ends.
void Cota(QPainter& p, QPointF a, QPointF b, QPointF n, double linha, const QString& texto,
    Posicao posicao = Posicao::NaLinha)
{
    constexpr double Folga = 3, Passa = 3, Tique = 3.5;
    const QPointF a1 = a + n * (linha - Escalar(a, n)), b1 = b + n * (linha - Escalar(b, n));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(CorCota, 0.8));
    for (const auto& [de, ate] : {std::pair(a, a1), std::pair(b, b1)})
        if (QLineF(de, ate).length() > Folga)
            p.drawLine(de + n * Folga, ate + n * Passa);
    const QPointF u = Unitario(b1 - a1);
    p.drawLine(a1 - u * Passa, b1 + u * Passa);
    const QPointF t = QPointF(u.x() + u.y(), u.y() - u.x()) / std::sqrt(2.0) * Tique;
    p.setPen(QPen(CorCota, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a1 - t, a1 + t);
    p.drawLine(b1 - t, b1 + t);

    const QSizeF tamanho = TamanhoTexto(texto, FonteCota());
    const QPointF meio = (a1 + b1) / 2;
    const double aoLongo = std::abs(u.x()) * tamanho.width() + std::abs(u.y()) * tamanho.height();
    if (posicao == Posicao::NaLinha && aoLongo + 2 * Tique + 2 < QLineF(a1, b1).length()) {
        Rotulo(p, meio, texto, FonteCota(), CorCota);
    } else {
        const double largura = std::abs(n.x()) * tamanho.width() + std::abs(n.y()) * tamanho.height();
        Rotulo(p, meio + n * (largura / 2 + 1), texto, FonteCota(), CorCota);
    }
}

// A dimension drawn on the measured segment itself, the label past its end b.
void CotaDireta(QPainter& p, QPointF a, QPointF b, const QString& texto)
{
    const QPointF u = Unitario(b - a);
    const QPointF t = QPointF(u.x() + u.y(), u.y() - u.x()) / std::sqrt(2.0) * 3.5;
    p.setPen(QPen(CorCota, 0.8));
    p.drawLine(a - u * 3, b + u * 7);
    p.setPen(QPen(CorCota, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a - t, a + t);
    p.drawLine(b - t, b + t);
    const QSizeF tamanho = TamanhoTexto(texto, FonteCota());
    const double meiaLargura = std::abs(u.x()) * tamanho.width() / 2 + std::abs(u.y()) * tamanho.height() / 2;
    Rotulo(p, b + u * (9 + meiaLargura), texto, FonteCota(), CorCota);
}

// ---- profile ----

// Developed profile: floor, first flight, landing, second flight, upper floor. Pixels, y up,
// origin at the foot of the first flight.
struct Perfil {
    int espelhos; // risers per flight; 0 for a ramp
    double corrida, subida; // one flight
    double patamar; // landing length
    double espessura = 12; // slab thickness, square to the soffit
    double laje = 12; // floors and landing
};

const Perfil PerfilEscada {4, 75, 64, 50};
const Perfil PerfilRampa {0, 80, 36, 34};

constexpr double CotaEsquerda = 16; // x of the outer left dimension line
constexpr double EntreCotas = 22;
constexpr double PisoAntes = 16; // floor drawn before the first flight
constexpr double AbaixoDoPiso = 36; // floor slab and the dimension under it

double Inclinacao(const Perfil& f)
{
    return f.espelhos ? f.subida / f.espelhos / (f.corrida / (f.espelhos - 1)) : f.subida / f.corrida;
}

// One flight from (x, y); its soffit runs parallel to the line of the inner step corners (the top of
// a ramp) at the slab thickness, from `apoio` below the foot up to the underside of the slab at its head.
QPolygonF LancePerfil(double x, double y, double apoio, const Perfil& f)
{
    const double m = Inclinacao(f);
    const double abaixo = f.espessura * std::sqrt(1 + m * m);
    const QPolygonF topo = f.espelhos ? Degraus(f.espelhos, f.corrida / (f.espelhos - 1), f.subida / f.espelhos)
                                      : QPolygonF({QPointF(0, 0), QPointF(f.corrida, f.subida)});
    QPolygonF forma = FechaLance(topo, m, -abaixo, apoio, f.laje);
    forma.translate(x, y);
    return forma;
}

QPolygonF Laje(double x0, double x1, double y, double espessura)
{
    return QPolygonF(QRectF(QPointF(x0, y - espessura), QPointF(x1, y)));
}

void DesenhaPerfil(QPainter& p, const Perfil& f)
{
    const double largura = FormPicture::Tamanho.width();
    const double x0 = CotaEsquerda + EntreCotas + 8 + PisoAntes;
    const double y0 = (FormPicture::Tamanho.height() + 2 * f.subida - AbaixoDoPiso) / 2;
    const Mapa tela {1, x0, y0};

    const double inicio2 = f.corrida + f.patamar, fim2 = 2 * f.corrida + f.patamar;
    // The floors run out of the picture on the right.
    const std::vector<QPolygonF> pecas = {
        Laje(-PisoAntes, largura - x0 + 2, 0, f.laje),
        LancePerfil(0, 0, 0, f),
        Laje(f.corrida, inicio2, f.subida, f.laje),
        LancePerfil(inicio2, f.subida, f.laje, f),
        Laje(fim2, largura - x0 + 2, 2 * f.subida, f.laje),
    };
    DesenhaCorte(p, tela, pecas, Traco, CorDoCorte(!f.espelhos));

    const double m = Inclinacao(f), alfa = std::atan(m);
    const double abaixo = f.espessura * std::sqrt(1 + m * m);
    const QPointF esquerda(-1, 0), baixo(0, 1), cima(0, -1);

    // Rises: the flight inside, floor to floor outside.
    Cota(p, tela(-PisoAntes, 0), tela(f.corrida, f.subida), esquerda, -(CotaEsquerda + EntreCotas),
        QStringLiteral("Lv"));
    Cota(p, tela(-PisoAntes, 0), tela(fim2, 2 * f.subida), esquerda, -CotaEsquerda, QStringLiteral("Lvt"));

    // Horizontal length of the first flight, under the floor.
    Cota(p, tela(0, -f.laje), tela(f.corrida, -f.laje), baixo, y0 + f.laje + 16, QStringLiteral("Lh"));

    // Riser and tread on the second flight.
    if (f.espelhos) {
        const double piso = f.corrida / (f.espelhos - 1), espelho = f.subida / f.espelhos;
        const double base = f.subida;
        const QPointF bocel1 = tela(inicio2, base + espelho), bocel2 = tela(inicio2 + piso, base + 2 * espelho);
        const QPointF pe2 = tela(inicio2 + piso, base + espelho);
        Cota(p, bocel1, QPointF(bocel2.x(), bocel1.y()), cima, -(bocel2.y() - 8), QStringLiteral("s"), Posicao::AoLado);
        Cota(p, pe2, bocel2, esquerda, -(pe2.x() - 8), QStringLiteral("e"), Posicao::AoLado);
    }

    // Slab thickness, square to the soffit, under the second flight.
    const double xh = f.espelhos ? 2 * f.corrida / (f.espelhos - 1) : 0.5 * f.corrida;
    const QPointF topo(inicio2 + xh, f.subida + xh * m);
    const QPointF fundo = topo + QPointF(std::sin(alfa), -std::cos(alfa)) * f.espessura;
    CotaDireta(p, tela(topo.x(), topo.y()), tela(fundo.x(), fundo.y()), QStringLiteral("h"));

    // Inclination where the soffit meets the floor.
    const QPointF vertice = tela(abaixo / m, 0);
    const double raio = 30;
    DesenhaAlfa(p, vertice, alfa, raio, raio + 9, CorCota, Fonte(12, Estilo::Italico), CorCota);
}

// ---- plan ----

constexpr double Separacao = 0.50; // between adjacent flights

struct Patamar {
    QRectF area;
    int chega = -1, sai = -1; // flights arriving and leaving
};

struct CotaPlanta {
    QPointF a, b; // metres, on the outline
    QPointF lado; // Norte, Sul, Leste or Oeste
    int fila; // 1 next to the drawing, 2 beyond
    const char* texto;
};

struct Forma {
    std::vector<Lance> lances;
    std::vector<Patamar> patamares;
    std::vector<QRectF> pisos; // floor seen inside the outline
    std::vector<CotaPlanta> cotas;
    QPolygonF percurso; // walking line, from the foot of the first flight
};

// Every flight but the only one and the last of the L, U and O shapes is measured with its landing.
Forma Geometria(int forma)
{
    constexpr double B = Largura;
    Forma g;
    switch (forma) {
    case 0: {
        const double L = 9 * Piso;
        g.lances = {{Ret(0, 0, B, L), Norte}};
        g.cotas = {{{0, 0}, {B, 0}, Sul, 1, "Lx"}, {{B, 0}, {B, L}, Leste, 1, "Lh1"}};
        g.percurso = {QPointF(B / 2, 0.14), QPointF(B / 2, L - 0.06)};
        break;
    }
    case 1: {
        const double L = 8 * Piso;
        g.lances = {{Ret(0, 0, B, L), Norte}};
        g.patamares = {{Ret(0, L, B, L + B), 0}};
        g.cotas = {{{0, 0}, {B, 0}, Sul, 1, "Lx"}, {{0, 0}, {0, L + B}, Oeste, 1, "Lh1"},
            {{B, L}, {B, L + B}, Leste, 1, "Lp"}};
        g.percurso = {QPointF(B / 2, 0.14), QPointF(B / 2, L + B / 2)};
        break;
    }
    case 2: {
        const double L = 7 * Piso, T = B + L;
        g.lances = {{Ret(0, 0, B, L), Norte}, {Ret(B, L, T, L + B), Leste}};
        g.patamares = {{Ret(0, L, B, L + B), 0, 1}};
        g.cotas = {{{0, 0}, {B, 0}, Sul, 1, "Lx"}, {{0, 0}, {0, L + B}, Oeste, 1, "Lh1"},
            {{0, L + B}, {B, L + B}, Norte, 1, "Lp"}, {{B, L + B}, {T, L + B}, Norte, 1, "Lh2"}};
        g.percurso = {QPointF(B / 2, 0.14), QPointF(B / 2, L + B / 2), QPointF(T - 0.06, L + B / 2)};
        break;
    }
    case 3: {
        const double L = 7 * Piso, M = 4 * Piso, T = 2 * B + M;
        g.lances = {{Ret(0, 0, B, L), Norte}, {Ret(B, L, B + M, L + B), Leste}, {Ret(B + M, 0, T, L), Sul}};
        g.patamares = {{Ret(0, L, B, L + B), 0, 1}, {Ret(B + M, L, T, L + B), 1, 2}};
        g.cotas = {{{0, 0}, {B, 0}, Sul, 1, "Lx"}, {{0, 0}, {0, L + B}, Oeste, 1, "Lh1"},
            {{0, L + B}, {B, L + B}, Norte, 1, "Lp"}, {{B, L + B}, {T, L + B}, Norte, 1, "Lh2"},
            {{T, L}, {T, 0}, Leste, 1, "Lh3"}};
        g.percurso = PercursoEmU(B, L, T);
        break;
    }
    case 4: {
        const double M = 4 * Piso, T = 2 * B + M;
        g.lances = {{Ret(0, B, B, B + M), Norte}, {Ret(B, B + M, B + M, T), Leste}, {Ret(B + M, B, T, B + M), Sul},
            {Ret(B, 0, B + M, B), Oeste}};
        g.patamares = {{Ret(0, B + M, B, T), 0, 1}, {Ret(B + M, B + M, T, T), 1, 2}, {Ret(B + M, 0, T, B), 2, 3}};
        g.pisos = {Ret(0, 0, B, B)};
        g.cotas = {{{0, 0}, {B, 0}, Sul, 1, "Lx"}, {{B, 0}, {B + M, 0}, Sul, 1, "Lh4"},
            {{0, B}, {0, T}, Oeste, 1, "Lh1"}, {{0, T}, {B, T}, Norte, 1, "Lp"}, {{B, T}, {T, T}, Norte, 1, "Lh2"},
            {{T, B + M}, {T, 0}, Leste, 1, "Lh3"}};
        g.percurso = {QPointF(B / 2, B + 0.14), QPointF(B / 2, T - B / 2), QPointF(T - B / 2, T - B / 2),
            QPointF(T - B / 2, B / 2), QPointF(B + 0.06, B / 2)};
        break;
    }
    default: {
        const double L = 7 * Piso, S = Separacao, T = 2 * B + S;
        g.lances = {{Ret(0, 0, B, L), Norte}, {Ret(B + S, 0, T, L), Sul}};
        g.patamares = {{Ret(0, L, T, L + B), 0, 1}};
        g.cotas
            = {{{0, 0}, {B, 0}, Sul, 1, "Lx"}, {{B, 0}, {B + S, 0}, Sul, 1, "SL"}, {{0, L}, {0, L + B}, Oeste, 1, "Lp"},
                {{0, 0}, {0, L + B}, Oeste, 2, "Lh1"}, {{T, L + B}, {T, 0}, Leste, 1, "Lh2"}};
        g.percurso = PercursoEmU(B, L, T);
        break;
    }
    }
    return g;
}

constexpr double PrimeiraCota = 14; // pixels from the outline to the first dimension line
constexpr double EntreFilas = 18;

// Room outside the outline on each side (west, south, east, north) for its dimension rows.
double Margem(const Forma& g, QPointF lado)
{
    int filas = 0;
    for (const CotaPlanta& c : g.cotas)
        if (c.lado == lado)
            filas = std::max(filas, c.fila);
    if (!filas)
        return 12;
    const QSizeF texto = TamanhoTexto(QStringLiteral("Lh1"), FonteCota());
    const double meio = lado.x() != 0 ? texto.width() / 2 : texto.height() / 2;
    return PrimeiraCota + (filas - 1) * EntreFilas + meio + 6;
}

// Steps turning inside a corner landing: lines fanning out of the inner corner.
void DesenhaDegrausNoPatamar(QPainter& p, const Mapa& m, const Patamar& patamar, const Forma& g, int degraus)
{
    if (degraus <= 0 || patamar.chega < 0 || patamar.sai < 0)
        return;
    const QPointF a = g.lances[patamar.chega].sobe, b = g.lances[patamar.sai].sobe;
    if (std::abs(Escalar(a, b)) > 1e-9)
        return;
    // The corner on the arriving side (-a) and the leaving side (+b); the fan sweeps from -b to a.
    const QRectF r = patamar.area;
    const QPointF canto(b.x() > 0 || a.x() < 0 ? r.right() : r.left(), b.y() > 0 || a.y() < 0 ? r.bottom() : r.top());
    p.setPen(QPen(Traco, 1.0));
    for (int i = 1; i <= degraus; ++i) {
        const double t = std::numbers::pi / 2 * i / (degraus + 1);
        const QPointF d = -b * std::cos(t) + a * std::sin(t);
        double alcance = 1e9;
        if (std::abs(d.x()) > 1e-9)
            alcance = std::min(alcance, (d.x() > 0 ? r.right() - canto.x() : r.left() - canto.x()) / d.x());
        if (std::abs(d.y()) > 1e-9)
            alcance = std::min(alcance, (d.y() > 0 ? r.bottom() - canto.y() : r.top() - canto.y()) / d.y());
        p.drawLine(m(canto), m(canto + d * alcance));
    }
}

void DesenhaPlanta(QPainter& p, const Forma& g, bool rampa, int degrausPatamar)
{
    QRectF mundo;
    for (const Lance& l : g.lances)
        mundo = mundo.united(l.area);
    for (const Patamar& pt : g.patamares)
        mundo = mundo.united(pt.area);

    const double oeste = Margem(g, Oeste), sul = Margem(g, Sul), leste = Margem(g, Leste), norte = Margem(g, Norte);
    const QRectF tela(QPointF(0, 0), FormPicture::Tamanho);
    const Mapa m = Ajusta(mundo, tela.adjusted(oeste + 4, norte + 4, -leste - 4, -sul - 4));

    p.setPen(QPen(TracoAtras, 1.0, Qt::DashLine));
    p.setBrush(ConcretoAtras);
    for (const QRectF& piso : g.pisos)
        p.drawRect(m(piso));
    for (const Patamar& patamar : g.patamares) {
        DesenhaPatamar(p, m, patamar.area);
        if (!rampa)
            DesenhaDegrausNoPatamar(p, m, patamar, g, degrausPatamar);
    }
    for (const Lance& l : g.lances)
        DesenhaLance(p, m, l, rampa);

    DesenhaPercurso(p, m(g.percurso));

    // Flight names, along the outer edge of each flight, clear of the walking line.
    const QColor fundoNome(255, 255, 255, 215);
    const QFont fonteNome = Fonte(10);
    const double alturaNome = TamanhoTexto(QStringLiteral("0"), fonteNome).height();
    for (std::size_t i = 0; i < g.lances.size(); ++i) {
        const Lance& l = g.lances[i];
        const QPointF esquerda = Mapa::Direcao(QPointF(-l.sobe.y(), l.sobe.x()));
        const double meiaLargura = (l.sobe.x() != 0 ? l.area.height() : l.area.width()) * m.k / 2;
        const QPointF centro = m(l.area.center()) + esquerda * (meiaLargura - 3 - alturaNome / 2);
        Rotulo(
            p, centro, QStringLiteral("%1º Lance").arg(i + 1), fonteNome, Traco, l.sobe.x() != 0 ? 0 : -90, fundoNome);
    }

    const QRectF contorno = m(mundo);
    for (const CotaPlanta& c : g.cotas) {
        const QPointF n = Mapa::Direcao(c.lado);
        const double borda = std::max({Escalar(contorno.topLeft(), n), Escalar(contorno.bottomRight(), n),
            Escalar(contorno.topRight(), n), Escalar(contorno.bottomLeft(), n)});
        Cota(p, m(c.a), m(c.b), n, borda + PrimeiraCota + (c.fila - 1) * EntreFilas, QString::fromLatin1(c.texto));
    }
}

QPixmap Desenha(const Entrada& e)
{
    return Pinta(FormPicture::Tamanho, [&](QPainter& p) {
        if (e.vista == Vista::Perfil)
            DesenhaPerfil(p, e.rampa ? PerfilRampa : PerfilEscada);
        else
            DesenhaPlanta(p, Geometria(e.forma), e.rampa, e.degrausPatamar);
    });
}

} // namespace

QPixmap FormPicture::Figura(const QString& nome) const
{
    auto achada = figuras.constFind(nome);
    if (achada != figuras.constEnd())
        return *achada;
    for (const Entrada& e : Entradas)
        if (nome == QLatin1String(e.nome))
            return *figuras.insert(nome, Desenha(e));
    return QPixmap();
}

QStringList FormPicture::Nomes()
{
    QStringList nomes;
    for (const Entrada& e : Entradas)
        nomes << QString::fromLatin1(e.nome);
    return nomes;
}
