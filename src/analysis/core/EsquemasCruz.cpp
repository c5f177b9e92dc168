#include "analysis/core/EsquemasCruz.h"

#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EtapasElemento.h"
#include "model/ModuleVAR.h"

void CalculaLajeCruz(double k1, double k2, double l1, double l2, double m1, double m2, double b1, double b2, double q,
    double& M1, double& M2, double& X1, double& X2, double& R2, double& R1)
{
    const double l14 = l1 * l1 * l1 * l1, l24 = l2 * l2 * l2 * l2;
    const double S = k1 * l14 + k2 * l24;
    if (!(S > 0)) {
        M1 = M2 = X1 = X2 = R2 = R1 = 0;
        return;
    }
    const double q1 = q * k2 * l24 / S;
    const double q2 = q * k1 * l14 / S;
    R2 = q2 * l2 / 2;
    R1 = q1 * l1 / 2;
    // The span moments of the strips, reduced for the twisting stiffness (Marcus).
    M1 = (q1 * (l1 * l1) / m1) * (1 - (20 / (3 * m1)) * k2 * (l1 * l1) * (l2 * l2) / S);
    M2 = (q2 * (l2 * l2) / m2) * (1 - (20 / (3 * m2)) * k1 * (l1 * l1) * (l2 * l2) / S);
    X1 = b1 * q1 * (l1 * l1);
    X2 = b2 * q2 * (l2 * l2);
}

int CalculaSemPatamarCruz(EtapasElemento& e)
{
    const TModeloEscada& m = ModeloEscada;
    const double q = e.Carga();
    const Termos t = TermosDoLance(1);

    double M1, M2, X1, X2, R2, R1;
    CalculaLajeCruz(5, 5, m.LX, t.L, 8, 8, 0, 0, q, M1, M2, X1, X2, R2, R1);
    e.EscreveValor(1, 1, R2);
    e.EscreveValor(1, 2, R2);
    e.EscreveValor(1, 3, R1);
    e.EscreveValor(1, 4, R1);
    e.EscreveValor(1, 5, M1);
    e.EscreveValor(1, 6, M2);

    // The larger plate moment as computed, not as the sheet shows it.
    const float M = M2 > M1 ? float(M2) : float(M1);
    if (!e.VerificaEspessura(1, M, EtapasElemento::LinhaLaje()))
        return e.Resposta();

    e.AreaFlexao(1, 1, 1, e.Valor(1, 5));
    e.AreaFlexao(1, 2, 1, e.Valor(1, 6));
    e.AreaCopiada(1, 3, 1);

    // Across bars spread along the flight; the end bars take the along bars' arrangements,
    // admitted by area 1 shown in their area field.
    e.ListasBarras(1, 1, {{1, t.L * 100}, {2, m.LX * 100, 3}});

    e.EscreveComprimento(1, 1, m.LX * 100);
    e.EscreveComprimento(1, 2, ComprimentoInferior(t, m.LP[1]));
    e.EscreveComprimento(1, 3, ComprimentoSuperior(t, m.LP[1]));
    return e.Resposta();
}

int CalculaComPatamarCruz(EtapasElemento& e)
{
    // The landing is no element of the plate.
    return CalculaSemPatamarCruz(e);
}
