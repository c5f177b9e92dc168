#include "analysis/core/EsquemasLongitudinais.h"

#include "analysis/core/EtapasElemento.h"
#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

Termos TermosDoLance(int k)
{
    const TModeloEscada& m = ModeloEscada;
    return {Hipotenusa(m.LH[k], m.LV[k]), ProjecaoSeno(m.H, m.ALFA[k]), m.H - 2 * ParametrosCalculo.Cobertura / 100};
}

double ComprimentoInferior(const Termos& t, float LP)
{
    return 100 * (t.L + 2 * t.hs + LP / 2 * 3 + t.cv);
}

double ComprimentoSuperior(const Termos& t, float LP)
{
    return 100 * (LP + t.L / 3 - t.hs + t.cv);
}

void CalculaReacoesLancePatamar(double q1, double L1, double q2, double L2, double& R1, double& R2)
{
    const double W = q1 * L1 + q2 * L2;
    if (!(L1 + L2 > 0)) {
        R1 = R2 = 0;
        return;
    }
    R1 = W * L2 / (L1 + L2);
    R2 = W * L1 / (L1 + L2);
}

bool VaoSimples(EtapasElemento& e, double S, std::initializer_list<int> ordemValores)
{
    for (int j : ordemValores)
        e.EscreveValor(1, j, j == 3 ? e.Carga() * (S * S) / 8 : e.Carga() * S / 2);
    if (!e.VerificaEspessura(1, e.Valor(1, 3), EtapasElemento::LinhaLaje()))
        return false;
    e.AreaFlexao(1, 1, 1, e.Valor(1, 3));
    e.AreaDistribuicao(1, 2, 1);
    e.AreaCopiada(1, 3, 1);
    return true;
}

int CalculaSemPatamarLongitudinal(EtapasElemento& e)
{
    const TModeloEscada& m = ModeloEscada;
    if (!VaoSimples(e, m.LH[1], {1, 2, 3}))
        return e.Resposta();

    const Termos t = TermosDoLance(1);
    // The top bars take the bottom bars' arrangements.
    e.ListasBarras(1, 1, {{1, m.LX * 100, 3}, {2, t.L * 100}});

    e.EscreveComprimento(1, 1, ComprimentoInferior(t, m.LP[1]));
    e.EscreveComprimento(1, 2, m.LX * 100);
    e.EscreveComprimento(1, 3, ComprimentoSuperior(t, m.LP[1]));
    return e.Resposta();
}

bool CalculaLancePatamar(EtapasElemento& e, const LancePatamar& faixa)
{
    const TModeloEscada& m = ModeloEscada;
    const int k = faixa.k, f = faixa.f ? faixa.f : faixa.k;
    const Termos t = TermosDoLance(f);
    const double LH = m.LH[f];

    double R1, R2;
    CalculaReacoesLancePatamar(e.Carga(), t.L, e.Carga(), faixa.LP, R1, R2);
    e.EscreveValor(k, 1, R1 + faixa.acrescimoInferior);
    if (faixa.superiorSimples)
        e.EscreveValor(k, 2, float(R2));
    else
        e.EscreveValor(k, 2, R2);
    e.EscreveValor(k, 3, e.Carga() * (LH * LH) / 14.22);
    e.EscreveValor(k, 4, e.Carga() * (LH * LH) / 8);
    if (!e.VerificaEspessura(f, e.Valor(k, 4), faixa.linha))
        return false;
    DimensionaLancePatamar(e, faixa);
    return true;
}

void DimensionaLancePatamar(EtapasElemento& e, const LancePatamar& faixa)
{
    const TModeloEscada& m = ModeloEscada;
    const int k = faixa.k, f = faixa.f ? faixa.f : faixa.k;
    const Termos t = TermosDoLance(f);
    e.AreaFlexao(
        k, 1, f, NumberBox::ValorNumerico(e.Valor(k, faixa.valorPositivo), QLatin1String(faixa.formatoPositivo)));
    e.AreaFlexao(k, 2, f, e.Valor(k, faixa.valorNegativo));
    e.AreaDistribuicao(k, 3, faixa.principalDistribuicao);

    e.ListasBarras(k, f, {{1, m.LX * 100}, {2, m.LX * 100}, {3, t.L * 100}});

    e.EscreveComprimento(k, 1, ComprimentoInferior(t, m.LP[f]));
    e.EscreveComprimento(k, 2, ComprimentoSuperior(t, m.LP[f]));
    e.EscreveComprimento(k, 3, m.LX * 100);
}

int CalculaComPatamarLongitudinal(EtapasElemento& e)
{
    CalculaLancePatamar(e, {1, ModeloEscada.LP[1], 1, "0.00", EtapasElemento::LinhaLaje()});
    return e.Resposta();
}
