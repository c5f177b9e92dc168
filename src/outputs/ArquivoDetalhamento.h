#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The CAD exchange file "ts_det.ent": the concept code, the geometry of every flight, five settings and
// the chosen bars of every bar position, one value a line, for the drawing program on the CAD side.
namespace ArquivoDetalhamento {

constexpr int NumeroLinhas = 99;

// The text of a field of the step windows or of the results window, by name ("tsGEOLX",
// "tsRESARMN11"); none when the window has no such field.
using LeitorCampo = std::function<std::optional<QString>(const QString& campo)>;

struct Linhas {
    QStringList linhas; // empty when a field is missing
    QStringList campos; // the field each line comes from; empty for a constant
    QString campoAusente; // the first field that was not found
};

// The 99 lines of the concept code. opcaoDegraus: the landing-steps option chosen, 0 ("Nenhum"), 1 or 2.
Linhas Monta(const QString& codigo, int opcaoDegraus, const LeitorCampo& campo);

} // namespace ArquivoDetalhamento
