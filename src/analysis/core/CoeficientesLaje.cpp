#include "analysis/core/CoeficientesLaje.h"

#include <array>
#include <cstddef>

namespace {

struct Linha {
    double rho;
    double k1, k2, k3, k4, k5;
};

// From the largest ratio down. k5 at 1.4 is 0.30, between 0.32 and 0.28 of its neighbours.
constexpr std::array<Linha, 14> Tabela {{
    {1.5, 15.3, 62.4, 12.6, 0.45, 0.28},
    {1.4, 14.9, 58.4, 11.9, 0.45, 0.30},
    {1.3, 14.5, 54.2, 11.3, 0.44, 0.32},
    {1.2, 14.1, 50.0, 10.7, 0.43, 0.34},
    {1.1, 13.8, 45.9, 10.2, 0.42, 0.36},
    {1.0, 13.7, 41.7, 9.8, 0.41, 0.40},
    {0.9, 13.6, 37.1, 9.4, 0.39, 0.44},
    {0.8, 13.8, 33.2, 9.1, 0.37, 0.49},
    {0.7, 14.2, 29.9, 9.1, 0.34, 0.54},
    {0.6, 15.2, 27.4, 9.2, 0.31, 0.59},
    {0.5, 17.0, 25.9, 9.8, 0.28, 0.64},
    {0.4, 20.2, 26.3, 11.0, 0.22, 0.72},
    {0.3, 26.3, 29.7, 13.7, 0.16, 0.80},
    {0.25, 31.5, 33.7, 16.2, 0.13, 0.84},
}};

CoeficientesLaje DaLinha(const Linha& l)
{
    return {l.k1, l.k2, l.k3, l.k4, float(l.k5)};
}

CoeficientesLaje Interpola(const Linha& hi, const Linha& lo, double rho)
{
    return {InterpolaLinear(hi.rho, lo.rho, hi.k1, lo.k1, rho), InterpolaLinear(hi.rho, lo.rho, hi.k2, lo.k2, rho),
        InterpolaLinear(hi.rho, lo.rho, hi.k3, lo.k3, rho), InterpolaLinear(hi.rho, lo.rho, hi.k4, lo.k4, rho),
        float(InterpolaLinear(hi.rho, lo.rho, hi.k5, lo.k5, rho))};
}

} // namespace

double InterpolaLinear(double x1, double x2, double y1, double y2, double x)
{
    if (x1 == x2)
        return (y1 + y2) / 2;
    return y2 + (y1 - y2) * (x - x2) / (x1 - x2);
}

CoeficientesLaje CoeficientesDaRazao(double rho)
{
    if (rho > Tabela[0].rho)
        return DaLinha(Tabela[0]);
    // The top bracket holds both its ends; every other one only its lower end.
    if (rho >= Tabela[1].rho && rho <= Tabela[0].rho)
        return Interpola(Tabela[0], Tabela[1], rho);
    for (std::size_t i = 1; i + 1 < Tabela.size(); ++i)
        if (rho >= Tabela[i + 1].rho && rho < Tabela[i].rho)
            return Interpola(Tabela[i], Tabela[i + 1], rho);
    return DaLinha(Tabela.back());
}

void CoeficientesLajeTabela(double a, double b, double q, double& M1, double& M2, double& M3, double& R1, double& R2)
{
    if (!(b > 0)) {
        M1 = M2 = M3 = R1 = R2 = 0;
        return;
    }
    const CoeficientesLaje k = CoeficientesDaRazao(a / b);
    const double P = q * b * a;
    M1 = P / k.k1;
    M2 = P / k.k2;
    M3 = P / k.k3;
    R1 = k.k4 * q * b;
    R2 = k.k5 * q * a;
}
