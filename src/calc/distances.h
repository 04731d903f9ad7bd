// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Distances in light-years, parsecs, astronomical units and kilometres. The
// window converts light-years with its own rounded constants, per
// light-year: 9.46053 x 10^12 km, the light-year of a tropical year
// (365.2422 days at c) to six digits; 63239 au, those kilometres over the
// astronomical unit, cut to a whole number; 0.3067 pc, 1/3.26 cut to four
// decimals. The IAU's give the same conversions with the astronomical unit
// of 149 597 870 700 m, the parsec of 648 000/pi au and the Julian
// light-year (c times 365.25 days of 86 400 s).

#include "calc/iau_constants.h"
#include "calc/result.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace Calc {

struct Distancias {
    std::string parsecs;
    std::string unidadesAstronomicas;
    std::string quilometros;

    // The products the texts are made of, before the cut to three decimals.
    struct Valores {
        long double parsecs = 0, unidadesAstronomicas = 0, quilometros = 0;
    } valores;
};

// Refused when a product overflows.
Resultado<Distancias> CalculoDistaX(std::string_view anosLuz);

enum class Unidade : std::size_t { AnosLuz, Parsecs, UnidadesAstronomicas, Quilometros };
inline constexpr std::size_t kUnidades = 4;

enum class Constantes {
    DaJanela, // the window's, as above
    Iau,      // the IAU's
};

// Astronomical units per parsec: 648 000/pi, the arcseconds of a radian.
long double UnidadesAstronomicasPorParsec();

// A distance in each of the four units, indexed by Unidade.
struct DistanciaEmUnidades {
    std::array<std::string, kUnidades> textos; // cut to three decimals, as the window writes them
    std::array<long double, kUnidades> valores;
};

// A distance text in the unit `de` (read as the window reads its distances)
// in all four units, through light-years. The unit entered keeps the value
// read. With the window's constants and light-years the texts are
// CalculoDistaX's. Refused when a product overflows.
Resultado<DistanciaEmUnidades> ConverterDistancia(std::string_view texto, Unidade de,
                                                  Constantes constantes);

} // namespace Calc
