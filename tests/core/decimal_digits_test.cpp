// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/decimal_digits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

// The reference, written here apart from the code under test: the whole
// decimal expansion of |valor| from to_chars (exact once it asks for every
// digit), rounded to 15 significant digits with the 16th digit alone
// deciding, halves away from zero.
Util::DigitosDecimais Referencia(long double valor)
{
    int e2 = 0;
    (void)std::frexp(valor, &e2);
    const int precisao = (e2 < 64 ? 64 - e2 : 0) + (e2 > 0 ? e2 * 30103 / 100000 + 2 : 0) + 2;
    std::string texto(static_cast<std::size_t>(precisao) + 32, '\0');
    const auto r = std::to_chars(texto.data(), texto.data() + texto.size(), std::fabs(valor),
                                 std::chars_format::scientific, precisao);
    texto.resize(static_cast<std::size_t>(r.ptr - texto.data()));
    // "d.ddd...e-xxxx": the first 15 digits, and the 16th at index 16.
    std::string digitos = texto.substr(0, 1) + texto.substr(2, 14);
    int expoente = std::stoi(texto.substr(texto.find('e') + 1)) + 1;
    if (texto[16] >= '5') {
        int i = 14;
        while (i >= 0 && digitos[i] == '9')
            digitos[i--] = '0';
        if (i >= 0) {
            ++digitos[i];
        } else {
            digitos.insert(0, "1");
            ++expoente;
        }
    }
    digitos.resize(std::min<std::size_t>(15, digitos.find_last_not_of('0') + 1));
    return {digitos, expoente};
}

std::string Escrito(const Util::DigitosDecimais& d)
{
    return "0." + d.digitos + "E" + std::to_string(d.expoente);
}

// The fast way must give what the exact one gives, and both the reference.
void ConfereComAReferencia(long double valor)
{
    const std::string esperado = Escrito(Referencia(valor));
    SCOPED_TRACE(esperado);
    EXPECT_EQ(Escrito(Util::QuinzeDigitosExatos(valor)), esperado);
    EXPECT_EQ(Escrito(Util::QuinzeDigitos(valor)), esperado);
}

TEST(QuinzeDigitos, RoundsAsTheExactExpansionSays)
{
    struct Caso {
        long double valor;
        const char* digitos;
        int expoente;
    };
    const Caso casos[] = {
        {1234567.8L, "12345678", 7},
        {0.0001L, "1", -3},
        {-1234.5L, "12345", 4},
        {1.0L / 3, "333333333333333", 0},
        {2.0L / 3, "666666666666667", 0},
        {999999999999999.5L, "1", 16}, // the rounding carries into a new digit
        // Exact halves at the 16th digit go away from zero.
        {12345678901234.25L, "123456789012343", 14},
        {123456789012344.5L, "123456789012345", 15},
        {0x1p-22L, "238418579101563", -6}, // 2,384185791015625E-7
        {std::numeric_limits<long double>::denorm_min(), "364519953188247", -4950},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitos);
        for (const Util::DigitosDecimais& d :
             {Util::QuinzeDigitos(c.valor), Util::QuinzeDigitosExatos(c.valor)}) {
            EXPECT_EQ(d.digitos, c.digitos);
            EXPECT_EQ(d.expoente, c.expoente);
        }
    }
}

// Values next to a half at the 16th digit, at the ends of the exponent range
// where the fast scaling is approximate: the long double nearest to each
// 16-digit half and its two neighbours.
TEST(QuinzeDigitos, FastWayEqualsTheExactOneNextToHalves)
{
    const char* const metades[] = {
        "1.234567890123455e-4000", "9.999999999999995e-4000", "1.000000000000005e-4950",
        "3.645199531882475e-4951", "6.666666666666665e-321",  "4.440892098500625e-16",
        "1.000000000000005e-14",   "7.777777777777775e40",    "1.189731495357225e4932",
        "9.999999999999995e4000",  "2.718281828459045e1000",  "5.000000000000005e300",
    };
    for (const char* metade : metades) {
        SCOPED_TRACE(metade);
        // strtold, not from_chars, which refuses the subnormal ones ("C" locale here).
        const long double perto = std::strtold(metade, nullptr);
        ASSERT_NE(perto, 0);
        for (long double valor :
             {std::nextafter(perto, 0.0L), perto,
              std::nextafter(perto, std::numeric_limits<long double>::max()), -perto}) {
            if (valor != 0) // below the smallest subnormal
                ConfereComAReferencia(valor);
        }
    }
}

// Random values over the whole exponent range, with the same reference.
TEST(QuinzeDigitos, FastWayEqualsTheExactOneOverTheWholeRange)
{
    std::mt19937_64 gerador(20251216);
    std::uniform_int_distribution<int> expoentes(-16440, 16380);
    for (int i = 0; i < 300; ++i) {
        const long double mantissa = static_cast<long double>(gerador() | (1ULL << 63)) * 0x1p-64L;
        ConfereComAReferencia(std::ldexp(mantissa, expoentes(gerador)));
    }
}

} // namespace
