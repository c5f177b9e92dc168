#include "FigurasBotao.h"

#include <QBitmap>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <utility>

namespace FigurasBotao {
namespace {

// Classic 16-colour palette; every picture uses only these.
using Cor = QRgb;
constexpr Cor Nenhuma = 0x00000000;
constexpr Cor Preto = 0xFF000000;
constexpr Cor Branco = 0xFFFFFFFF;
constexpr Cor Cinza = 0xFF808080;
constexpr Cor CinzaClaro = 0xFFC0C0C0;
constexpr Cor Vermelho = 0xFFFF0000;
constexpr Cor VermelhoEscuro = 0xFF800000;
constexpr Cor Verde = 0xFF00FF00;
constexpr Cor VerdeEscuro = 0xFF008000;
constexpr Cor Azul = 0xFF0000FF;
constexpr Cor AzulEscuro = 0xFF000080;
constexpr Cor Amarelo = 0xFFFFFF00;
constexpr Cor AmareloEscuro = 0xFF808000;
constexpr Cor Ciano = 0xFF00FFFF;

constexpr int Lado = 24; // picture side
constexpr int Area = 20; // icon drawing area, centred in the picture
constexpr double Pi = 3.14159265358979323846;

// Variant of a picture: plain, armed forward, armed backward, disabled.
enum class Modo { Espera, Avanca, Volta, Parada };

bool Armado(Modo m)
{
    return m == Modo::Avanca || m == Modo::Volta;
}

QImage Camada(int lado)
{
    QImage img(lado, lado, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// ---- pixel primitives (inclusive coordinates) ----

void Ponto(QPainter& p, int x, int y, Cor c)
{
    p.fillRect(x, y, 1, 1, QColor::fromRgba(c));
}

void Retangulo(QPainter& p, int x0, int y0, int x1, int y1, Cor c)
{
    p.fillRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1, QColor::fromRgba(c));
}

void Caixa(QPainter& p, int x0, int y0, int x1, int y1, Cor contorno, Cor fundo = Nenhuma)
{
    if (qAlpha(fundo))
        Retangulo(p, x0, y0, x1, y1, fundo);
    Retangulo(p, x0, y0, x1, y0, contorno);
    Retangulo(p, x0, y1, x1, y1, contorno);
    Retangulo(p, x0, y0, x0, y1, contorno);
    Retangulo(p, x1, y0, x1, y1, contorno);
}

void Linha(QPainter& p, int x0, int y0, int x1, int y1, Cor c)
{
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    for (int erro = dx + dy;;) {
        Ponto(p, x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        const int e2 = 2 * erro;
        if (e2 >= dy) {
            erro += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            erro += dx;
            y0 += sy;
        }
    }
}

void Linha(QPainter& p, QPointF a, QPointF b, Cor c)
{
    Linha(p, qRound(a.x()), qRound(a.y()), qRound(b.x()), qRound(b.y()), c);
}

// Paints the pixels to which `cor` gives a colour (alpha 0 is outside); pixels next to the outside get
// the outline colour instead.
template <class F> void FormaColorida(QPainter& p, Cor contorno, F cor)
{
    auto dentro
        = [&](int x, int y) { return x >= 0 && y >= 0 && x < Area && y < Area && qAlpha(cor(x + 0.5, y + 0.5)) != 0; };
    for (int y = 0; y < Area; ++y)
        for (int x = 0; x < Area; ++x) {
            if (!dentro(x, y))
                continue;
            const bool borda = !dentro(x - 1, y) || !dentro(x + 1, y) || !dentro(x, y - 1) || !dentro(x, y + 1);
            Ponto(p, x, y, borda ? contorno : cor(x + 0.5, y + 0.5));
        }
}

// Single-colour shape bounded by the pixel centres where `dentro` holds.
template <class F> void Forma(QPainter& p, Cor contorno, Cor fundo, F dentro)
{
    FormaColorida(p, contorno, [&](double x, double y) { return dentro(x, y) ? fundo : Nenhuma; });
}

bool NoRetangulo(double x, double y, int x0, int y0, int x1, int y1)
{
    return x > x0 && x < x1 + 1 && y > y0 && y < y1 + 1;
}

bool NoCirculo(double x, double y, double cx, double cy, double r)
{
    return std::hypot(x - cx, y - cy) <= r;
}

bool NoTriangulo(double x, double y, QPointF a, QPointF b, QPointF c)
{
    auto lado = [&](QPointF u, QPointF v) { return (v.x() - u.x()) * (y - u.y()) - (v.y() - u.y()) * (x - u.x()); };
    const double d1 = lado(a, b), d2 = lado(b, c), d3 = lado(c, a);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// Pixel map: '#' outline, '.' fill, anything else left clear; each cell is `escala` pixels wide.
template <std::size_t N>
void Mapa(QPainter& p, int x0, int y0, const char* const (&linhas)[N], Cor contorno, Cor fundo, int escala = 1)
{
    for (int j = 0; j < int(N); ++j)
        for (int i = 0; linhas[j][i]; ++i) {
            const char ch = linhas[j][i];
            const Cor c = ch == '#' ? contorno : ch == '.' ? fundo : Nenhuma;
            if (qAlpha(c))
                p.fillRect(x0 + i * escala, y0 + j * escala, escala, escala, QColor::fromRgba(c));
        }
}

// Runs `desenho` on a clear layer and lays it mirrored left to right.
template <class F> void Espelhado(QPainter& p, F desenho)
{
    QImage camada = Camada(Area);
    {
        QPainter q(&camada);
        desenho(q);
    }
    p.drawImage(0, 0, camada.mirrored(true, false));
}

// ---- shared parts ----

// Sheet of paper with the top right corner folded down.
void Folha(QPainter& p, int x0, int y0, int x1, int y1, int dobra)
{
    Forma(p, Preto, Branco,
        [=](double x, double y) { return NoRetangulo(x, y, x0, y0, x1, y1) && x - x1 + dobra <= y - y0; });
    for (int j = 1; j < dobra; ++j)
        Retangulo(p, x1 - dobra + 1, y0 + j, x1 - dobra + j - 1, y0 + j, CinzaClaro);
    Linha(p, x1 - dobra, y0, x1 - dobra, y0 + dobra, Preto);
    Linha(p, x1 - dobra, y0 + dobra, x1, y0 + dobra, Preto);
}

// Rising profile from (x, y): n steps of `piso` x `espelho` pixels, or the straight line over the same span.
void Perfil(QPainter& p, int x, int y, int n, int piso, int espelho, bool degraus, Cor c, bool grosso)
{
    if (!degraus) {
        for (int k = 0; k <= (grosso ? 1 : 0); ++k)
            Linha(p, x + k, y, x + k + n * piso, y - n * espelho, c);
        return;
    }
    for (int k = 0; k <= (grosso ? 1 : 0); ++k)
        for (int i = 0; i < n; ++i) {
            const int xi = x + i * piso + k, yi = y - i * espelho + k;
            Linha(p, xi, yi, xi, yi - espelho, c);
            Linha(p, xi, yi - espelho, xi + piso, yi - espelho, c);
        }
}

void Bisel(QPainter& p, int x0, int y0, int x1, int y1)
{
    Linha(p, x0 + 1, y0 + 1, x1 - 1, y0 + 1, Branco);
    Linha(p, x0 + 1, y0 + 1, x0 + 1, y1 - 1, Branco);
    Linha(p, x0 + 2, y1 - 1, x1 - 1, y1 - 1, Cinza);
    Linha(p, x1 - 1, y0 + 2, x1 - 1, y1 - 1, Cinza);
}

// Pair of compasses standing on its tips; `abertura` is half the angle between the legs, `inclinacao`
// leans it forward about the midpoint of the tips (degrees). `traco` adds the arc being drawn.
void DesenhaCompasso(QPainter& p, double abertura, double inclinacao, bool traco)
{
    const double perna = 15.0, a = abertura * Pi / 180, t = inclinacao * Pi / 180;
    const QPointF base(9, 17);
    auto gira = [&](double dx, double dy) {
        return base + QPointF(dx * std::cos(t) - dy * std::sin(t), dx * std::sin(t) + dy * std::cos(t));
    };
    auto ao = [](QPointF u, QPointF v, double f) { return u + (v - u) * f; };
    auto grossa = [&](QPointF u, QPointF v, Cor c) {
        Linha(p, u, v, c);
        Linha(p, u + QPointF(1, 0), v + QPointF(1, 0), c);
    };
    const double alto = -perna * std::cos(a), largo = perna * std::sin(a);
    const QPointF eixo = gira(0, alto), cabo = gira(0, alto - 3), agulha = gira(-largo, 0), lapis = gira(largo, 0);

    if (traco) {
        const double r = std::hypot(lapis.x() - agulha.x(), lapis.y() - agulha.y());
        const double a0 = std::atan2(lapis.y() - agulha.y(), lapis.x() - agulha.x());
        auto arco = [&](int k) { return agulha + r * QPointF(std::cos(a0 - 0.07 * k), std::sin(a0 - 0.07 * k)); };
        for (int k = 1; k < 9; ++k)
            Linha(p, arco(k) + QPointF(1, 0), arco(k + 1) + QPointF(1, 0), Vermelho);
    }
    grossa(cabo, eixo, Preto);
    Linha(p, eixo, agulha, Preto);
    Linha(p, eixo + QPointF(1, 0), ao(eixo + QPointF(1, 0), lapis + QPointF(1, 0), 0.75), Preto);
    grossa(ao(eixo, lapis, 0.75) + QPointF(0.5, 0), ao(eixo, lapis, 0.9) + QPointF(0.5, 0), Amarelo);
    Linha(p, ao(eixo, lapis, 0.93) + QPointF(1, 0), lapis + QPointF(1, 0), Preto);
    const QPointF c = eixo + QPointF(1, 0.5);
    Forma(p, Preto, CinzaClaro, [=](double x, double y) { return NoCirculo(x, y, c.x(), c.y(), 2.2); });
}

// ---- icons ----

void Novo(QPainter& p, Modo m)
{
    Folha(p, 3, 1, 16, 18, 5);
    Perfil(p, 5, 15, 4, 2, 2, Armado(m), AzulEscuro, false);
}

void Pasta(QPainter& p, Modo m)
{
    const bool aberta = Armado(m);
    auto fundo = [](double x, double y) { return NoRetangulo(x, y, 1, 3, 7, 5) || NoRetangulo(x, y, 1, 5, 17, 16); };
    Forma(p, Preto, aberta ? AmareloEscuro : Amarelo, fundo);
    if (!aberta) {
        Linha(p, 2, 6, 16, 6, Branco);
        Linha(p, 2, 6, 2, 15, Branco);
        Linha(p, 3, 15, 16, 15, AmareloEscuro);
        Linha(p, 16, 7, 16, 15, AmareloEscuro);
        return;
    }
    Caixa(p, 4, 2, 14, 10, Preto, Branco);
    for (int y = 4; y <= 8; y += 2)
        Linha(p, 6, y, 12, y, Cinza);
    auto frente = [](double x, double y) {
        const double esq = 5.5 - (y - 9) * 4.0 / 7.0;
        return y > 9 && y < 17 && x > esq && x < esq + 14;
    };
    Forma(p, Preto, Amarelo, frente);
    Linha(p, 6, 10, 17, 10, Branco);
}

void Disquete(QPainter& p, Modo m)
{
    Forma(p, Preto, AzulEscuro, [](double x, double y) { return NoRetangulo(x, y, 2, 2, 17, 17) && x + y > 6; });
    const int d = Armado(m) ? 3 : 0; // the shutter slides open
    if (d)
        Retangulo(p, 6, 3, 8, 6, Preto);
    Caixa(p, 6 + d, 2, 13 + d, 7, Preto, CinzaClaro);
    Retangulo(p, 10 + d, 3, 11 + d, 6, AzulEscuro);
    Caixa(p, 4, 10, 15, 17, Preto, Branco);
    Retangulo(p, 5, 11, 14, 11, Vermelho);
    Linha(p, 6, 13, 13, 13, Cinza);
    Linha(p, 6, 15, 13, 15, Cinza);
}

void Calculadora(QPainter& p, Modo m)
{
    const bool ligada = Armado(m);
    Caixa(p, 4, 1, 15, 18, Preto, CinzaClaro);
    Bisel(p, 4, 1, 15, 18);
    Caixa(p, 6, 3, 13, 6, Cinza, ligada ? Verde : VerdeEscuro);
    if (ligada)
        for (int x : {8, 11}) {
            Linha(p, x, 4, x + 1, 4, Preto);
            Linha(p, x + 1, 4, x + 1, 5, Preto);
        }
    for (int linha = 0; linha < 3; ++linha)
        for (int coluna = 0; coluna < 3; ++coluna) {
            const int x = 6 + 3 * coluna, y = 8 + 3 * linha;
            const bool tecla = ligada && linha == 2 && coluna == 2;
            Retangulo(p, x, y, x + 1, y + 1, tecla ? Vermelho : Preto);
            Ponto(p, x, y, tecla ? Branco : Cinza);
        }
}

void Engrenagens(QPainter& p, Modo m)
{
    static const char* const grande[] = {
        "    ###    ",
        " ## #.# ## ",
        " #.##.##.# ",
        "  #.....#  ",
        "###.###.###",
        "#...# #...#",
        "###.###.###",
        "  #.....#  ",
        " #.##.##.# ",
        " ## #.# ## ",
        "    ###    ",
    };
    static const char* const pequena[] = {
        "   ###   ",
        " ###.### ",
        " #.....# ",
        "##..#..##",
        "#..# #..#",
        "##..#..##",
        " #.....# ",
        " ###.### ",
        "   ###   ",
    };
    const bool gira = Armado(m);
    Caixa(p, 0, 1, 13, 12, Preto, Branco);
    Retangulo(p, 1, 2, 12, 3, gira ? Azul : AzulEscuro);
    Mapa(p, 8, 8, grande, Preto, gira ? Amarelo : CinzaClaro);
    Mapa(p, 1, 11, pequena, Preto, gira ? AmareloEscuro : Cinza);
}

void Legenda(QPainter& p, Modo m)
{
    Folha(p, 2, 0, 17, 19, 4);
    // Pie centred on pixel (7, 6); armed, the red quarter comes out.
    const double cx = 7.5, cy = 6.5, r = 4.3;
    auto fatia = [=](double x, double y) -> Cor {
        if (!NoCirculo(x, y, cx, cy, r))
            return Nenhuma;
        double a = std::atan2(cy - y, x - cx) * 180 / Pi;
        if (a < 0)
            a += 360;
        return a <= 90 ? Vermelho : a <= 225 ? Azul : Amarelo;
    };
    if (Armado(m)) {
        FormaColorida(p, Preto, [&](double x, double y) { return fatia(x, y) == Vermelho ? Nenhuma : fatia(x, y); });
        FormaColorida(
            p, Preto, [&](double x, double y) { return fatia(x - 1, y + 1) == Vermelho ? Vermelho : Nenhuma; });
    } else {
        FormaColorida(p, Preto, fatia);
    }
    const Cor marcas[] = {Vermelho, Azul, AmareloEscuro};
    for (int i = 0; i < 3; ++i) {
        const int y = 12 + 2 * i;
        Retangulo(p, 4, y, 5, y, marcas[i]);
        Linha(p, 7, y, 15 - 2 * (i % 2), y, Preto);
    }
}

void Impressora(QPainter& p, Modo m)
{
    Caixa(p, 5, 1, 14, 7, Preto, Branco);
    Linha(p, 7, 3, 12, 3, Cinza);
    Linha(p, 7, 5, 11, 5, Cinza);
    Caixa(p, 1, 7, 18, 15, Preto, CinzaClaro);
    Bisel(p, 1, 7, 18, 15);
    Linha(p, 4, 12, 15, 12, Preto);
    Ponto(p, 15, 9, Armado(m) ? Verde : VerdeEscuro);
    Ponto(p, 16, 9, Armado(m) ? Verde : VerdeEscuro);
    if (Armado(m)) {
        Caixa(p, 4, 12, 15, 19, Preto, Branco);
        Linha(p, 6, 14, 13, 14, Azul);
        Linha(p, 6, 16, 11, 16, Azul);
    }
}

void Esquadro(QPainter& p, Modo m)
{
    Caixa(p, 0, 0, 15, 14, Preto, Branco);
    Caixa(p, 2, 2, 13, 12, Azul);
    Caixa(p, 9, 10, 13, 12, Azul);
    if (Armado(m))
        Linha(p, 6, 3, 13, 10, Vermelho);
    const QPointF a(5, 4), b(5, 20), c(21, 20), i1(8, 11), i2(8, 17), i3(14, 17);
    Forma(p, Preto, Ciano,
        [=](double x, double y) { return NoTriangulo(x, y, a, b, c) && !NoTriangulo(x, y, i1, i2, i3); });
}

void Rampa(QPainter& p, Modo m)
{
    Perfil(p, 2, 17, 5, 3, 3, Armado(m), AzulEscuro, true);
}

void RampaDescendo(QPainter& p, Modo m)
{
    Espelhado(p, [m](QPainter& q) { Rampa(q, m); });
}

// Armed, the legs open and the pencil draws an arc.
void Compasso(QPainter& p, Modo m)
{
    DesenhaCompasso(p, Armado(m) ? 30 : 18, 0, Armado(m));
}

// Armed, it leans further and leaves speed lines behind.
void CompassoAvante(QPainter& p, Modo m)
{
    DesenhaCompasso(p, 18, Armado(m) ? 28 : 20, false);
    if (!Armado(m))
        return;
    Linha(p, 2, 5, 6, 5, Vermelho);
    Linha(p, 0, 8, 5, 8, Vermelho);
    Linha(p, 1, 11, 3, 11, Vermelho);
}

void CompassoRe(QPainter& p, Modo m)
{
    Espelhado(p, [m](QPainter& q) { CompassoAvante(q, m); });
}

void Balanca(QPainter& p, Modo m)
{
    Caixa(p, 6, 1, 14, 4, Preto, Cinza);
    Linha(p, 7, 2, 13, 2, CinzaClaro);
    Caixa(p, 2, 5, 18, 7, Preto, CinzaClaro);
    Retangulo(p, 9, 8, 11, 8, Preto);
    Caixa(p, 3, 9, 17, 19, Preto, Vermelho);
    Forma(p, Preto, Branco, [](double x, double y) { return NoCirculo(x, y, 10.5, 14.5, 4.2); });
    const int d = m == Modo::Avanca ? 1 : m == Modo::Volta ? -1 : 0;
    Linha(p, 10, 14, 10 + 2 * d, d ? 12 : 11, Vermelho);
    Ponto(p, 10, 14, Preto);
}

void Igual(QPainter& p, Modo m)
{
    for (int y : {4, 11}) {
        Caixa(p, 2, y, 17, y + 4, Preto, Armado(m) ? Azul : AzulEscuro);
        if (Armado(m))
            Linha(p, 3, y + 1, 16, y + 1, Ciano);
    }
}

void Interrogacao(QPainter& p, int x0, int y0, int escala, Cor c)
{
    static const char* const glifo[] = {
        " #### ",
        "##  ##",
        "    ##",
        "   ## ",
        "  ##  ",
        "  ##  ",
        "      ",
        "  ##  ",
    };
    Mapa(p, x0, y0, glifo, c, Nenhuma, escala);
}

void Ajuda(QPainter& p, Modo m)
{
    if (!Armado(m)) {
        Interrogacao(p, 5, 3, 2, AzulEscuro);
        Interrogacao(p, 4, 2, 2, Azul);
        return;
    }
    Forma(p, Preto, Branco, [](double x, double y) {
        const double ex = (x - 10) / 9.2, ey = (y - 8) / 6.8;
        return ex * ex + ey * ey <= 1 || NoTriangulo(x, y, {4, 12}, {9, 14}, {2, 19.5});
    });
    Interrogacao(p, 7, 4, 1, Azul);
}

void Setas(QPainter& p, Modo m)
{
    switch (m) {
    case Modo::Espera:
        for (int k = 0; k < 2; ++k) {
            Linha(p, 3, 14 + k, 9, 8 + k, AzulEscuro);
            Linha(p, 10, 8 + k, 16, 14 + k, AzulEscuro);
        }
        break;
    case Modo::Parada:
        Caixa(p, 5, 5, 16, 16, Branco);
        Caixa(p, 4, 4, 15, 15, Preto);
        break;
    case Modo::Avanca:
    case Modo::Volta: {
        auto bandeira = [](QPainter& q) {
            Forma(q, Preto, Vermelho, [](double x, double y) { return NoTriangulo(x, y, {7, 2}, {7, 12}, {18, 7}); });
            Retangulo(q, 5, 2, 5, 18, Preto);
            Retangulo(q, 6, 2, 6, 18, Cinza);
            Retangulo(q, 3, 18, 8, 18, Preto);
        };
        if (m == Modo::Avanca)
            bandeira(p);
        else
            Espelhado(p, bandeira);
        break;
    }
    }
}

// ---- composition ----

using Desenho = void (*)(QPainter&, Modo);

struct Conjunto {
    const char* espera;
    const char* avanca;
    const char* volta;
    const char* parada;
    Desenho desenho;
    bool moldura; // raised button face behind the icon
};

const Conjunto Conjuntos[] = {
    {"imgnewwait", "imgnewnext", nullptr, "imgnewstop", Novo, false},
    {"imgopenwait", "imgopennext", nullptr, "imgopenstop", Pasta, false},
    {"imgsavewait", "imgsavenext", nullptr, "imgsavestop", Disquete, false},
    {"imgcalcwait", "imgcalcnext", nullptr, "imgcalcstop", Calculadora, false},
    {"imgcfgwait", "imgcfgnext", nullptr, "imgcfgstop", Engrenagens, false},
    {"imglegendawait", "imglegendanext", nullptr, "imglegendastop", Legenda, false},
    {"ImgPrintWait", "ImgPrintNext", nullptr, "ImgPrintStop", Impressora, false},
    {"imgcadexewait", "imgcadexenext", nullptr, "imgcadexestop", Esquadro, false},
    {"imgconceptwait", "imgconceptnext", nullptr, "imgconceptstop", Rampa, false},
    {"imggeowait", "imggeonext", nullptr, "imggeostop", Compasso, false},
    {"imgcargwait", "imgcargnext", nullptr, "imgcargstop", Balanca, false},
    {"imgreswait", "imgresnext", nullptr, "imgresstop", Igual, false},
    {"imghelpwait", "imghelpnext", nullptr, "imghelpstop", Ajuda, false},
    {"ImgGeometNextWait", "ImgGeometNextOk", nullptr, "ImgGeometNextStop", CompassoAvante, true},
    {"ImgGeometBackWait", nullptr, "ImgGeometBackOk", "ImgGeometBackStop", CompassoRe, true},
    {"ImgConcepBackWait", nullptr, "ImgConcepBackOk", "ImgConcepBackStop", RampaDescendo, true},
    {"ImgCargasWait", "ImgCargasNext", "ImgCargasBack", "ImgCargasStop", Balanca, true},
    {"ImgResultWait", "ImgResultNext", nullptr, "ImgResultStop", Igual, true},
    {"ImgCadWait", "ImgCadNext", nullptr, "ImgCadStop", Esquadro, true},
    {"ImgPrtWait", "ImgPrtNext", nullptr, "ImgPrtStop", Impressora, true},
    {"ImgArrowsWait", "ImgArrowsNext", "ImgArrowsBack", "ImgArrowsStop", Setas, true},
};

void Moldura(QPainter& p)
{
    Retangulo(p, 0, 0, Lado - 1, Lado - 1, CinzaClaro);
    Linha(p, 0, 0, Lado - 2, 0, Branco);
    Linha(p, 0, 0, 0, Lado - 2, Branco);
    Linha(p, 0, Lado - 1, Lado - 1, Lado - 1, Preto);
    Linha(p, Lado - 1, 0, Lado - 1, Lado - 1, Preto);
    Linha(p, 1, Lado - 2, Lado - 2, Lado - 2, Cinza);
    Linha(p, Lado - 2, 1, Lado - 2, Lado - 2, Cinza);
}

QPixmap Desenha(const Conjunto& c, Modo m)
{
    QImage icone = Camada(Area);
    {
        QPainter p(&icone);
        c.desenho(p, m);
    }
    if (m == Modo::Parada)
        Acinzenta(icone);
    QImage img = Camada(Lado);
    QPainter p(&img);
    if (c.moldura)
        Moldura(p);
    p.drawImage((Lado - Area) / 2, (Lado - Area) / 2, icone);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

void Acinzenta(QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) == 0)
                continue;
            const int g = qGray(c);
            img.setPixel(x, y, g < 60 ? Cinza : g < 160 ? CinzaClaro : Branco);
        }
}

QPixmap Figura(const QString& nome)
{
    static QHash<QString, QPixmap> cache;
    if (const auto it = cache.constFind(nome); it != cache.constEnd())
        return it.value();
    for (const Conjunto& c : Conjuntos) {
        const std::pair<const char*, Modo> variantes[]
            = {{c.espera, Modo::Espera}, {c.avanca, Modo::Avanca}, {c.volta, Modo::Volta}, {c.parada, Modo::Parada}};
        for (const auto& [n, modo] : variantes)
            if (n && nome == QLatin1String(n))
                return cache[nome] = Desenha(c, modo);
    }
    return {};
}

QStringList Nomes()
{
    QStringList nomes;
    for (const Conjunto& c : Conjuntos)
        for (const char* n : {c.espera, c.avanca, c.volta, c.parada})
            if (n)
                nomes << QString::fromLatin1(n);
    return nomes;
}

namespace {
QCursor desenhaMao()
{
    // 'X' black, '.' white, anything else transparent; the first row is row 8 of the 32x32 cursor.
    static const char* const mao[] = {
        "          XXX",
        "         X...X",
        "         X...X",
        "         X...X",
        "         X...X",
        "         X...XXXX",
        "         X...X...XXXX",
        "         X...X...X...XXX",
        "    XXX  X...X...X...X..X",
        "   X...X X...X...X...X..X",
        "   X....XX..............X",
        "   X....................X",
        "    X...................X",
        "     X..................X",
        "      X................X",
        "       X...............X",
        "        X.............X",
        "         X............X",
        "         X............X",
        "         XXXXXXXXXXXXXX",
    };
    QImage forma(32, 32, QImage::Format_RGB32), mascara(32, 32, QImage::Format_RGB32);
    forma.fill(Qt::white);
    mascara.fill(Qt::white);
    constexpr int topo = 8;
    for (int j = 0; j < int(std::size(mao)); ++j)
        for (int x = 0; mao[j][x] && x < 32; ++x) {
            if (mao[j][x] == 'X')
                forma.setPixel(x, topo + j, Preto);
            if (mao[j][x] == 'X' || mao[j][x] == '.')
                mascara.setPixel(x, topo + j, Preto);
        }
    return QCursor(QBitmap::fromImage(forma), QBitmap::fromImage(mascara), 11, 9);
}
} // namespace

QCursor CursorMao()
{
    // Drawn once for every image button; kept to the end, past the application's own objects.
    static const QCursor* const mao = new QCursor(desenhaMao());
    return *mao;
}

} // namespace FigurasBotao
