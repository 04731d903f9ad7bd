// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/value_checks.h"

#include "calc/calendar.h"
#include "calc/distance_input.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/typed_number.h"
#include "util/date_text.h"
#include "util/failure.h"
#include "util/format_settings.h"
#include "util/iso_date.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>

namespace Cli {

namespace {

// The text with every digit made a zero: a number of the same form that no
// magnitude makes unreadable.
std::string ComZeros(std::string texto)
{
    // Only the digits change; sign, separators and exponent letter stay, so "1e5000" becomes
    // "0e0000".
    for (char& c : texto)
        if (c >= '0' && c <= '9')
            c = '0';
    return texto;
}

// Why a text that `legivel` does not read is no number: of a number's form
// but beyond what a Real holds (5000 digits, 1e5000), or not of that form.
std::string NaoLido(const std::string& nome, const std::string& texto, const std::string& exemplo,
                    bool (*legivel)(std::string_view))
{
    // The same reader that refused the text tries it again with zeros. If it now reads, only the
    // magnitude was at fault; "abc" has no digits to change and fails again.
    const std::string motivo =
        legivel(ComZeros(texto)) ? " é um número grande demais para ser lido" : " não é um número";
    return nome + " " + Citado(texto) + motivo + "; espera " + exemplo + ".";
}

// A stardate or a Julian day: digits, maybe grouped, maybe negative; a
// stardate with its decimals.
Conferido ConferirDigitado(const std::string& nome, const std::string& texto, bool comFracao,
                           const std::string& exemplo)
{
    // Only the form is checked here, not whether the value lies in a range the calculations take.
    if (LerNumeroDigitado(texto, comFracao))
        return std::nullopt;
    return nome + " " + Citado(texto) + " não é " + exemplo + ".";
}

} // namespace

// Builds the examples in the messages, so that a user can copy them as typed: ("4", "3") gives
// "4,3" where the decimal separator is a comma.
std::string Decimal(const char* inteiro, const char* fracao)
{
    return std::string(inteiro) + Util::Configuracao().separadorDecimal + fracao;
}

// Accepts two forms, ISO 8601 and the locale's. The look of the text decides first: one that looks
// like ISO but does not read is refused at once with the ISO message, and never tried as a locale
// date.
Conferido ConferirData(const std::string& nome, const std::string& texto)
{
    if (Util::PareceDataIso(texto)) {
        try {
            Util::LerDataIso(texto);
            return std::nullopt;
        } catch (const Util::Falha&) {
            // The reader's message holds the text as typed: quoted here instead.
            return nome + " " + Citado(texto) +
                   " não é uma data ISO 8601 válida (AAAA-MM-DD[THH:MM[:SS]][Z|±HH:MM]).";
        }
    }
    // A result that is not finite is the reader's sign that the text is no date.
    if (std::isfinite(Util::TextoParaData(texto)))
        return std::nullopt;
    const std::string& s = Util::Configuracao().separadorData;
    return nome + " " + Citado(texto) + " não é uma data; espera DD" + s + "MM" + s +
           "AAAA, como 25" + s + "12" + s + "2004.";
}

// With ":" as the separator the message reads "espera HH:MM[:SS], como 18:30."
Conferido ConferirHora(const std::string& nome, const std::string& texto)
{
    if (Calc::LerHoraDoDia(texto))
        return std::nullopt;
    const std::string& s = Util::Configuracao().separadorHora;
    return nome + " " + Citado(texto) + " não é uma hora; espera HH" + s + "MM[" + s +
           "SS], como 18" + s + "30.";
}

Conferido ConferirNumero(const std::string& nome, const std::string& texto,
                         const std::string& exemplo)
{
    if (Util::EhNumero(texto))
        return std::nullopt;
    // NaoLido must get the very predicate that refused the text, or its choice between too large
    // and not a number would follow other rules.
    return NaoLido(nome, texto, exemplo, Util::EhNumero);
}

Conferido ConferirDistancia(const std::string& nome, const std::string& texto)
{
    if (Calc::DistanciaLegivel(texto))
        return std::nullopt;
    return NaoLido(nome, texto, "uma distância em anos-luz como " + Decimal("4", "3"),
                   Calc::DistanciaLegivel);
}

// The false leaves a decimal separator unread, so "2460346,5" is refused even where the comma is
// the locale's separator.
Conferido ConferirDiaJuliano(const std::string& nome, const std::string& texto)
{
    return ConferirDigitado(nome, texto, false,
                            "um dia juliano; espera um número inteiro como " +
                                Util::FormatarInteiro(2460346));
}

// `ficcional` changes only the example in the message; both kinds accept the same texts. The
// fraction is allowed but not required, so "60346" passes.
Conferido ConferirEstelar(const std::string& nome, const std::string& texto, bool ficcional)
{
    return ConferirDigitado(nome, texto, true,
                            "uma data estelar; espera algo como " +
                                (ficcional ? Decimal("41153", "7") : Decimal("60346", "250")));
}

// The example's thousands separator comes from the locale, so the speed shown is grouped as the
// user would group it: "300.000km/s" with a point.
Conferido ConferirVelocidade(const std::string& nome, const std::string& texto)
{
    if (LerVelocidade(texto))
        return std::nullopt;
    return nome + " " + Citado(texto) +
           " não é uma velocidade; espera um número com c ou km/s, como 729c ou 300" +
           Util::Configuracao().separadorMilhares + "000km/s.";
}

Conferido ConferirEscolha(const std::string& nome, const std::string& texto,
                          std::initializer_list<std::string_view> valores)
{
    // The comparison is exact, so a word in other case or with a blank is refused.
    if (std::find(valores.begin(), valores.end(), texto) != valores.end())
        return std::nullopt;
    std::string lista;
    std::size_t i = 0;
    for (const std::string_view valor : valores) {
        // The range loop has no index, so i counts along. With three words, i = 1 adds ", " and i
        // = 2 adds " ou "; the last separator is chosen by i + 1 reaching the size.
        if (i > 0)
            lista += i + 1 == valores.size() ? " ou " : ", ";
        lista += valor;
        ++i;
    }
    return nome + " " + Citado(texto) + " não existe; espera " + lista + ".";
}

} // namespace Cli
