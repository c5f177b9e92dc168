#include "analysis/FolhaMemoria.h"
#include "analysis/core/EtapasElemento.h"
#include "comum/Parametros.h"
#include "model/ModuleVAR.h"

#include <benchmark/benchmark.h>

namespace {

// One flight designed in full, as every scheme does it for each element: values, thickness
// check (no question), main and distribution areas, the bar lists of both positions over all
// twelve gauges, bar lengths.
void ElementoCompleto(benchmark::State& estado)
{
    ParametrosDeExemplo();
    ModeloEscada.HM[1] = 0.2054f;
    ModeloEscada.LH[1] = 2.8f;
    ModeloEscada.LV[1] = 1.75f;
    ModeloEscada.LX = 1.2f;
    for (auto _ : estado) {
        FolhaMemoria folha;
        EtapasElemento e(folha, QStringLiteral("738,02"));
        const double q = e.Carga();
        const double vao = 3.3;
        e.EscreveValor(1, 1, q * vao / 2);
        e.EscreveValor(1, 2, q * vao / 2);
        e.EscreveValor(1, 3, q * vao * vao / 8);
        e.VerificaEspessura(1, e.Valor(1, 3), EtapasElemento::LinhaLaje());
        e.AreaFlexao(1, 1, 1, e.Valor(1, 3));
        e.AreaDistribuicao(1, 2, 1);
        e.ListasBarras(1, 1, {{1, ModeloEscada.LX * 100}, {2, vao * 100}});
        e.EscreveComprimento(1, 1, Hipotenusa(ModeloEscada.LH[1], ModeloEscada.LV[1]) * 100);
        e.EscreveComprimento(1, 2, ModeloEscada.LX * 100);
        benchmark::DoNotOptimize(folha.textos.size());
    }
}
BENCHMARK(ElementoCompleto);

} // namespace
