#include "model/LimitesDasBarras.h"

#include "controls/NumberBox.h"
#include "settings/TS_Cfg.h"

namespace LimitesDasBarras {

Leitura Barras(const QString& texto)
{
    const double n = NumberBox::ValorNumerico(texto, QStringLiteral("0"));
    return {n, n >= 1 && n <= 99, n < 1};
}

Leitura Espacamento(const QString& texto)
{
    const double lido = NumberBox::ValorNumerico(texto, QStringLiteral("0.0"));
    const float v = float(lido);
    return {lido, v >= EspacamentoMinimo() && v <= EspacamentoMaximo(), v < EspacamentoMinimo()};
}

float EspacamentoMinimo()
{
    return float(TS_Cfg::Vigente("tsCFGESPMINAS"));
}

float EspacamentoMaximo()
{
    return float(TS_Cfg::Vigente("tsCFGESPMAXAS"));
}

bool Aceitas(const ArquivoProjeto::Armadura& barras)
{
    return Barras(barras.barras).aceita && Espacamento(barras.espacamento).aceita;
}

} // namespace LimitesDasBarras
