// Placeholder until the distance conversion lands.
#include "calc/distances.h"
namespace Calc {
std::optional<Distancias> CalculoDistaX(std::string_view) { return std::nullopt; }
} // namespace Calc
