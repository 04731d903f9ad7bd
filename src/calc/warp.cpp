// Placeholder until the warp calculators land.
#include "calc/warp.h"
#include "util/failure.h"
namespace Calc {
long double VelocidadeDeDobra(long double) { throw Util::Falha("ainda não implementado"); }
ValidacaoFator ValidarFator(std::string_view) { return ValidacaoFator::Aceito; }
std::optional<ResultadoFDT> CalculoDobra1(std::string_view, std::string_view) { return std::nullopt; }
std::string TextoDoTempo(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return {}; }
std::optional<std::string> CalculoDobra2(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view) { return std::nullopt; }
std::optional<ResultadoDTF> CalculoDobra3(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view) { return std::nullopt; }
} // namespace Calc
