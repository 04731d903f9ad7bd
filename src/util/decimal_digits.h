// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The 15 significant digits of a Real that the general number text
// (Util::RealParaTexto) shows, found two ways: an exact one that reads the
// whole decimal expansion, and a fast one in 128-bit integers that the writers
// use. Both give the same digits for every finite value other than zero; the
// fast way hands a value it cannot decide over to the exact one, and
// tests/core/decimal_digits_test.cpp checks the two agree next to halves over
// the whole exponent range, where the fast scaling is approximate.

#include <string>

namespace Util {

// |valor| = 0.d1d2d3... x 10^expoente: the digits rounded to at most 15,
// halves away from zero (the 16th digit of the exact expansion alone decides,
// where printf would send a true half to the even neighbour), trailing zeros
// dropped.
struct DigitosDecimais {
    std::string digitos;
    int expoente = 0;
};

// The digits of a finite valor other than zero, fast. Equal to
// QuinzeDigitosExatos(valor) for every such value.
DigitosDecimais QuinzeDigitos(long double valor);

// The digits of a finite valor other than zero, from its whole decimal
// expansion (up to about 16,500 digits for the smallest values). Throws
// Util::Falha when the expansion cannot be written.
DigitosDecimais QuinzeDigitosExatos(long double valor);

} // namespace Util
