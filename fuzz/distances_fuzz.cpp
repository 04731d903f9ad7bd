// The distance page on the text of its input (field 1): three texts of the
// page's shape, each the light-years times its factor; refused only when a
// product leaves the Real range.
#include "calc/distance_input.h"
#include "calc/distances.h"
#include "fuzz_support.h"

#include <cmath>

namespace {

using namespace Fuzz;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const Entrada entrada(dados, tamanho);
    Convencoes(entrada.Campo(0));
    const std::string_view texto = entrada.Campo(1);
    const auto r = SemExcecao("CalculoDistaX", [&] { return Calc::CalculoDistaX(texto); });
    const long double anosLuz = Calc::LerDistancia(texto);
    const long double quilometros = anosLuz * 9.46053L * 1e12L;
    FUZZ_EXIGIR(r.Ok() == std::isfinite(quilometros), Texto(anosLuz));
    if (!r) {
        FUZZ_EXIGIR(!r.Motivo().empty(), "a refusal without a message");
        return 0;
    }
    const struct {
        const std::string& texto;
        long double esperado;
    } saidas[] = {
        {r->parsecs, anosLuz * 0.3067L},
        {r->unidadesAstronomicas, anosLuz * 63239.0L},
        {r->quilometros, quilometros},
    };
    for (const auto& saida : saidas) {
        FUZZ_EXIGIR(FormaComTresCasas(saida.texto), saida.texto);
        const long double lido = Calc::LerDistancia(saida.texto);
        FUZZ_EXIGIR(std::fabs(lido - saida.esperado) <= 0.001L + std::fabs(saida.esperado) * 1e-14L,
                    saida.texto + " for " + Texto(saida.esperado));
    }
    return 0;
}
