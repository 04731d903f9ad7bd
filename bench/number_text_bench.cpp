// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/number_text.h"

#include <benchmark/benchmark.h>
#include <limits>

namespace {

// One case for each class of value: typical figures of the warp and distance
// calculations, exact halves at the 16th digit, exponent form, and the tiny
// and huge ends of the range, where the exact decimal expansion is long.
void BM_RealParaTexto(benchmark::State& estado, long double valor)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Util::RealParaTexto(valor));
}
BENCHMARK_CAPTURE(BM_RealParaTexto, tipico, 213.749L);
BENCHMARK_CAPTURE(BM_RealParaTexto, fracao, 0.3067L);
BENCHMARK_CAPTURE(BM_RealParaTexto, terco, 1.0L / 3);
BENCHMARK_CAPTURE(BM_RealParaTexto, metade, 12345678901234.25L);
BENCHMARK_CAPTURE(BM_RealParaTexto, metade_expoente, 0x1p-22L);
BENCHMARK_CAPTURE(BM_RealParaTexto, expoente, 9.46053e15L);
BENCHMARK_CAPTURE(BM_RealParaTexto, minusculo, 1e-4000L);
BENCHMARK_CAPTURE(BM_RealParaTexto, minusculo_perto_da_metade, 1.234567890123455e-4000L);
BENCHMARK_CAPTURE(BM_RealParaTexto, subnormal, std::numeric_limits<long double>::denorm_min());
BENCHMARK_CAPTURE(BM_RealParaTexto, enorme, 1e4000L);
BENCHMARK_CAPTURE(BM_RealParaTexto, maximo, std::numeric_limits<long double>::max());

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
