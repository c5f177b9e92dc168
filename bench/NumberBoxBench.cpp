#include "comum/CaixaMemoria.h"
#include "controls/NumberBox.h"

#include <benchmark/benchmark.h>

namespace {

// Every box read goes through here, many times per calculation.
void ValorNumericoDeTexto(benchmark::State& estado)
{
    const QString texto = QStringLiteral("17,4583");
    for (auto _ : estado)
        benchmark::DoNotOptimize(NumberBox::ValorNumerico(texto, QStringLiteral("0.00")));
}
BENCHMARK(ValorNumericoDeTexto);

// Pasted or stored texts of any length: the time grows as the length, whatever the text holds.
void ValorNumericoDeTextoLongo(benchmark::State& estado, QChar recheio, const char* fim)
{
    const QString texto = QString(estado.range(0), recheio) + QString::fromLatin1(fim);
    for (auto _ : estado)
        benchmark::DoNotOptimize(NumberBox::ValorNumerico(texto, QStringLiteral("0.00")));
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK_CAPTURE(ValorNumericoDeTextoLongo, Digitos, u'9', "")->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(ValorNumericoDeTextoLongo, Decimais, u'0', ",5")->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(ValorNumericoDeTextoLongo, Expoente, u'9', "E-999999999")
    ->Range(1 << 10, 1 << 20)
    ->Complexity(benchmark::oN);

void ValorNumericoDeNumero(benchmark::State& estado)
{
    double v = 0.0;
    for (auto _ : estado)
        benchmark::DoNotOptimize(NumberBox::ValorNumerico(v += 0.37, 2));
}
BENCHMARK(ValorNumericoDeNumero);

// One key through the filter, on a full box (the rewriting path).
void FiltraTecla(benchmark::State& estado)
{
    CaixaMemoria caixa;
    for (auto _ : estado) {
        caixa.t = QStringLiteral("12,34");
        caixa.c = 0;
        benchmark::DoNotOptimize(NumberBox::FiltraTeclaNumerica(QStringLiteral("99,99"), '5', caixa, false));
    }
}
BENCHMARK(FiltraTecla);

} // namespace
