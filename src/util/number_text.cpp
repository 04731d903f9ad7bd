// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/number_text.h"

#include "util/decimal_digits.h"
#include "util/failure.h"
#include "util/format_settings.h"
#include "util/number_reading.h"
#include "util/real_checked.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

namespace Util {

namespace {

// The first magnitude above the largest Int64.
constexpr long double kDoisA63 = 0x1p63L;

// Read from the settings on every call, so a changed separator takes effect at once.
const std::string& SeparadorDecimal()
{
    return Configuracao().separadorDecimal;
}
const std::string& SeparadorMilhares()
{
    return Configuracao().separadorMilhares;
}

// The fallback of the real-number formatters, "0,000" with the default separator.
std::string ZeroComTresCasas()
{
    return "0" + SeparadorDecimal() + "000";
}

// Only code 32 counts as a blank; tabs and no-break spaces stay and make the
// text unreadable.
std::string SemBrancos(std::string_view texto)
{
    std::string resultado;
    resultado.reserve(texto.size());
    for (char c : texto)
        if (c != ' ')
            resultado.push_back(c);
    return resultado;
}

std::string SemOcorrencias(std::string_view texto, std::string_view alvo)
{
    // An empty target would match everywhere without moving `i`, and the loop below would never
    // end.
    if (alvo.empty())
        return std::string(texto);
    std::string resultado;
    resultado.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        // Compares the whole target, so a separator of several UTF-8 bytes is dropped as a unit.
        if (texto.substr(i, alvo.size()) == alvo)
            i += alvo.size();
        else
            resultado.push_back(texto[i++]);
    }
    return resultado;
}

// UTF-8: every byte that is not a continuation byte starts a character.
std::int64_t ContarCaracteres(std::string_view texto)
{
    std::int64_t n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Digits of the integer part of `numero` ("-" optional, then digits) with a
// thousands separator before every third digit from the right, at most
// `maximo` of them and never directly after the sign.
std::string Agrupar(std::string_view numero, int maximo)
{
    const std::string& separador = SeparadorMilhares();
    std::string resultado;
    std::size_t inicio = 0;
    if (!numero.empty() && numero[0] == '-') {
        resultado.push_back('-');
        inicio = 1;
    }
    const std::string_view digitos = numero.substr(inicio);
    const std::size_t n = digitos.size();
    resultado.reserve(numero.size() + (n / 3) * separador.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t aDireita = n - i;
        // `aDireita` counts the digits from this one to the end. For 1234567 it is 6 at the 2 and
        // 3 at the 5, giving "1.234.567". A negative `maximo` means no limit; with a limit, the
        // digits further left stay in one long leading group.
        if (i > 0 && aDireita % 3 == 0 && (maximo < 0 || aDireita / 3 <= std::size_t(maximo)))
            resultado += separador;
        resultado.push_back(digitos[i]);
    }
    return resultado;
}

} // namespace

long double TextoParaReal(std::string_view texto)
{
    try {
        long double valor = 0;
        // Blanks go even between digits, so "1 234" reads as 1234.
        return LerReal(SemBrancos(texto), SeparadorDecimal(), valor) ? valor : 0.0L;
    } catch (...) {
        return 0;
    }
}

// Must prepare the text exactly as TextoParaReal does, or the two would disagree on what is a
// number.
bool EhNumero(std::string_view texto)
{
    try {
        long double valor = 0;
        return LerReal(SemBrancos(texto), SeparadorDecimal(), valor);
    } catch (...) {
        return false;
    }
}

std::int64_t TextoParaInteiro(std::string_view texto)
{
    try {
        std::string s = SemBrancos(texto);
        // Cutting at one separator and then at the other leaves the text before whichever comes
        // first: "2.451,5" becomes "2".
        for (const std::string* separador : {&SeparadorMilhares(), &SeparadorDecimal()}) {
            // find() reports an empty separator at position 0, which would cut away the whole
            // text.
            if (separador->empty())
                continue;
            const std::size_t p = s.find(*separador);
            if (p != std::string::npos)
                s.resize(p);
        }
        const char* inicio = s.data();
        const char* fim = s.data() + s.size();
        bool negativo = false;
        if (inicio != fim && (*inicio == '+' || *inicio == '-'))
            negativo = *inicio++ == '-';
        // Covers an empty text, a lone sign and a second sign.
        if (inicio == fim || !EhDigito(*inicio))
            return 0;
        std::uint64_t magnitude = 0;
        const auto [p, erro] = std::from_chars(inicio, fim, magnitude);
        // Trailing characters make the whole text unreadable: "12x" gives 0, not 12.
        if (erro != std::errc{} || p != fim)
            return 0;
        // The integer readers take 32-bit values only.
        if (magnitude > (negativo ? 2147483648ULL : 2147483647ULL))
            return 0;
        // At most 2^31 here, so neither the conversion nor the negation can overflow.
        const auto valor = static_cast<std::int64_t>(magnitude);
        return negativo ? -valor : valor;
    } catch (...) {
        return 0;
    }
}

std::int64_t TextoAgrupadoParaInteiro(std::string_view texto)
{
    try {
        // The separators must go first: TextoParaInteiro alone would stop at the first one and
        // read "2.451.545" as 2.
        return TextoParaInteiro(SemOcorrencias(texto, SeparadorMilhares()));
    } catch (...) {
        return 0;
    }
}

long double FracaoDoTexto(std::string_view texto)
{
    // Unlike TextoParaReal, this trims blanks at the ends only; one between digits makes the text
    // invalid and throws.
    const std::string s = SemOcorrencias(texto, SeparadorMilhares());
    std::string_view numero = s;
    const std::size_t primeiro = numero.find_first_not_of(' ');
    numero = primeiro == std::string_view::npos ? std::string_view{} : numero.substr(primeiro);
    // For an empty view npos + 1 wraps to 0, so it stays empty and LerReal rejects it.
    numero = numero.substr(0, numero.find_last_not_of(' ') + 1);
    long double valor = 0;
    if (!LerReal(numero, SeparadorDecimal(), valor))
        throw Falha("'" + std::string(texto) + "' não é um valor de ponto flutuante válido");
    return ParteFracionaria(valor);
}

std::int64_t DigitosInteiros(std::string_view texto)
{
    try {
        const std::string s = SemOcorrencias(texto, SeparadorMilhares());
        const std::string& separador = SeparadorDecimal();
        // A sign or blank before the separator counts as a character: "-12,5" gives 3.
        const std::size_t p = separador.empty() ? std::string::npos : s.find(separador);
        return ContarCaracteres(p == std::string::npos ? std::string_view(s)
                                                       : std::string_view(s).substr(0, p));
    } catch (...) {
        // Only an allocation can fail here; count in place instead.
        return ContarCaracteres(texto);
    }
}

std::string RealParaTexto(long double valor)
{
    try {
        if (!std::isfinite(valor))
            return ZeroComTresCasas();
        // Also catches negative zero, which is therefore written without a sign.
        if (valor == 0)
            return "0";
        // The value is read as 0.digitos x 10^expoente: digits 12345 with exponent 4 stand for
        // 1234,5.
        const DigitosDecimais d = QuinzeDigitos(valor);
        const std::string& separador = SeparadorDecimal();
        const int n = static_cast<int>(d.digitos.size());
        const int e = d.expoente;
        std::string s;
        if (std::signbit(valor))
            s.push_back('-');
        if (e >= -3 && e <= 15) {
            if (e > 0) {
                // No decimals: zeros fill the places up to the units, so digits 15 with exponent 4
                // give "1500".
                if (n <= e) {
                    s += d.digitos;
                    s.append(static_cast<std::size_t>(e - n), '0');
                } else {
                    s.append(d.digitos, 0, static_cast<std::size_t>(e));
                    s += separador;
                    s.append(d.digitos, static_cast<std::size_t>(e));
                }
            } else {
                // Digits 12 with exponent -3 give "0,00012".
                s += '0';
                s += separador;
                s.append(static_cast<std::size_t>(-e), '0');
                s += d.digitos;
            }
        } else {
            s.push_back(d.digitos[0]);
            if (n > 1) {
                s += separador;
                s.append(d.digitos, 1);
            }
            s += 'E';
            // One digit now stands before the separator, so the written exponent is one lower: 16
            // becomes "E15".
            s += std::to_string(e - 1);
        }
        return s;
    } catch (...) {
        return ZeroComTresCasas();
    }
}

std::string InteiroParaTexto(std::int64_t valor)
{
    try {
        // The longest Int64 text, that of -2^63, has 20 characters.
        char buffer[24];
        const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor);
        if (erro != std::errc{})
            return "0";
        return std::string(buffer, fim);
    } catch (...) {
        return "0";
    }
}

std::string FormatarReal(long double valor)
{
    try {
        const std::string s = RealParaTexto(valor);
        // In this form the digits before the separator are not the integer part, so grouping and
        // padding would be wrong.
        if (s.find('E') != std::string::npos)
            return s;
        const std::string& separador = SeparadorDecimal();
        const std::size_t p = s.find(separador);
        std::string resultado = Agrupar(std::string_view(s).substr(0, p), -1);
        resultado += separador;
        if (p == std::string::npos) {
            resultado += "000";
        } else {
            // The general text has only ASCII digits after the separator.
            std::string casas = s.substr(p + separador.size(), 3);
            // Pads short decimals: 1234,5 becomes "1.234,500".
            casas.append(3 - casas.size(), '0');
            resultado += casas;
        }
        return resultado;
    } catch (...) {
        return ZeroComTresCasas();
    }
}

std::string FormatarInteiro(long double valor)
{
    try {
        if (!std::isfinite(valor))
            return ZeroComTresCasas();
        // Nearest, ties to even, done by hand so that the FPU's rounding mode
        // does not matter; valor - trunc(valor) is exact.
        long double inteiro = std::trunc(valor);
        const long double resto = std::fabs(valor - inteiro);
        const long double passo = std::signbit(valor) ? -1.0L : 1.0L;
        // `resto` has no sign and `passo` moves away from zero, so both signs round alike: 2.5
        // gives 2, 3.5 gives 4, -3.5 gives -4.
        if (resto > 0.5L || (resto == 0.5L && std::fmod(inteiro, 2.0L) != 0))
            inteiro += passo;
        // A magnitude of 2^63 or more does not fit, -2^63 included.
        if (std::fabs(inteiro) >= kDoisA63)
            return ZeroComTresCasas();
        // The range check above must come first, as converting an out-of-range value is undefined
        // behaviour.
        return Agrupar(InteiroParaTexto(static_cast<std::int64_t>(inteiro)), -1);
    } catch (...) {
        return ZeroComTresCasas();
    }
}

std::string AgruparMilhares(std::int64_t valor)
{
    try {
        // Four separators cover 15 digits; a 16-digit value starts with a group of four:
        // "1234.567.890.123.456".
        return Agrupar(InteiroParaTexto(valor), 4);
    } catch (...) {
        return "0";
    }
}

std::string ZerosAEsquerda(std::int32_t largura, std::int64_t valor)
{
    try {
        std::string s = InteiroParaTexto(valor);
        // The sign is tested before the cast, because a negative width would become a huge
        // unsigned one. The minus counts towards the width: width 4 and -5 give "00-5".
        if (largura > 0 && static_cast<std::size_t>(largura) > s.size())
            s.insert(0, static_cast<std::size_t>(largura) - s.size(), '0');
        return s;
    } catch (...) {
        return "0";
    }
}

std::string UltimosDigitos(std::int64_t quantidade, std::int64_t valor)
{
    const std::string s = InteiroParaTexto(valor);
    if (quantidade <= 0)
        return {};
    // Also keeps the subtraction below from wrapping.
    if (static_cast<std::uint64_t>(quantidade) >= s.size())
        return s;
    // Two characters of 2004 give "04".
    return s.substr(s.size() - static_cast<std::size_t>(quantidade));
}

// Cuts the 15-digit text rather than the binary value: a decimal such as 1.001, stored slightly
// low, could lose its last digit if it were scaled by 1000 and truncated.
long double TruncarTresCasas(long double valor)
{
    try {
        std::string s = RealParaTexto(valor);
        if (s.find('E') != std::string::npos) {
            // Exponent form: from 10^15 up the general text has no decimals to
            // cut; below 0.0001 nothing is left before the fourth decimal.
            return std::fabs(valor) >= 1 ? TextoParaReal(s) : 0.0L;
        }
        const std::string& separador = SeparadorDecimal();
        const std::size_t p = s.find(separador);
        // With "1,23456" the separator is at 1, so the text is cut to 5 bytes, "1,234"; three
        // decimals or fewer stay as they are.
        if (p != std::string::npos && s.size() > p + separador.size() + 3)
            s.resize(p + separador.size() + 3);
        return TextoParaReal(s);
    } catch (...) {
        return 0;
    }
}

} // namespace Util
