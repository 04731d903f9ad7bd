// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Distances in light-years, parsecs, astronomical units and kilometres. The
// window converts light-years with its own constants (per light-year:
// 0.3067 pc, 63239 au, 9.46053 x 10^12 km); the IAU's give the same
// conversions with the astronomical unit of 149 597 870 700 m, the parsec
// of 648 000/pi au and the Julian light-year (c times 365.25 days of
// 86 400 s).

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

// The IAU's definitions, in metres.
inline constexpr long double kMetrosPorUnidadeAstronomica = 149597870700.0L;
inline constexpr long double kVelocidadeDaLuzMetrosPorSegundo = 299792458.0L;
inline constexpr long double kSegundosDoAnoJuliano = 365.25L * 86400.0L;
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
