// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/typed_number.h"

#include "util/format_settings.h"

namespace Cli {

namespace {

// Reads a typed number in the locale's separators from left to right and can write it back without
// its grouping. The sign, whole digits, groups and fraction are taken in turn, each step moving
// one shared index past what it read. The number is accepted only if that index ends at the end of
// the text. Digits are kept as text, so no numeric type limits how many there may be.
bool Digito(char c)
{
    return c >= '0' && c <= '9';
}

// Digits from `i` on; returns how many.
std::size_t Digitos(std::string_view texto, std::size_t& i, std::string& destino)
{
    const std::size_t inicio = i;
    while (i < texto.size() && Digito(texto[i]))
        destino += texto[i++];
    return i - inicio;
}

} // namespace

std::string NumeroDigitado::SemGrupos() const
{
    std::string texto = negativo ? "-" : "";
    texto += inteiro;
    if (!fracao.empty())
        texto += Util::Configuracao().separadorDecimal + fracao;
    return texto;
}

// "00123" has its first nonzero digit at 2, so the count is 5 - 2 = 3; a whole part of zeros alone
// counts 0.
std::size_t NumeroDigitado::DigitosSignificativos() const
{
    const std::size_t primeiro = inteiro.find_first_not_of('0');
    return primeiro == std::string::npos ? 0 : inteiro.size() - primeiro;
}

std::optional<NumeroDigitado> LerNumeroDigitado(std::string_view texto, bool comFracao)
{
    const Util::Formatos& f = Util::Configuracao();
    NumeroDigitado n;
    std::size_t i = 0;
    if (i < texto.size() && texto[i] == '-') {
        n.negativo = true;
        ++i;
    }
    const std::size_t primeiros = Digitos(texto, i, n.inteiro);
    if (primeiros == 0)
        return std::nullopt;
    // Groups of three after one to three digits, or no groups at all.
    const std::string_view milhares = f.separadorMilhares;
    bool agrupado = false;
    // Every text starts with an empty separator, so without the first test a locale that has none
    // would refuse plain numbers. The limit of three applies to the first group only.
    while (!milhares.empty() && texto.substr(i).starts_with(milhares) &&
           (agrupado || primeiros <= 3)) {
        i += milhares.size();
        // Digitos takes the whole run of digits, so with "." as separator both "1.23" and "1.2345"
        // are refused here, with counts of 2 and 4.
        if (Digitos(texto, i, n.inteiro) != 3)
            return std::nullopt;
        agrupado = true;
    }
    const std::string_view decimal = f.separadorDecimal;
    if (comFracao && texto.substr(i).starts_with(decimal)) {
        i += decimal.size();
        // A decimal separator must be followed by at least one digit.
        if (Digitos(texto, i, n.fracao) == 0)
            return std::nullopt;
    }
    if (i != texto.size())
        return std::nullopt;
    return n;
}

} // namespace Cli
