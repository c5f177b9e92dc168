#include "analysis/core/EsquemasTransversais.h"

#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EtapasElemento.h"
#include "model/ModuleVAR.h"

#include <initializer_list>

namespace {

// Both shapes compute the same row; they only write the three values in another order.
int Transversal(EtapasElemento& e, std::initializer_list<int> ordemValores)
{
    const TModeloEscada& m = ModeloEscada;
    if (!VaoSimples(e, m.LX, ordemValores))
        return e.Resposta();

    const Termos t = TermosDoLance(1);
    // Main bars spread along the flight; position 3 takes the distribution bars' arrangements,
    // admitted by its own (main) area.
    e.ListasBarras(1, 1, {{1, t.L * 100}, {2, m.LX * 100, 3}});

    e.EscreveComprimento(1, 1, m.LX * 100);
    e.EscreveComprimento(1, 2, ComprimentoInferior(t, m.LP[1]));
    e.EscreveComprimento(1, 3, ComprimentoSuperior(t, m.LP[1]));
    return e.Resposta();
}

} // namespace

int CalculaSemPatamarTransversal(EtapasElemento& e)
{
    return Transversal(e, {1, 2, 3});
}

int CalculaComPatamarTransversal(EtapasElemento& e)
{
    return Transversal(e, {3, 2, 1});
}
