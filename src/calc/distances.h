#pragma once
// Light-years into parsecs, astronomical units and kilometres.

#include <optional>
#include <string>
#include <string_view>

namespace Calc {

struct Distancias {
    std::string parsecs;              // DistaValorPC
    std::string unidadesAstronomicas; // DistaValorUA
    std::string quilometros;          // DistaValorKM
};

// std::nullopt when a product overflows: the caller keeps its texts.
std::optional<Distancias> CalculoDistaX(std::string_view anosLuz);

} // namespace Calc
