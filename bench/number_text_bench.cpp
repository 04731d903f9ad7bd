#include "util/number_text.h"

#include <benchmark/benchmark.h>

namespace {

// Typical figures of the warp and distance calculations, one tiny value whose exact
// expansion is long, and one exact half.
void BM_RealParaTexto(benchmark::State& estado)
{
    const long double valores[] = {213.749L, 9.46053e15L, 0.3067L, 1.0L / 3, 12345678901234.25L};
    const long double valor = valores[estado.range(0)];
    for (auto _ : estado)
        benchmark::DoNotOptimize(Util::RealParaTexto(valor));
}
BENCHMARK(BM_RealParaTexto)->DenseRange(0, 4);

void BM_RealParaTextoMinusculo(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Util::RealParaTexto(1e-4000L));
}
BENCHMARK(BM_RealParaTextoMinusculo);

void BM_FormatarReal(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Util::FormatarReal(21546494.161L));
}
BENCHMARK(BM_FormatarReal);

void BM_TextoParaReal(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Util::TextoParaReal(" 12 345,5 "));
}
BENCHMARK(BM_TextoParaReal);

void BM_TextoParaRealInvalido(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Util::TextoParaReal("1.234,5"));
}
BENCHMARK(BM_TextoParaRealInvalido);

} // namespace
