#include "analysis/adjacent/PatamarAdjacente.h"

#include "analysis/core/CoeficientesLaje.h"
#include "analysis/core/EtapasElemento.h"
#include "model/ModuleVAR.h"

void BarrasPatamar(EtapasElemento& e, int k)
{
    const float LX = ModeloEscada.LX;
    e.ListasBarrasLaje(k, {{1, LX * 100}, {2, e.Separacao() * 100}});
    e.EscreveComprimento(k, 1, (2 * LX + e.Separacao()) * 100);
    e.EscreveComprimento(k, 2, LX * 100);
}

PlacaPatamar CalculaPlacaPatamar(EtapasElemento& e)
{
    const float LX = ModeloEscada.LX;
    PlacaPatamar p {};
    CoeficientesLajeTabela(LX, 2 * LX + e.Separacao(), e.Carga(), p.M1, p.M2, p.M3, p.R1, p.R2);
    p.G = float(p.M1 > p.M2 ? p.M1 : p.M2);
    return p;
}

bool DimensionaPlacaPatamar(EtapasElemento& e, int k, int jM2, float G)
{
    if (!e.VerificaEspessura(1, G, EtapasElemento::LinhaPatamar()))
        return false;
    e.AreaFlexaoLaje(k, 1, e.Valor(k, jM2));
    e.AreaFlexaoLaje(k, 2, e.Valor(k, jM2 + 1));
    BarrasPatamar(e, k);
    return true;
}
