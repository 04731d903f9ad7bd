// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/warp.h"

#include <benchmark/benchmark.h>

namespace {

void BM_VelocidadeDeDobra(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Calc::VelocidadeDeDobra(9.99L));
}
BENCHMARK(BM_VelocidadeDeDobra);

// A full FDT calculation: reading, speed, time counts and the three texts.
void BM_CalculoDobra1(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Calc::CalculoDobra1("5", "1"));
}
BENCHMARK(BM_CalculoDobra1);

// A refusal: the cut speed is 0 and the division fails.
void BM_CalculoDobra1Recusado(benchmark::State& estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(Calc::CalculoDobra1("0,1", "1"));
}
BENCHMARK(BM_CalculoDobra1Recusado);

} // namespace
