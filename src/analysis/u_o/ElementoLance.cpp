#include "analysis/u_o/ElementoLance.h"

LancePatamar FaixaDoLance(int k, int f, float LPr, const QString& linha)
{
    return {k, LPr, 2, "0.00", linha, 0, f, true};
}
