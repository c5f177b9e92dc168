#include "analysis/u_o/EmU3Vigas.h"

#include "analysis/core/ElementoPlaca.h"
#include "analysis/core/EtapasElemento.h"
#include "analysis/u_o/ElementoLance.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

int CalculaEmU3Vigas(EtapasElemento& e)
{
    const float LP1 = ModeloEscada.LP[1];
    float X = 0;
    if (!CalculaLancePatamar(e, FaixaDoLance(1, 1, LP1, EtapasElemento::LinhaLance(1)))
        || !CalculaPlaca(e, {2, 2, true}, &X)
        || !CalculaLancePatamar(e, FaixaDoLance(3, 3, LP1, EtapasElemento::LinhaLance(3))))
        return e.Resposta();

    const double meia = NumberBox::ValorNumerico(X, QStringLiteral("0.00"));
    e.EscreveValor(1, 2, e.Valor(1, 2) + meia);
    e.EscreveValor(3, 1, e.Valor(3, 1) + meia);
    return e.Resposta();
}
