#pragma once
#include <QString>

// What the rows of each scheme's results window hold: the meaning and unit of every value, the role of every
// bar position, and where the row lies in the plan. The counts of a row are those of the concept code rules.
namespace EsquemasResultados {

// How the bars of a position lie, for the pictures.
enum class Barra {
    AoLongo, // along the flight, over its whole strip, at the bottom
    AoLongoSuperior, // the same at the top
    Curta, // along the flight, at the top by the landing (or the head)
    CurtaInferior, // the same at the bottom
    Transversal, // across the flight, at the bottom
    TransversalSuperior, // across the flight, at the top
    PatamarX, // across the flights, over the whole landing
    PatamarY, // along the flights, in the gap between them
};

// Whether the bars lie at the top face of the slab.
bool Superior(Barra barra);

// What carries a support value that is not a beam: the landing or the flights the row rests on, drawn themselves.
inline constexpr char NaEscada = '-';

struct Valor {
    const char* titulo;
    const char* unidade;
};

struct Posicao {
    const char* papel;
    Barra barra;
};

// A kind of element: its values and its bar positions in field order.
struct Elemento {
    Valor valores[6];
    Posicao posicoes[3];
};

struct Linha {
    const char* aba;
    const Elemento* elemento;
    int lance; // flight of the plan (1 to 4); 0 for the landing of the adjacent flights
    const char* patamares; // landings of the plan (1 to 4) the flight's strip runs into, e.g. "12"
    // What carries each support value of the row (those with a name box), in value order: a beam of the plan
    // by its letter, or NaEscada.
    const char* apoios;
};

struct Esquema {
    const char* quadro; // caption of the results frame
    Linha linhas[4];
};

// The beams of a scheme's plan: every beam its rows' support values name, each letter once, in row order.
QString Vigas(const Esquema& e);

// The scheme of a concept code by its last two characters; none for a code that names no scheme. The L stair on
// four beams has its own window laid out apart; the report reads its rows here too.
const Esquema* Procura(const QString& codigo);

// The number a bar position of row k takes at load: the positions counted on from row 1.
int NumeroDaPosicao(const QString& codigo, int k, int p);

} // namespace EsquemasResultados
