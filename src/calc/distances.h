// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Light-years into parsecs, astronomical units and kilometres.

#include "calc/result.h"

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

} // namespace Calc
