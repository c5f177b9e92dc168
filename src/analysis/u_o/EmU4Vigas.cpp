#include "analysis/u_o/EmU4Vigas.h"

#include "analysis/core/ElementoPlaca.h"
#include "analysis/core/EtapasElemento.h"
#include "analysis/u_o/ElementoLance.h"
#include "model/ModuleVAR.h"

int CalculaEmU4Vigas(EtapasElemento& e)
{
    if (!CalculaPlaca(e, {1, 1}))
        return e.Resposta();

    LancePatamar faixa = FaixaDoLance(2, 2, ModeloEscada.LP[1], EtapasElemento::LinhaLance(2));
    faixa.acrescimoInferior = e.Valor(1, 1);
    if (!CalculaLancePatamar(e, faixa))
        return e.Resposta();

    const Placa placa {3, 3};
    const ValoresPlaca v = EscreveValoresPlaca(e, placa);
    // The upper beam of flight 2 carries half the edge of plate 3, before the plate's check.
    e.EscreveValor(2, 2, e.Valor(2, 2) + e.Valor(3, 1));
    DimensionaPlaca(e, placa, v);
    return e.Resposta();
}
