#pragma once
#include <QMap>
#include <QString>

#include <optional>

class FolhaResultados;

// Material quantities of the L stair with four support beams: steel, concrete and formwork per
// flight and in total, written into the quantity captions of its results window.
namespace Consumo {

// Formwork (m²) and concrete (m³) of flights 1 to 4; index 0 is unused.
struct TConsumoLances {
    float Formas[5] = {};
    float Concreto[5] = {};
};

// Written only by CalculaConsumoLances.
extern TConsumoLances ConsumoLances;

// Quantities of flights 1 to 4 from ModeloEscada, each with a square landing of side LX, then
// flight q (1 to 4) again without it; any other q leaves every flight with its landing.
void CalculaConsumoLances(int q);

// Steel weight in kg of n bars of gauge g (mm or inch designation) and length c cm; no value when
// g names no gauge.
std::optional<double> PesoBitola(double n, const QString& g, double c);

// Whether the concept code has quantities: its last two characters are "20".
bool TemConsumo(const QString& codigo);

// The nine quantity captions of the sheet, from ModeloEscada and the bar positions of rows 1
// and 2 as the sheet shows them; nothing for a code without quantities.
void CalcConsumo(FolhaResultados& folha, const QString& codigo);

// The totals of a report row's quantities under the keys FETOT, CONTOT and FORTOT: each sums the
// row's figures of its material (FE1, FE2, ..., FEPat) read at two decimals, as the captions add.
QMap<QString, QString> Totais(const QMap<QString, QString>& linha);

} // namespace Consumo
