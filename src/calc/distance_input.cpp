// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/distance_input.h"

#include "util/format_settings.h"
#include "util/number_text.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Calc {

namespace {

// Reads distances that may carry thousands separators. The text is first scanned for correct
// grouping, with the run of digits at a position counted at each step; if it fits, the copy
// without separators goes to the number reader, otherwise the original text does. Reading a value
// and asking whether it is readable take the same path, so the two agree.
std::size_t Digitos(std::string_view s, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < s.size() && Util::EhDigito(s[i + n]))
        ++n;
    return n;
}

// The text without its thousands separators when it is correctly grouped
// (blanks dropped as TextoParaReal drops them); none otherwise.
std::optional<std::string> SemGrupos(std::string_view texto)
{
    const std::string& milhares = Util::Configuracao().separadorMilhares;
    const std::string& decimal = Util::Configuracao().separadorDecimal;
    // With equal separators "1,000" could be a thousand or a one with decimals, so nothing is
    // stripped.
    if (milhares.empty() || milhares == decimal)
        return std::nullopt;

    std::string s;
    for (char c : texto)
        if (c != ' ')
            s.push_back(c);

    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t lideres = Digitos(s, i);
    if (lideres < 1 || lideres > 3)
        return std::nullopt;
    std::string semGrupos = s.substr(0, i + lideres);
    i += lideres;

    int grupos = 0;
    // A separator counts only before exactly three digits: "1.0000" stops the loop at once and is
    // left as typed.
    while (s.compare(i, milhares.size(), milhares) == 0 && Digitos(s, i + milhares.size()) == 3) {
        semGrupos.append(s, i + milhares.size(), 3);
        i += milhares.size() + 3;
        ++grupos;
    }
    const std::string_view resto = std::string_view(s).substr(i);
    // The empty case comes first, which keeps resto[0] within the text.
    const bool restoAceito = resto.empty() || (!decimal.empty() && resto.starts_with(decimal)) ||
                             resto[0] == 'E' || resto[0] == 'e';
    if (grupos == 0 || !restoAceito)
        return std::nullopt;
    semGrupos += resto;
    return semGrupos;
}

} // namespace

long double LerDistancia(std::string_view texto)
{
    const std::optional<std::string> semGrupos = SemGrupos(texto);
    // The view points into semGrupos, which must outlive the call.
    return Util::TextoParaReal(semGrupos ? std::string_view(*semGrupos) : texto);
}

bool DistanciaLegivel(std::string_view texto)
{
    const std::optional<std::string> semGrupos = SemGrupos(texto);
    return Util::EhNumero(semGrupos ? std::string_view(*semGrupos) : texto);
}

} // namespace Calc
