#include "analysis/core/EmL3Vigas.h"

#include "analysis/core/CoeficientesLaje.h"
#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EtapasElemento.h"
#include "model/ModuleVAR.h"

#include <algorithm>

namespace {

// Row 1. False when a new thickness was accepted.
bool CalculaPlaca(EtapasElemento& e)
{
    const TModeloEscada& m = ModeloEscada;
    double M1, M2, M3, R1, R2;
    CoeficientesLajeTabela(m.LX, m.LH[1], e.Carga(), M1, M2, M3, R1, R2);
    e.EscreveValor(1, 1, R1 / 2);
    e.EscreveValor(1, 2, R2);
    e.EscreveValor(1, 3, M1);
    e.EscreveValor(1, 4, M2);
    // The plate checks its moment as computed, in single precision, not as shown.
    if (!e.VerificaEspessura(1, float(std::max(M1, M2)), EtapasElemento::LinhaLance(1)))
        return false;

    e.AreaFlexao(1, 1, 1, e.Valor(1, 3));
    e.AreaFlexao(1, 2, 1, e.Valor(1, 4));
    e.AreaCopiada(1, 3, 2);

    // Position 1 spreads along the flight, positions 2 and 3 across the width.
    const Termos t = TermosDoLance(1);
    e.ListasBarras(1, 1, {{1, t.L * 100}, {2, m.LX * 100}, {3, m.LX * 100}});

    e.EscreveComprimento(1, 2, ComprimentoInferior(t, m.LP[1]));
    e.EscreveComprimento(1, 3, ComprimentoSuperior(t, m.LP[1]));
    e.EscreveComprimento(1, 1, m.LX * 100);
    return true;
}

} // namespace

int CalculaEmL3Vigas(EtapasElemento& e)
{
    if (!CalculaPlaca(e))
        return e.Resposta();
    // The strip of flight 2 on the landing of flight 1; its lower beam carries the plate's edge.
    LancePatamar faixa {2, ModeloEscada.LP[1], 2, "0.00", EtapasElemento::LinhaLance(2)};
    faixa.acrescimoInferior = e.Valor(1, 1);
    CalculaLancePatamar(e, faixa);
    return e.Resposta();
}
