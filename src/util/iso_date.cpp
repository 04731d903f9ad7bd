// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/iso_date.h"

#include "util/failure.h"
#include "util/number_text.h"

#include <chrono>
#include <string>

namespace Util {

namespace {

// Reads exactly `digitos` digits at `i`.
bool Numero(std::string_view t, std::size_t& i, std::size_t digitos, int& valor)
{
    // On failure `i` stays where it was, but `valor` may already hold part of a number, so callers
    // give up on false.
    if (i + digitos > t.size())
        return false;
    valor = 0;
    for (std::size_t k = 0; k < digitos; ++k) {
        if (!EhDigito(t[i + k]))
            return false;
        valor = valor * 10 + (t[i + k] - '0');
    }
    i += digitos;
    return true;
}

// Takes `c` if it comes next and otherwise leaves `i` alone, so calls can be chained as
// alternatives or their result ignored for an optional mark.
bool Caractere(std::string_view t, std::size_t& i, char c)
{
    if (i < t.size() && t[i] == c) {
        ++i;
        return true;
    }
    return false;
}

// One pass from left to right. `d` is filled as parts are accepted, so after false it may be half
// set; LerDataIso throws then and never returns it.
bool Ler(std::string_view t, DataIso& d)
{
    std::size_t i = 0;
    int ano = 0, mes = 0, dia = 0;
    if (!Numero(t, i, 4, ano) || !Caractere(t, i, '-') || !Numero(t, i, 2, mes) ||
        !Caractere(t, i, '-') || !Numero(t, i, 2, dia))
        return false;
    // std::chrono keeps month and day in a byte: 269 would be a January.
    using namespace std::chrono;
    // Month 0, day 0 and days such as 2023-02-29 are left to ok().
    if (ano < 1 || mes > 12 || dia > 31 ||
        !year_month_day{year{ano}, month{static_cast<unsigned>(mes)},
                        day{static_cast<unsigned>(dia)}}
             .ok())
        return false;
    d.dia = DiaCivil{ano, static_cast<unsigned>(mes), static_cast<unsigned>(dia)};
    if (i == t.size())
        return true;
    // Without a T the zone is tried directly, so 2004-12-25Z is read too, with `segundos` left
    // empty.
    if (Caractere(t, i, 'T') || Caractere(t, i, 't')) {
        int h = 0, m = 0, s = 0;
        if (!Numero(t, i, 2, h) || !Caractere(t, i, ':') || !Numero(t, i, 2, m))
            return false;
        // Seconds are optional, but once the colon is taken two digits must follow.
        if (Caractere(t, i, ':') && !Numero(t, i, 2, s))
            return false;
        if (h > 23 || m > 59 || s > 59)
            return false;
        // 18:30:15 gives 64800 + 1800 + 15 = 66615.
        d.segundos = h * 3600 + m * 60 + s;
    }
    if (i == t.size())
        return true;
    // Z and +00:00 both give offset 0; `utc` tells them apart.
    if (Caractere(t, i, 'Z') || Caractere(t, i, 'z')) {
        d.deslocamento = 0;
        d.utc = true;
        return i == t.size();
    }
    // `i` is inside the text here, since the end was ruled out above.
    const char sinal = t[i];
    if (sinal != '+' && sinal != '-')
        return false;
    ++i;
    int h = 0, m = 0;
    if (!Numero(t, i, 2, h))
        return false;
    if (i < t.size()) {
        // The result is ignored because the colon is optional: -0300 and -03:00 both give -10800.
        Caractere(t, i, ':');
        if (!Numero(t, i, 2, m))
            return false;
    }
    if (i != t.size() || h > 23 || m > 59)
        return false;
    const int deslocamento = h * 3600 + m * 60;
    d.deslocamento = sinal == '-' ? -deslocamento : deslocamento;
    return true;
}

} // namespace

bool PareceDataIso(std::string_view texto)
{
    // Looks at the first five characters only; a text that passes can still make LerDataIso throw.
    if (texto.size() < 5 || texto[4] != '-')
        return false;
    for (std::size_t k = 0; k < 4; ++k)
        if (!EhDigito(texto[k]))
            return false;
    return true;
}

DataIso LerDataIso(std::string_view texto)
{
    DataIso d;
    if (!Ler(texto, d))
        throw Falha("'" + std::string(texto) +
                    "' não é uma data ISO 8601 válida (AAAA-MM-DD[THH:MM[:SS]][Z|±HH:MM]).");
    return d;
}

} // namespace Util
