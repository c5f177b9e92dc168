#include "analysis/core/EsquemasBalanco.h"

#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EtapasElemento.h"
#include "model/ModuleVAR.h"

#include <initializer_list>

namespace {

// Both shapes compute the same row; they only write the three values in another order. Value 2
// follows value 3 and takes it as shown.
int Balanco(EtapasElemento& e, std::initializer_list<int> ordemValores)
{
    const TModeloEscada& m = ModeloEscada;
    const double LX = m.LX;
    const Termos t = TermosDoLance(1);
    for (int j : ordemValores) {
        if (j == 1)
            e.EscreveValor(1, 1, e.Carga() * LX);
        else if (j == 3)
            e.EscreveValor(1, 3, LX * LX * e.Carga() / 2);
        else
            e.EscreveValor(1, 2, e.Valor(1, 3) * t.L / 2);
    }
    if (!e.VerificaEspessura(1, e.Valor(1, 3), EtapasElemento::LinhaLaje()))
        return e.Resposta();

    e.AreaFlexao(1, 1, 1, e.Valor(1, 3));
    e.AreaDistribuicao(1, 2, 1);
    e.AreaDistribuicao(1, 3, 1);

    // Main bars spread along the flight, the other two across the width.
    e.ListasBarras(1, 1, {{1, t.L * 100}, {2, m.LX * 100}, {3, m.LX * 100}});

    e.EscreveComprimento(1, 1, m.LX * 100);
    e.EscreveComprimento(1, 2, ComprimentoInferior(t, m.LP[1]));
    e.EscreveComprimento(1, 3, ComprimentoSuperior(t, m.LP[1]));
    return e.Resposta();
}

} // namespace

int CalculaSemPatamarBalanco(EtapasElemento& e)
{
    return Balanco(e, {1, 3, 2});
}

int CalculaComPatamarBalanco(EtapasElemento& e)
{
    return Balanco(e, {3, 2, 1});
}
