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
};

// Refused when a product overflows.
Resultado<Distancias> CalculoDistaX(std::string_view anosLuz);

} // namespace Calc
