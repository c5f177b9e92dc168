#include "loads/PesoProprio.h"

#include "model/ModuleVAR.h"

void CalculaPesoProprio()
{
    const TModeloEscada& m = ModeloEscada;
    const long double gama = ParametrosCalculo.PesoEspecifico;
    const long double t = m.EspessuraPatamar;
    const bool escada = m.TIP1.toInt() == 0;
    int lances = 2, patamares = 1; // adjacent flights, and any other shape
    switch (m.TIP2.toInt()) {
    case 0:
        lances = 1, patamares = 0;
        break;
    case 1:
        lances = 1, patamares = 1;
        break;
    case 2:
        lances = 2, patamares = 1;
        break;
    case 3:
        lances = 3, patamares = 2;
        break;
    case 4:
        lances = 4, patamares = 3;
        break;
    default:
        break;
    }
    long double peso = 0, area = 0;
    for (int n = 1; n <= lances; ++n) {
        const long double a = (long double)m.LH[n] * m.LP[n];
        peso += (escada ? (long double)m.HM[n] : t) * a;
        area += a;
    }
    for (int n = 1; n <= patamares; ++n) {
        const long double a = (long double)m.LP[n] * m.LP[n];
        peso += t * a;
        area += a;
    }
    ModeloEscada.PesoProprio = float(gama * peso / area);
}
