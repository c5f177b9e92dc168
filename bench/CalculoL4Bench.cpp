#include "analysis/FolhaMemoria.h"
#include "analysis/core/CalculaEsforcos.h"
#include "analysis/core/EtapasElemento.h"
#include "comum/Parametros.h"
#include "model/ModuleVAR.h"

#include <benchmark/benchmark.h>

namespace {

// The whole calculation of an L stair with four support beams, from the loaded model to the
// filled sheet: two strips, no thickness question, three positions each over all twelve gauges.
void CalculoEmL4Vigas(benchmark::State& estado)
{
    ParametrosDeExemplo();
    TModeloEscada& m = ModeloEscada;
    m = {};
    m.CodigoConcepcao = QStringLiteral("020");
    m.TIP1 = QStringLiteral("0");
    m.LX = 1.2f;
    m.H = 0.12f;
    const float LH[] = {0, 2.4f, 1.2f}, LV[] = {0, 1.6f, 0.8f};
    for (int k = 1; k <= 2; ++k) {
        m.LH[k] = LH[k];
        m.LV[k] = LV[k];
        m.ALFA[k] = 33.69f;
        m.LP[k] = 1.2f;
        m.E[k] = 0.16f;
        m.S[k] = 0.24f;
        m.HM[k] = 0.2242f;
    }
    const QString carga = QStringLiteral("711");
    for (auto _ : estado) {
        FolhaMemoria folha;
        EtapasElemento etapas(folha, carga);
        benchmark::DoNotOptimize(CalculaEsforcos(m.CodigoConcepcao, etapas));
        benchmark::DoNotOptimize(folha.textos.size());
    }
}
BENCHMARK(CalculoEmL4Vigas);

} // namespace
