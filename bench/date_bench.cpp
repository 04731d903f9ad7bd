// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/civil_stardate.h"
#include "util/date_text.h"

#include <benchmark/benchmark.h>

namespace {

// The Julian day is a difference, not a walk: the far end of the range costs
// what the reference year costs.
void DiaJulianoAno2000(benchmark::State& estado)
{
    const double data = Util::CodificarData(2000, 6, 15);
    for (auto _ : estado)
        benchmark::DoNotOptimize(Util::DiaJuliano(data));
}
BENCHMARK(DiaJulianoAno2000);

void DiaJulianoAno9999(benchmark::State& estado)
{
    const double data = Util::CodificarData(9999, 12, 31);
    for (auto _ : estado)
        benchmark::DoNotOptimize(Util::DiaJuliano(data));
}
BENCHMARK(DiaJulianoAno9999);

// What every clock tick costs in civil mode.
void CalculoDataERCompleto(benchmark::State& estado)
{
    const double data = Util::CodificarData(2024, 3, 5);
    const double hora = Util::LerHora("23:59:59");
    for (auto _ : estado)
        benchmark::DoNotOptimize(Calc::CalculoDataER(data, hora));
}
BENCHMARK(CalculoDataERCompleto);

} // namespace
