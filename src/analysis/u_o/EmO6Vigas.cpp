#include "analysis/u_o/EmO6Vigas.h"

#include "analysis/core/EtapasElemento.h"
#include "analysis/u_o/ElementoLance.h"
#include "model/ModuleVAR.h"

int CalculaEmO6Vigas(EtapasElemento& e)
{
    for (int k = 1; k <= 4; ++k) {
        const float LPr = ModeloEscada.LP[k == 4 ? 4 : 1];
        if (!CalculaLancePatamar(e, FaixaDoLance(k, k, LPr, EtapasElemento::LinhaLance(k))))
            break;
    }
    return e.Resposta();
}
