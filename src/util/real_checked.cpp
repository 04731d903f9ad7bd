// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/real_checked.h"

#include "util/failure.h"

#include <cmath>

namespace Util {

namespace {

constexpr long double kDoisA63 = 0x1p63L;

long double Finito(long double x)
{
    if (std::isnan(x))
        throw Falha("Operação de ponto flutuante inválida");
    if (std::isinf(x))
        throw Falha("Estouro de ponto flutuante");
    return x;
}

} // namespace

long double Somar(long double a, long double b)
{
    return Finito(Finito(a) + Finito(b));
}

long double Subtrair(long double a, long double b)
{
    return Finito(Finito(a) - Finito(b));
}

long double Multiplicar(long double a, long double b)
{
    return Finito(Finito(a) * Finito(b));
}

long double Dividir(long double a, long double b)
{
    if (Finito(b) == 0)
        throw Falha("Divisão de ponto flutuante por zero");
    return Finito(Finito(a) / b);
}

long double Logaritmo(long double x)
{
    if (Finito(x) <= 0)
        throw Falha("Operação de ponto flutuante inválida");
    return std::log(x);
}

long double Exponencial(long double x)
{
    return Finito(std::exp(Finito(x)));
}

std::int64_t MultiplicarInteiros(std::int64_t a, std::int64_t b)
{
    std::int64_t produto = 0;
    if (__builtin_mul_overflow(a, b, &produto))
        throw Falha("Estouro de inteiro");
    return produto;
}

std::int64_t ParteInteira(long double valor)
{
    if (!std::isfinite(valor))
        throw Falha("Operação de ponto flutuante inválida");
    const long double inteiro = std::trunc(valor);
    if (inteiro < -kDoisA63 || inteiro >= kDoisA63)
        throw Falha("Valor fora do intervalo de inteiros de 64 bits");
    return static_cast<std::int64_t>(inteiro);
}

long double ParteFracionaria(long double valor)
{
    // Every Real of magnitude 2^63 or more is whole, so only a value that is
    // not finite has no fractional part.
    if (!std::isfinite(valor))
        throw Falha("Operação de ponto flutuante inválida");
    return valor - std::trunc(valor);
}

std::int64_t Teto(long double valor)
{
    // ceil rather than "integer part of value + 1": the same for the
    // non-negative values it is called with, and still a ceiling below zero.
    if (!std::isfinite(valor))
        throw Falha("Operação de ponto flutuante inválida");
    return ParteInteira(std::ceil(valor));
}

} // namespace Util
