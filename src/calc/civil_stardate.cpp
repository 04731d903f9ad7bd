// Placeholder until the civil stardate lands.
#include "calc/civil_stardate.h"
#include "util/failure.h"
namespace Calc {
DataCivil CalculoDataER(double, double) { throw Util::Falha("ainda não implementado"); }
} // namespace Calc
