// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/number_reading.h"

#include "util/number_text.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace Util {

namespace {

// The digits of the smallest normal Real, 2^-16382, after the decimal point:
// exactly 16382 of them.
const std::string& DigitosDoMenorNormal()
{
    static const std::string digitos = [] {
        std::string texto(16400, '\0');
        const auto [fim, erro] =
            std::to_chars(texto.data(), texto.data() + texto.size(),
                          std::numeric_limits<long double>::min(), std::chars_format::fixed, 16382);
        texto.resize(erro == std::errc{} ? static_cast<std::size_t>(fim - texto.data()) : 2);
        return texto.substr(2); // after "0."
    }();
    return digitos;
}

// A value below the smallest normal Real, which from_chars refuses: x =
// 0.digitos x 10^posicao, digitos without leading zeros, posicao <= 0. The
// exact decimal sum x + 2^-16382 lies in the binade whose spacing is that of
// the subnormals, so its one rounding there, less 2^-16382 (exact), is x
// rounded to the nearest subnormal. False when the sum cannot be read.
bool LerSubnormal(const std::string& digitos, long long posicao, bool negativo, long double& valor)
{
    const std::string& minimo = DigitosDoMenorNormal();
    std::string soma(static_cast<std::size_t>(-posicao), '0');
    soma += digitos;
    if (soma.size() < minimo.size())
        soma.append(minimo.size() - soma.size(), '0');
    int vaiUm = 0;
    for (std::size_t i = minimo.size(); i-- > 0;) {
        const int d = (soma[i] - '0') + (minimo[i] - '0') + vaiUm;
        soma[i] = static_cast<char>('0' + d % 10);
        vaiUm = d / 10;
    }
    // x < 2^-16382, so the sum stays below 2^-16381 < 1: no carry is left.
    soma.insert(0, "0.");
    long double lido = 0;
    const auto [fim, erro] = std::from_chars(soma.data(), soma.data() + soma.size(), lido);
    if (erro != std::errc{} || fim != soma.data() + soma.size())
        return false;
    const long double x = lido - std::numeric_limits<long double>::min();
    valor = negativo ? -x : x;
    return true;
}

} // namespace

bool LerReal(std::string_view texto, std::string_view separador, long double& valor)
{
    std::size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
        negativo = texto[i++] == '-';

    std::string inteiros, fracao;
    bool temSeparador = false;
    while (i < texto.size()) {
        if (EhDigito(texto[i])) {
            (temSeparador ? fracao : inteiros).push_back(texto[i++]);
        } else if (!temSeparador && !separador.empty() &&
                   texto.substr(i, separador.size()) == separador) {
            temSeparador = true;
            i += separador.size();
        } else {
            break;
        }
    }
    if (inteiros.empty() && fracao.empty() && !temSeparador)
        return false;

    std::string expoente;
    bool expoenteNegativo = false;
    if (i < texto.size() && (texto[i] == 'E' || texto[i] == 'e')) {
        ++i;
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
            expoenteNegativo = texto[i++] == '-';
        while (i < texto.size() && EhDigito(texto[i]))
            expoente.push_back(texto[i++]);
    }
    if (i != texto.size())
        return false;

    std::string normal;
    normal.reserve(inteiros.size() + fracao.size() + expoente.size() + 6);
    if (negativo)
        normal += '-';
    normal += inteiros.empty() ? "0" : inteiros;
    normal += '.';
    normal += fracao.empty() ? "0" : fracao;
    if (!expoente.empty()) {
        normal += expoenteNegativo ? "e-" : "e";
        normal += expoente;
    }

    long double lido = 0;
    const auto [fim, erro] = std::from_chars(normal.data(), normal.data() + normal.size(), lido);
    if (erro == std::errc::result_out_of_range) {
        // from_chars reports underflow and overflow alike; tell them apart by
        // the decimal magnitude of the text: 10^(magnitude-1) <= |x| < 10^magnitude.
        const std::string digitos = inteiros + fracao;
        const std::size_t primeiro = digitos.find_first_not_of('0');
        if (primeiro == std::string::npos) {
            valor = 0;
            return true;
        }
        long long magnitude =
            static_cast<long long>(inteiros.size()) - static_cast<long long>(primeiro);
        long long e = 0;
        for (char c : expoente) {
            e = e * 10 + (c - '0');
            if (e > 1'000'000'000LL)
                break;
        }
        magnitude += expoenteNegativo ? -e : e;
        if (magnitude > 0)
            return false;
        // Below 10^-4951, under half the smallest subnormal, only zero is near.
        if (magnitude <= -4951) {
            valor = negativo ? -0.0L : 0.0L;
            return true;
        }
        return LerSubnormal(digitos.substr(primeiro), magnitude, negativo, valor);
    }
    if (erro != std::errc{} || fim != normal.data() + normal.size())
        return false;
    valor = lido;
    return true;
}

} // namespace Util
