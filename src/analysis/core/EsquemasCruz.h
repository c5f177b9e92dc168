#pragma once

class EtapasElemento;

// A rectangular plate simply supported on its four edges, spans l1 and l2 (m), under q (kgf/m²):
// the load split between the two directions by k1·l1⁴ and k2·l2⁴, the span moments M1 and M2
// (divisors m1, m2) reduced for the twisting stiffness of the plate, the support moments X1 and
// X2 (factors b1, b2) and the line loads R2 on the edges at the ends of l2 and R1 on those at the
// ends of l1. All 0 when the plate has no span.
void CalculaLajeCruz(double k1, double k2, double l1, double l2, double m1, double m2, double b1, double b2, double q,
    double& M1, double& M2, double& X1, double& X2, double& R2, double& R1);

// Single flight as a plate on four edges, its width LX across and its inclined length along:
// row 1. The landing, if any, only lengthens the bars.
int CalculaSemPatamarCruz(EtapasElemento& etapas);
int CalculaComPatamarCruz(EtapasElemento& etapas);
