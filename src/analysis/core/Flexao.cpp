#include "analysis/core/Flexao.h"

#include "controls/NumberBox.h"
#include "model/ModuleVAR.h"

#include <cmath>

namespace Flexao {

float CalculaAs(double M, float d, float fck, float fyk)
{
    const TParametrosCalculo& p = ParametrosCalculo;
    const double fcd = double(fck) / p.GamaC;
    const double fyd = double(fyk) / p.GamaS;
    const double Md = double(p.GamaF) * M;
    const float r = float(1 - Md / (0.425 * fcd * d * d));
    // Also a zero depth (r is -inf or NaN): nothing to design.
    if (!(r > 0))
        return 0;
    const double xi = (1 - std::sqrt(1 - Md / (0.425 * fcd * d * d))) / 0.8;
    const float As = float(0.68 * xi * 100 * d * fcd / fyd);
    const double AsMin = CalculaAsMin(p.AsMinHm, d);
    return AsMin > As ? float(AsMin) : As;
}

double CalculaAsMin(bool asMinHm, double t)
{
    const double rho = ParametrosCalculo.TaxaAsMin;
    if (asMinHm)
        return rho / 100 * 100 * t;
    // The model's slab thickness is the geometry field's whole cm, read when the run began.
    const double hDigitada = NumberBox::ValorNumerico(ModeloEscada.H * 100, "0");
    return rho / 100 * 100 * hDigitada;
}

float CalculaAsDistribuicao(double A)
{
    const double A5 = A / 5;
    return float(0.9 > A5 ? 0.9 : A5);
}

double CalculaAlturaMinima(
    float fyk, float gamaS, float fck, float gamaC, double M, float gamaF, float /*hm*/, float c, float fatorSecao)
{
    const double fcd = double(fck) / gamaC;
    const double fyd = double(fyk) / gamaS;
    const double eyd = fyd / 2100;
    const float betaX = float(2.8 / (eyd + 2 + 3.5));
    const float mu = float(0.85 * (betaX - double(betaX) * betaX / 2));
    // A hogging moment needs the same depth as a sagging one; its root would fail.
    const double Md = double(gamaF) * std::fabs(M);
    const double d = std::sqrt(1 / (fcd * mu)) * std::sqrt(Md);
    double h = d + c;
    const float z = float(1 - betaX / 2.0);
    float As = float(Md / ((h / 100) * fyd * z));
    // The steel ratio shrinks as h grows, so the loop ends for any factor above zero, near
    // sqrt(Md / (fyd z fator)). An enormous moment starts it a million steps before that, and it
    // stops where a step no longer changes h (As is then inf): every moment returns.
    if (fatorSecao > 0) {
        const double passos = std::floor(std::sqrt(Md / (fyd * z * fatorSecao)) - h) - 1e6;
        if (passos > 0) {
            h += passos;
            As = float(Md / ((h / 100) * fyd * z));
        }
    }
    while (fatorSecao > 0 && As > h * 100 * fatorSecao && h + 1 > h) {
        h += 1;
        As = float(Md / ((h / 100) * fyd * z));
    }
    return h;
}

} // namespace Flexao
