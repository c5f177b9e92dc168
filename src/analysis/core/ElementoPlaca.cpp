#include "analysis/core/ElementoPlaca.h"

#include "analysis/core/CoeficientesLaje.h"
#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EtapasElemento.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <QStringLiteral>

ValoresPlaca EscreveValoresPlaca(EtapasElemento& e, const Placa& placa)
{
    const TModeloEscada& m = ModeloEscada;
    double M1, M2, M3, R1, R2;
    CoeficientesLajeTabela(m.LX, m.LH[placa.f], e.Carga(), M1, M2, M3, R1, R2);
    const float meia = float(NumberBox::ValorNumerico(R1 / 2, QStringLiteral("0.00")));
    const int k = placa.k;
    int j = 1;
    if (!placa.tresValores)
        e.EscreveValor(k, j++, R1 / 2);
    e.EscreveValor(k, j++, R2);
    e.EscreveValor(k, j++, M1);
    e.EscreveValor(k, j, M2);
    // The check takes the moment as computed, in single precision, not as shown.
    return {float(M1 > M2 ? M1 : M2), meia};
}

bool DimensionaPlaca(EtapasElemento& e, const Placa& placa, const ValoresPlaca& valores)
{
    const TModeloEscada& m = ModeloEscada;
    const int k = placa.k, f = placa.f;
    if (!e.VerificaEspessura(f, valores.G, EtapasElemento::LinhaLance(f)))
        return false;

    const int jM1 = placa.tresValores ? 2 : 3;
    e.AreaFlexao(k, 1, f, e.Valor(k, jM1));
    e.AreaFlexao(k, 2, f, e.Valor(k, jM1 + 1));
    e.AreaCopiada(k, 3, 2);

    // Position 1 spreads along the flight, positions 2 and 3 across the width.
    const Termos t = TermosDoLance(f);
    e.ListasBarras(k, f, {{1, t.L * 100}, {2, m.LX * 100}, {3, m.LX * 100}});

    e.EscreveComprimento(k, 2, ComprimentoInferior(t, m.LP[f]));
    e.EscreveComprimento(k, 3, ComprimentoSuperior(t, m.LP[f]));
    e.EscreveComprimento(k, 1, m.LX * 100);
    return true;
}

bool CalculaPlaca(EtapasElemento& e, const Placa& placa, float* meiaCarga)
{
    const ValoresPlaca v = EscreveValoresPlaca(e, placa);
    if (meiaCarga)
        *meiaCarga = v.meiaCarga;
    return DimensionaPlaca(e, placa, v);
}
