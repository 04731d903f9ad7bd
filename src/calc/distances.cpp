// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/distances.h"

#include "calc/distance_input.h"
#include "calc/result_of.h"
#include "util/number_text.h"
#include "util/real_checked.h"

namespace Calc {

namespace {

constexpr long double kParsecsPorAnoLuz = 0.3067L;
constexpr long double kUnidadesAstronomicasPorAnoLuz = 63239.0L;
// Kilometres per light-year, 9.46053 x 10^12, applied in two steps.
constexpr long double kQuilometrosPorAnoLuz = 9.46053L;
constexpr long double kDezALaDoze = 1e12L;

} // namespace

Resultado<Distancias> CalculoDistaX(std::string_view anosLuz)
{
    return ResultadoDe([&] {
        const long double a = LerDistancia(anosLuz);
        const long double pc = Util::Multiplicar(a, kParsecsPorAnoLuz);
        const long double ua = Util::Multiplicar(a, kUnidadesAstronomicasPorAnoLuz);
        const long double km =
            Util::Multiplicar(kDezALaDoze, Util::Multiplicar(a, kQuilometrosPorAnoLuz));
        return Distancias{Util::FormatarReal(pc), Util::FormatarReal(ua), Util::FormatarReal(km),
                          Distancias::Valores{pc, ua, km}};
    });
}

} // namespace Calc
