#include "controls/ui/Formas.h"

namespace Desenho {
namespace {

const char* const TextosForma[] = {
    "com Lance Único sem Patamar",
    "com Lance Único e Patamar",
    "em L",
    "em U",
    "em O",
    "com Lances Adjacentes",
};

const char* const Vigas[6][4] = {
    {"ab", "cd", "abcd", "d"},
    {"ab", "cd", "aecd", "d"},
    {"anof", "aof"},
    {"aonlf", "aolf", "anf"},
    {"aonlsf", "aolf"},
    {"aonlf", "anf", "af"},
};

QLineF Horizontal(double x0, double x1, double y)
{
    return QLineF(x0, y, x1, y);
}

QLineF Vertical(double x, double y0, double y1)
{
    return QLineF(x, y0, x, y1);
}

// Support lines and walking line of a shape with its first flight up at the west and its last one down at the
// east, `meio` apart.
void ApoiosEmU(Forma& g, double L, double meio)
{
    constexpr double B = Largura;
    const double T = 2 * B + meio;
    g.apoios = {{'a', Horizontal(0, B, 0)}, {'n', Horizontal(0, T, L + B)}, {'o', Vertical(0, L, L + B)},
        {'l', Vertical(T, L, L + B)}, {'f', Horizontal(B + meio, T, 0)}};
    g.percurso = PercursoEmU(B, L, T);
}

} // namespace

Forma Geometria(int forma)
{
    constexpr double B = Largura;
    Forma g;
    g.texto = QString::fromUtf8(TextosForma[forma]);
    switch (forma) {
    case 0: {
        const double L = 10 * Piso;
        g.lances = {{Ret(0, 0, L, B), Leste}};
        g.apoios = {
            {'a', Vertical(0, 0, B)}, {'b', Vertical(L, 0, B)}, {'c', Horizontal(0, L, 0)}, {'d', Horizontal(0, L, B)}};
        g.percurso = {QPointF(0.14, B / 2), QPointF(L - 0.06, B / 2)};
        g.perfil = QStringLiteral("L");
        break;
    }
    case 1: {
        const double L = 10 * Piso, T = L + B;
        g.lances = {{Ret(0, 0, L, B), Leste}};
        g.patamares = {Ret(L, 0, T, B)};
        g.apoios = {{'a', Vertical(0, 0, B)}, {'b', Vertical(T, 0, B)}, {'c', Horizontal(0, T, 0)},
            {'d', Horizontal(0, T, B)}, {'e', Vertical(L, 0, B), 0.8}};
        g.percurso = {QPointF(0.14, B / 2), QPointF(L + B / 2, B / 2)};
        g.perfil = QStringLiteral("LP");
        break;
    }
    case 2: {
        const double L = 8 * Piso;
        g.lances = {{Ret(0, 0, B, L), Norte}, {Ret(B, L, B + L, L + B), Leste}};
        g.patamares = {Ret(0, L, B, L + B)};
        g.apoios = {{'a', Horizontal(0, B, 0)}, {'n', Horizontal(0, B, L + B)}, {'o', Vertical(0, L, L + B)},
            {'f', Vertical(B + L, L, L + B)}};
        g.percurso = {QPointF(B / 2, 0.14), QPointF(B / 2, L + B / 2), QPointF(B + L - 0.06, L + B / 2)};
        g.perfil = QStringLiteral("LPL");
        break;
    }
    case 3: {
        const double L = 8 * Piso, M = 5 * Piso, T = 2 * B + M;
        g.lances = {{Ret(0, 0, B, L), Norte}, {Ret(B, L, B + M, L + B), Leste}, {Ret(B + M, 0, T, L), Sul}};
        g.patamares = {Ret(0, L, B, L + B), Ret(B + M, L, T, L + B)};
        ApoiosEmU(g, L, M);
        g.perfil = QStringLiteral("LPLPL");
        break;
    }
    case 4: {
        const double M = 5 * Piso, T = 2 * B + M;
        g.lances = {{Ret(0, B, B, B + M), Norte}, {Ret(B, B + M, B + M, T), Leste}, {Ret(B + M, B, T, B + M), Sul},
            {Ret(B, 0, B + M, B), Oeste}};
        g.patamares = {Ret(0, B + M, B, T), Ret(B + M, B + M, T, T), Ret(B + M, 0, T, B), Ret(0, 0, B, B)};
        g.apoios = {{'a', Horizontal(0, B, B), 0.35}, {'n', Horizontal(0, T, T)}, {'o', Vertical(0, B + M, T)},
            {'l', Vertical(T, 0, T)}, {'s', Horizontal(B + M, T, 0)}, {'f', Vertical(B, 0, B), 0.3}};
        g.percurso = {QPointF(B / 2, B + 0.14), QPointF(B / 2, T - B / 2), QPointF(T - B / 2, T - B / 2),
            QPointF(T - B / 2, B / 2), QPointF(B + 0.06, B / 2)};
        g.perfil = QStringLiteral("LPLPLPL");
        break;
    }
    default: {
        const double L = 8 * Piso, S = 0.30, T = 2 * B + S;
        g.lances = {{Ret(0, 0, B, L), Norte}, {Ret(B + S, 0, T, L), Sul}};
        g.patamares = {Ret(0, L, T, L + B)};
        ApoiosEmU(g, L, S);
        g.perfil = QStringLiteral("LPRL");
        break;
    }
    }
    return g;
}

QString LetrasDasVigas(int forma, int variante)
{
    if (forma < 0 || forma > 5 || variante < 0 || variante > 3)
        return QString();
    return QString::fromLatin1(Vigas[forma][variante]);
}

} // namespace Desenho
