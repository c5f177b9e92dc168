#pragma once
#include <QString>

#include <array>
#include <initializer_list>

class FolhaResultados;

// The bar gauges and the bar choice: for each gauge, the bars and spacing that carry a position's
// steel area, offered in the position's three parallel lists of the results window.
namespace Bitolas {

struct Bitola {
    float Diametro; // cm
    float Milimetro; // mm designation
    const char* Polegada; // inch designation
    double Peso; // kg per cm of bar
};

// Gauge rows 1 to 12 at indexes 0 to 11, thinnest first: always tried in this order.
extern const std::array<Bitola, 12> TabelaBitolas;

// The diameter and inch designation of row i (1 to 12); any other row changes nothing.
void BitolaPolegada(int i, float& diametro, QString& designacao);
// Bars per metre of diameter fi (cm) for the area A, counted for at least the minimum area on the
// mean thickness hm (m). W is not used. 0 when A is not above zero.
int CalculaNumeroBarras(double A, float hm, double W, float fi);
// The spacing, cm, of n bars per metre, cut to whole cm and down to the spacing multiple; 0 (no
// spacing) when n is not above zero or there is no multiple.
float EspacamentoArredondado(int n);
// The spaces of spacing s over the spread length W (cm); padrao when s is not above zero. A whole
// quotient and the default are raised to 3.
int ArredondaAcima(float s, int padrao, double W);

// The three parallel lists of one bar position: counts, gauges, spacings.
struct ListasPosicao {
    QString NB;
    QString FI;
    QString ESP;
};
// The lists of position p of results row k.
ListasPosicao Listas(int k, int p);

// Offers c spaces of gauge fi at spacing s when s lies within the spacing limits; an area not
// above zero then disables the lists instead.
void AdicionaArranjoBarras(
    FolhaResultados& folha, int c, float fi, const QString& designacao, float s, const ListasPosicao& listas, double A);
// Shows the default arrangement: the last one at a usual spacing, else the first.
void SelecionaEspacamento(FolhaResultados& folha, const ListasPosicao& listas);

// The bar lists of position p of row k for the twelve gauges: the area read back from the
// position's area field, the mean thickness hm (m) and the spread length W (cm). The positions in
// compartilham receive the same arrangements, each admitted by its own area field. Leaves the last
// gauge in ModeloEscada.DiametroBarra and ModeloEscada.BitolaBarra.
void PreencheListasBarras(
    FolhaResultados& folha, int k, int p, float hm, double W, std::initializer_list<int> compartilham = {});

} // namespace Bitolas
