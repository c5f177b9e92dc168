#include "analysis/core/CalculaEsforcos.h"

#include "analysis/adjacent/LancesAdjacentes2Vigas.h"
#include "analysis/adjacent/LancesAdjacentes3Vigas.h"
#include "analysis/adjacent/LancesAdjacentes5Vigas.h"
#include "analysis/core/EmL3Vigas.h"
#include "analysis/core/EmL4Vigas.h"
#include "analysis/core/EsquemasBalanco.h"
#include "analysis/core/EsquemasCruz.h"
#include "analysis/core/EsquemasLongitudinais.h"
#include "analysis/core/EsquemasTransversais.h"
#include "analysis/u_o/EmO4Vigas.h"
#include "analysis/u_o/EmO6Vigas.h"
#include "analysis/u_o/EmU3Vigas.h"
#include "analysis/u_o/EmU4Vigas.h"
#include "analysis/u_o/EmU5Vigas.h"

#include <utility>

namespace {

struct Entrada {
    const char* escada;
    const char* rampa;
    Esquema esquema;
};

// Stair and ramp codes share their scheme.
Entrada Tabela[] = {
    {"000", "100", CalculaSemPatamarLongitudinal},
    {"001", "101", CalculaSemPatamarTransversal},
    {"002", "102", CalculaSemPatamarCruz},
    {"003", "103", CalculaSemPatamarBalanco},
    {"010", "110", CalculaComPatamarLongitudinal},
    {"011", "111", CalculaComPatamarTransversal},
    {"012", "112", CalculaComPatamarCruz},
    {"013", "113", CalculaComPatamarBalanco},
    {"020", "120", CalculaEmL4Vigas},
    {"021", "121", CalculaEmL3Vigas},
    {"030", "130", CalculaEmU5Vigas},
    {"031", "131", CalculaEmU4Vigas},
    {"032", "132", CalculaEmU3Vigas},
    {"040", "140", CalculaEmO6Vigas},
    {"041", "141", CalculaEmO4Vigas},
    {"050", "150", CalculaLancesAdjacentes5Vigas},
    {"051", "151", CalculaLancesAdjacentes3Vigas},
    {"052", "152", CalculaLancesAdjacentes2Vigas},
};

Entrada* entrada(const QString& codigo)
{
    for (Entrada& e : Tabela)
        if (codigo == QLatin1String(e.escada) || codigo == QLatin1String(e.rampa))
            return &e;
    return nullptr;
}

} // namespace

Esquema EsquemaDoCodigo(const QString& codigo)
{
    const Entrada* e = entrada(codigo);
    return e ? e->esquema : nullptr;
}

Esquema TrocaEsquema(const QString& codigo, Esquema novo)
{
    Entrada* e = entrada(codigo);
    return e ? std::exchange(e->esquema, novo) : nullptr;
}

int CalculaEsforcos(const QString& codigo, EtapasElemento& etapas)
{
    const Esquema esquema = EsquemaDoCodigo(codigo);
    return esquema ? esquema(etapas) : 0;
}
