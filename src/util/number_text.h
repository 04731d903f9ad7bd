// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Reading numbers from edit texts and writing them back in the locale's
// conventions (decimal and thousands separators of Util::Configuracao()).
//
// Real is long double (x86-64: 64-bit significand), Int64 std::int64_t.
// Unless marked "throws Util::Falha", an operation catches every failure and
// returns its fallback.

#include <cstdint>
#include <string>
#include <string_view>

namespace Util {

// An ASCII decimal digit.
constexpr bool EhDigito(char c)
{
    return c >= '0' && c <= '9';
}

// Blanks (code 32) removed anywhere, then an optionally signed decimal number
// with at most one decimal separator and an optional exponent; grouping is not
// accepted. Unreadable or overflowing text gives 0. Independent of the C locale.
long double TextoParaReal(std::string_view texto);

// Whether TextoParaReal reads the text as a number rather than falling back to 0.
bool EhNumero(std::string_view texto);

// Integer part up to the first separator of either kind, 32-bit range; else 0.
std::int64_t TextoParaInteiro(std::string_view texto);

// Thousands separators dropped, then TextoParaInteiro: "2.451.545" -> 2451545.
std::int64_t TextoAgrupadoParaInteiro(std::string_view texto);

// Fractional part of a grouped number text ("51.545,25" -> 0.25).
// Throws Util::Falha when the text is not a number.
long double FracaoDoTexto(std::string_view texto);

// Characters (not bytes) before the first decimal separator, thousands
// separators not counted; the whole length when there is none. Never fails.
std::int64_t DigitosInteiros(std::string_view texto);

// General text: 15 significant digits (halves away from zero), fixed form for
// decimal exponents -3..15, exponent form ("9,46053E15", "2E-5") otherwise.
std::string RealParaTexto(long double valor);

std::string InteiroParaTexto(std::int64_t valor);

// General text grouped, with exactly three decimals (cut, not rounded);
// exponent form is returned unchanged.
std::string FormatarReal(long double valor);

// Rounded (ties to even) to an integer and grouped; "0,000" when out of range.
std::string FormatarInteiro(long double valor);

// Grouped with at most four thousands separators.
std::string AgruparMilhares(std::int64_t valor);

// Zero-filled to the width, never cut; the zeros go in front of a minus sign.
std::string ZerosAEsquerda(std::int32_t largura, std::int64_t valor);

// The last `quantidade` characters of the integer text, or all of it.
std::string UltimosDigitos(std::int64_t quantidade, std::int64_t valor);

// Cut (toward zero) after the third decimal of the general text.
long double TruncarTresCasas(long double valor);

} // namespace Util
