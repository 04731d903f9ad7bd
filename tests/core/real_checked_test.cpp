#include "util/failure.h"
#include "util/real_checked.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr long double kMax = std::numeric_limits<long double>::max();
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

TEST(RealVerificado, FailuresThrowInsteadOfGivingInfinityOrNaN)
{
    struct Caso {
        const char* nome;
        std::function<void()> operacao;
    };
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

} // namespace
