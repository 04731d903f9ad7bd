#include "calc/back_conversion.h"

#include "util/date_text.h"
#include "util/number_text.h"

namespace Calc {

std::int64_t DeslocamentoDiaJuliano(std::string_view textoAntigo, std::string_view textoNovo)
{
    return Util::TextoAgrupadoParaInteiro(textoNovo) - Util::TextoAgrupadoParaInteiro(textoAntigo);
}

AjusteDataEstelar CalculoDataTR(std::string_view textoAntigo, std::string_view textoNovo)
{
    // Plain difference of the five-digit day numbers: no wrap-around at 100000.
    const std::int64_t antigo = Util::TextoAgrupadoParaInteiro(textoAntigo);
    const std::int64_t novo = Util::TextoAgrupadoParaInteiro(textoNovo);
    // Read before anything is moved; a text the number reader refuses fails here.
    const long double fracao = Util::FracaoDoTexto(textoNovo);

    AjusteDataEstelar ajuste;
    ajuste.dias = novo - antigo;
    ajuste.hora = Util::FracaoParaHora(fracao); // the old time of day is dropped
    return ajuste;
}

} // namespace Calc
