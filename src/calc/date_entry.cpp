// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/date_entry.h"

#include "calc/calendar.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <cstdint>

namespace Calc {

namespace {

// Decides what may be typed as a Julian day or a stardate. The kind found from the text's decimal
// separator selects both the extra key let through and the check made on the finished entry. The
// separators are read from the current settings on each call, so nothing is kept between calls.
constexpr std::int64_t kDigitosDataEstelar = 5;

} // namespace

TipoDeEntrada TipoDoTexto(std::string_view texto)
{
    const std::string& decimal = Util::Configuracao().separadorDecimal;
    // An empty separator would be found in any text and turn every entry into a stardate, hence
    // the test before the search.
    return !decimal.empty() && texto.find(decimal) != std::string_view::npos
               ? TipoDeEntrada::DataEstelar
               : TipoDeEntrada::DiaJuliano;
}

std::string TeclaExtraDoTipo(TipoDeEntrada tipo)
{
    const Util::Formatos& formatos = Util::Configuracao();
    return tipo == TipoDeEntrada::DataEstelar ? formatos.separadorDecimal
                                              : formatos.separadorMilhares;
}

bool TeclaDeDataAceita(std::string_view caractere, std::string_view teclaExtra)
{
    if (caractere.size() == 1 &&
        (caractere[0] == '\b' || caractere[0] == '.' || Util::EhDigito(caractere[0])))
        return true;
    // Without the first test an empty character would match an empty extra key.
    return !caractere.empty() && caractere == teclaExtra;
}

Resultado<void> ValidarEntrada(TipoDeEntrada tipo, std::string_view texto)
{
    if (tipo == TipoDeEntrada::DiaJuliano) {
        const std::int64_t dia = Util::TextoAgrupadoParaInteiro(texto);
        if (dia < kPrimeiroDiaJuliano || dia > kUltimoDiaJuliano)
            return Recusa{"A data fornecida está em um intervalo invalido!\r"
                          "Entre com um valor no intervalo: 2.361.222...5.373.484."};
        return {};
    }
    // Only the digit count is checked here: with a decimal comma "51545,000" has five whole digits
    // and passes, "1545,000" has four and is refused.
    if (Util::DigitosInteiros(texto) != kDigitosDataEstelar)
        return Recusa{"A data fornecida está com o formato invalido!\r"
                      "Entre com uma data com " +
                      Util::InteiroParaTexto(kDigitosDataEstelar) + " dígitos."};
    return {};
}

} // namespace Calc
