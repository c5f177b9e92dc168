#include "analysis/adjacent/LancesAdjacentes5Vigas.h"

#include "analysis/adjacent/PatamarAdjacente.h"
#include "analysis/core/EtapasElemento.h"
#include "analysis/u_o/ElementoLance.h"
#include "model/ModuleVAR.h"

namespace {

// The landing simply supported over both flights and the separation, on the slab thickness H; the
// thickness check is made on the first flight. False when a new thickness was accepted.
bool CalculaPatamar(EtapasElemento& e, int k)
{
    const float LX = ModeloEscada.LX;
    auto vao = [&] { return 2 * LX + e.Separacao(); };

    e.EscreveValor(k, 3, e.Carga() * (vao() * vao()) / 8);
    e.EscreveValor(k, 1, e.Carga() * vao() / 2);
    e.EscreveValor(k, 2, e.Carga() * vao() / 2);
    if (!e.VerificaEspessura(1, e.Valor(k, 3), EtapasElemento::LinhaPatamar()))
        return false;

    e.AreaFlexaoLaje(k, 1, e.Valor(k, 3));
    e.AreaDistribuicao(k, 2, 1);
    BarrasPatamar(e, k);
    return true;
}

} // namespace

int CalculaLancesAdjacentes5Vigas(EtapasElemento& e)
{
    const float LP1 = ModeloEscada.LP[1];
    if (CalculaLancePatamar(e, FaixaDoLance(1, 1, LP1, EtapasElemento::LinhaLance(1)))
        && CalculaLancePatamar(e, FaixaDoLance(3, 2, LP1, EtapasElemento::LinhaLance(2))))
        CalculaPatamar(e, 2);
    return e.Resposta();
}
