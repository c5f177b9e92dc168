#pragma once

// A rectangular plate panel under a uniform load, from a table of five coefficients indexed by
// the ratio of its two spans.

// The coefficients of a span ratio: k1, k2 and k3 divide the moments, k4 and k5 multiply the
// reactions. k5 is kept in single precision.
struct CoeficientesLaje {
    double k1;
    double k2;
    double k3;
    double k4;
    float k5;
};

// The coefficients for the span ratio rho: the end rows outside 0.25 to 1.5, else each one on the
// straight line between the two rows around rho.
CoeficientesLaje CoeficientesDaRazao(double rho);

// The panel of spans a and b (m) under q (kgf/m²): the moments M1, M2, M3 in kgfm/m, the reaction
// R1 = k4·q·b and R2 = k5·q·a in kgf/m. All five 0 when b is not above zero.
void CoeficientesLajeTabela(double a, double b, double q, double& M1, double& M2, double& M3, double& R1, double& R2);

// The value at x of the line through (x1, y1) and (x2, y2), not clamped. The mean of y1 and y2
// when the two x are equal.
double InterpolaLinear(double x1, double x2, double y1, double y2, double x);
