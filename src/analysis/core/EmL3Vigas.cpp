#include "analysis/core/EmL3Vigas.h"

#include "analysis/core/ElementoPlaca.h"
#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EtapasElemento.h"
#include "model/ModuleVAR.h"

int CalculaEmL3Vigas(EtapasElemento& e)
{
    if (!CalculaPlaca(e, {1, 1}))
        return e.Resposta();
    // The strip of flight 2 on the landing of flight 1; its lower beam carries the plate's edge.
    LancePatamar faixa {2, ModeloEscada.LP[1], 2, "0.00", EtapasElemento::LinhaLance(2)};
    faixa.acrescimoInferior = e.Valor(1, 1);
    CalculaLancePatamar(e, faixa);
    return e.Resposta();
}
