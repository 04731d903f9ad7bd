// Placeholder until the fictional stardate lands.
#include "calc/fictional_stardate.h"
#include "util/failure.h"
namespace Calc {
DataFiccional CalculoDataEF(double, double) { throw Util::Falha("ainda não implementado"); }
DataHoraFiccional CalculoDataTF(std::string_view) { throw Util::Falha("ainda não implementado"); }
} // namespace Calc
