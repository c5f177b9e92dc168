#include "analysis/u_o/EmU5Vigas.h"

#include "analysis/core/EtapasElemento.h"
#include "analysis/u_o/ElementoLance.h"
#include "model/ModuleVAR.h"

int CalculaEmU5Vigas(EtapasElemento& e)
{
    for (int k = 1; k <= 3; ++k)
        if (!CalculaLancePatamar(e, FaixaDoLance(k, k, ModeloEscada.LP[1], EtapasElemento::LinhaLance(k))))
            break;
    return e.Resposta();
}
