// Placeholder until number text lands.
#include "util/number_text.h"
#include "util/failure.h"

namespace Util {
namespace { [[noreturn]] void falta() { throw Falha("ainda não implementado"); } }
long double TextoParaReal(std::string_view) { falta(); }
std::int64_t TextoParaInteiro(std::string_view) { falta(); }
std::int64_t TextoAgrupadoParaInteiro(std::string_view) { falta(); }
long double FracaoDoTexto(std::string_view) { falta(); }
std::int64_t DigitosInteiros(std::string_view) { falta(); }
std::string RealParaTexto(long double) { falta(); }
std::string InteiroParaTexto(std::int64_t) { falta(); }
std::string FormatarReal(long double) { falta(); }
std::string FormatarInteiro(long double) { falta(); }
std::string AgruparMilhares(std::int64_t) { falta(); }
std::string ZerosAEsquerda(std::int32_t, std::int64_t) { falta(); }
std::string UltimosDigitos(std::int64_t, std::int64_t) { falta(); }
long double TruncarTresCasas(long double) { falta(); }
std::int64_t ParteInteira(long double) { falta(); }
long double ParteFracionaria(long double) { falta(); }
std::int64_t Teto(long double) { falta(); }
} // namespace Util
