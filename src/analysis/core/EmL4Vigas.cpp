#include "analysis/core/EmL4Vigas.h"

#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EtapasElemento.h"
#include "model/ModuleVAR.h"

int CalculaEmL4Vigas(EtapasElemento& e)
{
    for (int k = 1; k <= 2; ++k) {
        // Both strips load the landing of flight 1; the distribution steel follows the negative
        // steel. Flight 2 designs its positive steel for the moment in whole kgfm.
        const LancePatamar faixa {k, ModeloEscada.LP[1], 2, k == 1 ? "0.00" : "0", EtapasElemento::LinhaLance(k)};
        if (!CalculaLancePatamar(e, faixa))
            break;
    }
    return e.Resposta();
}
