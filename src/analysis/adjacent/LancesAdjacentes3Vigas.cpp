#include "analysis/adjacent/LancesAdjacentes3Vigas.h"

#include "analysis/adjacent/PatamarAdjacente.h"
#include "analysis/core/EtapasElemento.h"
#include "analysis/u_o/ElementoLance.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <QStringLiteral>

int CalculaLancesAdjacentes3Vigas(EtapasElemento& e)
{
    const float LP1 = ModeloEscada.LP[1];
    if (!CalculaLancePatamar(e, FaixaDoLance(1, 1, LP1, EtapasElemento::LinhaLance(1)))
        || !CalculaLancePatamar(e, FaixaDoLance(3, 2, LP1, EtapasElemento::LinhaLance(2))))
        return e.Resposta();

    const PlacaPatamar p = CalculaPlacaPatamar(e);
    const float meia = float(NumberBox::ValorNumerico(p.R1 / 2, QStringLiteral("0.00")));
    e.EscreveValor(2, 1, p.R2);
    e.EscreveValor(2, 3, p.M1);
    e.EscreveValor(2, 2, p.M2);
    if (!DimensionaPlacaPatamar(e, 2, 2, p.G))
        return e.Resposta();

    const double h = NumberBox::ValorNumerico(meia, QStringLiteral("0.00"));
    e.EscreveValor(3, 1, e.Valor(3, 1) + h);
    e.EscreveValor(1, 2, e.Valor(1, 2) + h);
    return e.Resposta();
}
