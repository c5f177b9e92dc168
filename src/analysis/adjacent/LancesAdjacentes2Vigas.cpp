#include "analysis/adjacent/LancesAdjacentes2Vigas.h"

#include "analysis/adjacent/PatamarAdjacente.h"
#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EtapasElemento.h"
#include "model/ModuleVAR.h"

namespace {

// Flight f in row k: one support value, the 1/8 moment as value 2 and the positive moment as value 3,
// which governs the check. Flight 1 takes the side cantilever q LX²/2 when that is larger.
bool CalculaLance(EtapasElemento& e, int k, int f)
{
    const TModeloEscada& m = ModeloEscada;
    const Termos t = TermosDoLance(f);
    const double LH = m.LH[f], LX = m.LX;

    double R1, R2;
    CalculaReacoesLancePatamar(e.Carga(), t.L, e.Carga(), m.LP[1], R1, R2);
    // The second reaction is received into a Single.
    e.EscreveValor(k, 1, R1 + float(R2) + e.Carga() * LX / 2);
    if (f == 1) {
        const double Mc = e.Carga() * (LX * LX) / 2;
        const double Mp = e.Carga() * (LH * LH) / 14.22;
        e.EscreveValor(k, 3, float(Mc > Mp ? Mc : Mp));
    } else {
        e.EscreveValor(k, 3, e.Carga() * (LH * LH) / 14.22);
    }
    e.EscreveValor(k, 2, e.Carga() * (LH * LH) / 8);
    const QString linha = EtapasElemento::LinhaLance(f);
    if (!e.VerificaEspessura(f, e.Valor(k, 3), linha))
        return false;
    // The strip's design, position 1 for the 1/8 moment and position 2 for the positive one.
    LancePatamar faixa {k, m.LP[1], 2, "0.00", linha, 0, f};
    faixa.valorPositivo = 2;
    faixa.valorNegativo = 3;
    DimensionaLancePatamar(e, faixa);
    return true;
}

} // namespace

int CalculaLancesAdjacentes2Vigas(EtapasElemento& e)
{
    if (!CalculaLance(e, 1, 1) || !CalculaLance(e, 3, 2))
        return e.Resposta();

    const double LX = ModeloEscada.LX;
    const PlacaPatamar p = CalculaPlacaPatamar(e);
    e.EscreveValor(2, 1, e.Carga() * LX / 2);
    e.EscreveValor(2, 2, e.Carga() * LX / 2);
    e.EscreveValor(2, 4, p.M1);
    e.EscreveValor(2, 3, p.M2);
    DimensionaPlacaPatamar(e, 2, 3, p.G);
    return e.Resposta();
}
