// Placeholder until date text lands.
#include "util/date_text.h"
#include "util/failure.h"

namespace Util {
namespace { [[noreturn]] void falta() { throw Falha("ainda não implementado"); } }
double CodificarData(int, int, int) { falta(); }
std::string DataParaTexto(double) { falta(); }
double LerData(std::string_view) { falta(); }
double LerHora(std::string_view) { falta(); }
std::int32_t DiaDaData(double) { falta(); }
std::int32_t MesDaData(double) { falta(); }
std::int32_t AnoDaData(double) { falta(); }
std::int32_t HorasDaHora(double) { falta(); }
std::int32_t MinutosDaHora(double) { falta(); }
double DeslocarEra(char, double) { falta(); }
double TextoParaHora(std::string_view) { falta(); }
double FracaoParaHora(long double) { falta(); }
std::int64_t DiaJuliano(double, bool*) { falta(); }
std::int64_t MilesimosDoDia(double) { falta(); }
std::string DataPorExtenso(double) { falta(); }
double TextoParaData(std::string_view) { falta(); }
double NormalizarData(double) { falta(); }
std::string HoraParaTexto(double) { falta(); }
} // namespace Util
