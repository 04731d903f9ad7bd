// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Real arithmetic that fails instead of yielding infinity or NaN. The x87
// unit's exceptions stay masked in C++, so every operation whose result could
// leave the finite range is checked here and throws Util::Falha.

#include <cstdint>

namespace Util {

long double Somar(long double a, long double b);
long double Subtrair(long double a, long double b);
long double Multiplicar(long double a, long double b);
long double Dividir(long double a, long double b); // also fails for b = 0

long double Logaritmo(long double x);   // natural; fails for x <= 0
long double Exponencial(long double x); // e^x; fails on overflow, underflow gives 0

std::int64_t MultiplicarInteiros(std::int64_t a, std::int64_t b); // fails on overflow

// Cut toward zero. Fails when not finite or outside Int64.
std::int64_t ParteInteira(long double valor);

// valor - ParteInteira(valor), sign of the value; fails when not finite.
long double ParteFracionaria(long double valor);

// Ceiling. Fails when not finite or outside Int64.
std::int64_t Teto(long double valor);

} // namespace Util
