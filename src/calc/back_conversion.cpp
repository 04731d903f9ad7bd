// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/back_conversion.h"

#include "calc/calendar.h"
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

Resultado<double> DataDoDiaJulianoDigitado(double data, std::string_view mostrado,
                                           std::string_view novo)
{
    return DiaDoCalendario(data + static_cast<double>(DeslocamentoDiaJuliano(mostrado, novo)));
}

Resultado<double> DataDoDiaJuliano(std::int64_t diaJuliano)
{
    if (diaJuliano < kPrimeiroDiaJuliano || diaJuliano > kUltimoDiaJuliano)
        return Recusa{kForaDoCalendario};
    return DiaDoCalendario(kPrimeiraData + static_cast<double>(diaJuliano - kPrimeiroDiaJuliano));
}

Resultado<DataHoraCivil> DataHoraDaEstelarCivil(double data, std::string_view mostrada,
                                                std::string_view nova)
{
    const bool negativa = nova.starts_with('-');
    const std::string_view digitos = negativa ? nova.substr(1) : nova;
    const Resultado<AjusteDataEstelar> ajuste = CalculoDataTR(mostrada, digitos);
    if (!ajuste)
        return Recusa{ajuste.Motivo()};
    // Below zero the whole part moves the date as far the other way; in
    // double, where no count of days can overflow.
    const double inteiro = static_cast<double>(Util::TextoAgrupadoParaInteiro(digitos));
    const double dias = static_cast<double>(ajuste->dias) - (negativa ? 2 * inteiro : 0);
    return DataHoraCivil{DiaDoCalendario(data + dias), ajuste->hora};
}

} // namespace Calc
