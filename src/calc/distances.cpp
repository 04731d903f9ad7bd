// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/distances.h"

#include "calc/distance_input.h"
#include "calc/result_of.h"
#include "util/number_text.h"
#include "util/real_checked.h"

#include <numbers>

namespace Calc {

namespace {

// Per light-year. Kilometres come in two factors, applied one after the
// other: the window's 9.46053 x 10^12 is 9.46053 times the exact 10^12.
struct Fatores {
    long double parsecs;
    long double unidadesAstronomicas;
    long double quilometros;
    long double escalaDosQuilometros;
};

// One light-year in kilometres is 9.46053 times 1e12, kept as two factors.
constexpr Fatores kDaJanela{0.3067L, 63239.0L, 9.46053L, 1e12L};

Fatores DaIau()
{
    // Metres light covers in one Julian year; the other factors are derived from this length.
    const long double metros = kVelocidadeDaLuzMetrosPorSegundo * kSegundosDoAnoJuliano;
    const long double unidadesAstronomicas = metros / kMetrosPorUnidadeAstronomica;
    // Parsecs come from the astronomical units, and kilometres need no second factor, so their
    // scale is 1.
    return {unidadesAstronomicas / UnidadesAstronomicasPorParsec(), unidadesAstronomicas,
            metros / 1000.0L, 1.0L};
}

long double DeAnosLuz(long double anosLuz, Unidade para, const Fatores& f)
{
    switch (para) {
    case Unidade::AnosLuz:
        break;
    case Unidade::Parsecs:
        return Util::Multiplicar(anosLuz, f.parsecs);
    case Unidade::UnidadesAstronomicas:
        return Util::Multiplicar(anosLuz, f.unidadesAstronomicas);
    case Unidade::Quilometros:
        // The scale is applied last here and divided out first in EmAnosLuz, so the two
        // conversions undo each other's steps in reverse order.
        return Util::Multiplicar(f.escalaDosQuilometros, Util::Multiplicar(anosLuz, f.quilometros));
    }
    // Reached for light-years, which need no factor.
    return anosLuz;
}

long double EmAnosLuz(long double valor, Unidade de, const Fatores& f)
{
    switch (de) {
    case Unidade::AnosLuz:
        break;
    case Unidade::Parsecs:
        return Util::Dividir(valor, f.parsecs);
    case Unidade::UnidadesAstronomicas:
        return Util::Dividir(valor, f.unidadesAstronomicas);
    case Unidade::Quilometros:
        return Util::Dividir(Util::Dividir(valor, f.escalaDosQuilometros), f.quilometros);
    }
    return valor;
}

} // namespace

long double UnidadesAstronomicasPorParsec()
{
    return 648000.0L / std::numbers::pi_v<long double>;
}

Resultado<Distancias> CalculoDistaX(std::string_view anosLuz)
{
    return ResultadoDe([&] {
        // A grouped "1.000" under pt-BR separators is read as 1000 and gives 306.7 pc and 63239000
        // au.
        const long double a = LerDistancia(anosLuz);
        const long double pc = DeAnosLuz(a, Unidade::Parsecs, kDaJanela);
        const long double ua = DeAnosLuz(a, Unidade::UnidadesAstronomicas, kDaJanela);
        const long double km = DeAnosLuz(a, Unidade::Quilometros, kDaJanela);
        // The texts and the numbers come from the same products, so callers can use the full
        // values without reading the shortened texts back.
        return Distancias{Util::FormatarReal(pc), Util::FormatarReal(ua), Util::FormatarReal(km),
                          Distancias::Valores{pc, ua, km}};
    });
}

Resultado<DistanciaEmUnidades> ConverterDistancia(std::string_view texto, Unidade de,
                                                  Constantes constantes)
{
    return ResultadoDe([&] {
        const Fatores f = constantes == Constantes::Iau ? DaIau() : kDaJanela;
        const long double lido = LerDistancia(texto);
        // Light-years are the hub: 0.3067 pc with the window's constants becomes 1 light-year, and
        // then 63239 au.
        const long double anosLuz = EmAnosLuz(lido, de, f);
        DistanciaEmUnidades d;
        for (std::size_t i = 0; i < kUnidades; ++i) {
            // The index is the enumerator's value, so Unidade must stay numbered from 0 without
            // gaps and kUnidades must match it.
            const auto para = static_cast<Unidade>(i);
            // Dividing and multiplying back could land just below the value entered, and the cut
            // to three decimals would then show a smaller number.
            d.valores[i] = para == de ? lido : DeAnosLuz(anosLuz, para, f);
            d.textos[i] = Util::FormatarReal(d.valores[i]);
        }
        return d;
    });
}

} // namespace Calc
