// Placeholder until the back-conversion arithmetic lands.
#include "calc/back_conversion.h"
#include "util/failure.h"
namespace Calc {
std::int64_t DeslocamentoDiaJuliano(std::string_view, std::string_view) { throw Util::Falha("ainda não implementado"); }
AjusteDataEstelar CalculoDataTR(std::string_view, std::string_view) { throw Util::Falha("ainda não implementado"); }
} // namespace Calc
