#include "analysis/u_o/EmO4Vigas.h"

#include "analysis/core/ElementoPlaca.h"
#include "analysis/core/EtapasElemento.h"
#include "analysis/u_o/ElementoLance.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

int CalculaEmO4Vigas(EtapasElemento& e)
{
    const TModeloEscada& m = ModeloEscada;
    float X = 0;
    if (!CalculaPlaca(e, {1, 1}) || !CalculaLancePatamar(e, FaixaDoLance(2, 2, m.LP[1], EtapasElemento::LinhaLance(2)))
        || !CalculaPlaca(e, {3, 3, true}, &X)
        || !CalculaLancePatamar(e, FaixaDoLance(4, 4, m.LP[4], EtapasElemento::LinhaLance(4))))
        return e.Resposta();

    const double meia = NumberBox::ValorNumerico(X, QStringLiteral("0.00"));
    e.EscreveValor(2, 1, e.Valor(2, 1) + meia);
    e.EscreveValor(4, 1, e.Valor(4, 1) + meia);
    return e.Resposta();
}
