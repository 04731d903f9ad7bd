// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/back_conversion.h"

#include "calc/result_of.h"
#include "util/date_text.h"
#include "util/number_text.h"

namespace Calc {

std::int64_t DeslocamentoDiaJuliano(std::string_view textoAntigo, std::string_view textoNovo)
{
    return Util::TextoAgrupadoParaInteiro(textoNovo) - Util::TextoAgrupadoParaInteiro(textoAntigo);
}

Resultado<AjusteDataEstelar> CalculoDataTR(std::string_view textoAntigo, std::string_view textoNovo)
{
    return ResultadoDe([&] {
        // Plain difference of the five-digit day numbers: no wrap-around at 100000.
        const std::int64_t antigo = Util::TextoAgrupadoParaInteiro(textoAntigo);
        const std::int64_t novo = Util::TextoAgrupadoParaInteiro(textoNovo);
        // A new text the number reader refuses is refused here.
        const long double fracao = Util::FracaoDoTexto(textoNovo);

        AjusteDataEstelar ajuste;
        ajuste.dias = novo - antigo;
        ajuste.hora = Util::FracaoParaHora(fracao); // the old time of day is dropped
        return ajuste;
    });
}

} // namespace Calc
