// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/failure.h"
#include "util/real_checked.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

// Runs the Util arithmetic helpers on ordinary, extreme and non-finite long double values, and on
// 64-bit integers. A result that would be infinite or NaN, or would not fit Int64, has to surface
// as Util::Falha, while finite results come back exactly. The constants below supply the edge
// values, and the tests walk tables of cases with a trace naming the failing row.
constexpr long double kMax = std::numeric_limits<long double>::max();
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

TEST(RealVerificado, FailuresThrowInsteadOfGivingInfinityOrNaN)
{
    struct Caso {
        const char* nome;
        std::function<void()> operacao;
    };
    // Two groups of rows: finite operands whose result leaves the range, and operands that are
    // already infinite or NaN, which must fail too instead of being carried on. exp 12000
    // overflows even the 80-bit extended format, whose largest finite value is about e^11356.
    const Caso casos[] = {
        {"1 / 0", [] { Util::Dividir(1, 0); }},
        {"0 / 0", [] { Util::Dividir(0, 0); }},
        {"max / 0.5", [] { Util::Dividir(kMax, 0.5L); }},
        {"max * 2", [] { Util::Multiplicar(kMax, 2); }},
        {"max + max", [] { Util::Somar(kMax, kMax); }},
        {"-max - max", [] { Util::Subtrair(-kMax, kMax); }},
        {"ln 0", [] { Util::Logaritmo(0); }},
        {"ln -1", [] { Util::Logaritmo(-1); }},
        {"exp 12000", [] { Util::Exponencial(12000); }},
        {"inf + 1", [] { Util::Somar(kInf, 1); }},
        {"nan * 1", [] { Util::Multiplicar(kNaN, 1); }},
        {"ln nan", [] { Util::Logaritmo(kNaN); }},
        {"int64 max * 2",
         [] { Util::MultiplicarInteiros(std::numeric_limits<std::int64_t>::max(), 2); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_THROW(c.operacao(), Util::Falha);
    }
}

TEST(RealVerificado, FiniteResultsPassThrough)
{
    EXPECT_EQ(Util::Dividir(1, 4), 0.25L);
    EXPECT_EQ(Util::Logaritmo(1), 0);
    EXPECT_EQ(Util::Exponencial(0), 1);
    EXPECT_EQ(Util::Exponencial(-1e6L), 0); // underflow is no failure
    EXPECT_EQ(Util::Subtrair(10, 9.5L), 0.5L);
    EXPECT_EQ(Util::MultiplicarInteiros(-3, 4), -12);
}

TEST(RealVerificado, IntegerAndFractionalPartsFailOutsideInt64)
{
    struct Caso {
        long double valor;
        std::int64_t inteira;
        long double fracao;
        std::int64_t teto;
    };
    // The whole part is cut toward zero and the fraction keeps the sign: -2.7 gives -2 and -0.7,
    // and its ceiling is -2. Fractions such as -2.7L + 2 repeat the literal on purpose, because
    // -0.7L rounds differently and would fail an exact comparison.
    const Caso casos[] = {
        {-2.7L, -2, -2.7L + 2, -2},
        {-2.75L, -2, -0.75L, -2},
        {2.5L, 2, 0.5L, 3},
        {59.0L, 59, 0, 59},
        {59.0001L, 59, 59.0001L - 59, 60},
        {2.0L, 2, 0, 2},
        {2.1L, 2, 2.1L - 2, 3},
        {0, 0, 0, 0},
        {-0.5L, 0, -0.5L, 0},
        {-2.5L, -2, -0.5L, -2}, // a true ceiling below zero too
        {0x1p63L - 1, kMax64, 0, kMax64},
        {-0x1p63L, kMin64, 0, kMin64},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.valor));
        EXPECT_EQ(Util::ParteInteira(c.valor), c.inteira);
        EXPECT_EQ(Util::ParteFracionaria(c.valor), c.fracao);
        EXPECT_EQ(Util::Teto(c.valor), c.teto);
    }
    EXPECT_EQ(Util::ParteFracionaria(1e30L), 0); // whole beyond Int64, no failure

    // Int64 is asymmetric: -2^63 fits, as the table shows, but +2^63 is already one too many.
    // Below the minimum, the step of 2048 is large enough to survive even in a 53-bit mantissa.
    for (long double ruim : {0x1p63L, -0x1p63L - 2048, 1e19L, kInf, -kInf, kNaN}) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(ruim));
        EXPECT_THROW(Util::ParteInteira(ruim), Util::Falha);
        EXPECT_THROW(Util::Teto(ruim), Util::Falha);
    }
    for (long double ruim : {kInf, -kInf, kNaN})
        EXPECT_THROW(Util::ParteFracionaria(ruim), Util::Falha);
}

} // namespace
