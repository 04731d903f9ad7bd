// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "pt_br_conventions.h"
#include "util/failure.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace {

using Util::Configuracao;

// Non-finite inputs for the writer tables. The text writers answer "0,000" for them, even
// RealParaTexto and FormatarInteiro, whose ordinary zero is "0", so a caller can tell the two
// apart there.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
// The magnitude of kMin64 has no positive 64-bit counterpart, so a writer that simply negated its
// input would overflow on it.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Every test runs under pt-BR separators and leaves the settings as it found them.
class TextoNumerico : public ConvencoesPtBr {};

// Text that cannot be read gives 0, so a zero row alone cannot tell a refusal from a real zero;
// the EhNumero test below draws that line. The extreme rows rely on the 80-bit extended long
// double: 1e4000 is finite there and the smallest subnormal is about 3.645E-4951.
TEST_F(TextoNumerico, TextoParaRealReadsTheLocaleFormOrGivesZero)
{
    struct Caso {
        const char* texto;
        long double esperado;
    };
    // The compiler's correctly rounded literals are the reference values.
    const Caso casos[] = {
        {"", 0},
        {" 12 345,5 ", 12345.5L},
        {" 1 234,5 ", 1234.5L},
        {"- 5", -5},
        {"-2,5e3", -2500},
        {"+7", 7},
        {"5,", 5},
        {",5", 0.5L},
        {"0,1", 0.1L},
        {"3,14159265358979323846", 3.14159265358979323846L},
        {"2E-2", 0.02L},
        {"1e", 1},
        {"1e+", 1},
        {"1,5E+3", 1500},
        {"1.234,5", 0}, // grouping is not accepted
        {"1.5", 0},     // the full stop is the thousands separator in pt-BR
        {",", 0},
        {"-", 0},
        {"e5", 0},
        {"abc", 0},
        {"1,2,3", 0},
        {"12a", 0},
        {"1e5x", 0},
        {"\t5", 0}, // only code 32 is a blank
        {"\xC2\xA0"
         "5",
         0}, // no-break space is not a blank either
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
        {"1e5000", 0}, // overflows a Real
        {"-1e5000", 0},
        {"1e-5000", 0},        // below the subnormals: zero
        {"1e-4940", 1e-4940L}, // a subnormal reads as its value
        {"-3,64519953188247E-4951", -std::numeric_limits<long double>::denorm_min()},
        {"1e-4951", 0}, // under half the smallest subnormal
        {"0e99999999999999999999", 0},
        {"1e4000", 1e4000L},
        {"00012,50", 12.5L},
    };
    // The comparison has no tolerance, so reading must round correctly to the last bit. Since -0
    // equals 0, the sign of a zero result is not checked.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Util::TextoParaReal(c.texto), c.esperado);
    }
}

// Separates text that reads as a number from text that merely falls back to 0. The edges are
// uneven: "," counts as a number but "-" does not, and "1e-5000" counts because it underflows to
// zero while "1e5000" is refused because it overflows.
TEST_F(TextoNumerico, EhNumeroTellsANumberFromTheFallback)
{
    for (const char* numero :
         {"0", "-0", " 12 345,5 ", "-2,5e3", "5,", ",5", ",", "1e", "1e-5000"}) {
        SCOPED_TRACE(numero);
        EXPECT_TRUE(Util::EhNumero(numero));
    }
    for (const char* texto :
         {"", " ", "abc", "1.234,5", "1.5", "1,2,3", "-", "e5", "\t5", "inf", "1e5000", "12a"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(Util::EhNumero(texto));
    }
}

// The plain reader stops at either separator, while the grouped one drops thousands separators and
// stops only at the decimal one: "51.545,5" gives 51 and 51545. The fields here are 64 bits wide,
// but the accepted range is that of 32 bits, so 2147483648 already gives 0.
TEST_F(TextoNumerico, IntegerReadersCutAtTheFirstSeparator)
{
    struct Caso {
        const char* texto;
        std::int64_t simples;  // TextoParaInteiro
        std::int64_t agrupado; // TextoAgrupadoParaInteiro
    };
    // Blanks vanish even between digits (" 4 2 " is 42), the fraction is cut rather than rounded
    // ("12,99" is 12), and an exponent or a stray letter turns the whole result into 0 instead of
    // keeping the leading digits.
    const Caso casos[] = {
        {"1.234", 1, 1234},
        {"12,99", 12, 12},
        {"12,7", 12, 12},
        {" 4 2 ", 42, 42},
        {"5.373.484", 5, 5373484},
        {"2.451.545", 2, 2451545},
        {"51.545,5", 51, 51545},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 0, 0},
        {"-2147483648", -2147483648LL, -2147483648LL},
        {"-2147483649", 0, 0},
        {"3000000000", 0, 0},
        {"99999999999999999999999", 0, 0},
        {"+5", 5, 5},
        {"-17", -17, -17},
        {"007", 7, 7},
        {"", 0, 0},
        {"-", 0, 0},
        {"+-5", 0, 0},
        {",5", 0, 0},
        {"abc", 0, 0},
        {"12a", 0, 0},
        {"1e3", 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Util::TextoParaInteiro(c.texto), c.simples);
        EXPECT_EQ(Util::TextoAgrupadoParaInteiro(c.texto), c.agrupado);
    }
}

// Thousands separators are accepted here, unlike in TextoParaReal: "51.545,25" is taken as
// 51545.25, and removing the whole part leaves 0.25. The fraction keeps the sign of the number.
TEST_F(TextoNumerico, FracaoDoTextoReadsGroupedTextAndPassesFailuresOn)
{
    struct Caso {
        const char* texto;
        long double esperado;
    };
    // The non-zero fractions are quarters and halves, which binary holds exactly, so subtracting
    // the whole part leaves no rounding residue. "1e30" shows that the whole part may exceed any
    // 64-bit integer.
    const Caso casos[] = {
        {"51.545,25", 0.25L}, {" 1,5 ", 0.5L}, {"-2,75", -0.75L}, {"7", 0},
        {"2.451.545", 0},     {"1e30", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Util::FracaoDoTexto(c.texto), c.esperado);
    }
    // Unreadable text must throw instead of passing for a zero fraction. Outer blanks are fine in
    // " 1,5 " above, but an inner one, as in "1 2,5", is refused although TextoParaReal would
    // accept it.
    for (const char* ruim : {"", "abc", "1 2,5", "1,5x", "1e99999", "\t1"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(Util::FracaoDoTexto(ruim), Util::Falha);
    }
}

// Thousands separators are left out of the count, but everything else before the decimal separator
// is counted, including a minus sign or a blank: "-12,5" gives 3 and "ab c" gives 4. The text need
// not be a number.
TEST_F(TextoNumerico, DigitosInteirosCountsCharactersBeforeTheDecimalSeparator)
{
    struct Caso {
        const char* texto;
        std::int64_t esperado;
    };
    const Caso casos[] = {
        {"51.545,250", 5}, {"51.545", 5},
        {"2451545", 7},    {"", 0},
        {"-12,5", 3},      {",5", 0},
        {"ab c", 4},       {"\xC3\xA7\xC3\xA3o,1", 3}, // "ção": characters, not bytes
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Util::DigitosInteiros(c.texto), c.esperado);
    }
}

// The value is rounded to 15 digits first and the layout chosen afterwards: plain from 0.0001 up
// to below 10^15, exponent form outside that. Trailing zeros are dropped, thousands are not
// grouped, and negative zero loses its sign.
TEST_F(TextoNumerico, RealParaTextoWritesFifteenSignificantDigits)
{
    struct Caso {
        long double valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {1234567.8L, "1234567,8"},
        {0.0001L, "0,0001"},
        {0.001L, "0,001"},
        {0.00002L, "2E-5"},
        {0.00009999L, "9,999E-5"},
        {123456789012345.6L, "123456789012346"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.5L, "1E15"}, // the rounding carries into a new digit
        {1e15L, "1E15"},
        {9.46053e15L, "9,46053E15"},
        {-1234.5L, "-1234,5"},
        {100, "100"},
        {0, "0"},
        {-0.0L, "0"},
        {0.1L, "0,1"},
        {1.0L / 3, "0,333333333333333"},
        {2.0L / 3, "0,666666666666667"},
        {-2.0L / 3, "-0,666666666666667"},
        {1e100L, "1E100"},
        {1.5e-300L, "1,5E-300"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {std::numeric_limits<long double>::max(), "1,18973149535723E4932"},
        {std::numeric_limits<long double>::denorm_min(), "3,64519953188247E-4951"},
        // Exact halves at the 16th digit go away from zero; printf would
        // send each of these to the even neighbour.
        {12345678901234.25L, "12345678901234,3"},
        {-12345678901234.25L, "-12345678901234,3"},
        {123456789012344.5L, "123456789012345"},
        {1234567890123445.0L, "1,23456789012345E15"},
        {0x1p-22L, "2,38418579101563E-7"}, // 2,384185791015625E-7
        {1000000000000005e6L, "1,00000000000001E21"},
        {0.5L, "0,5"},
        {kInf, "0,000"},
        {-kInf, "0,000"},
        {kNaN, "0,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Util::RealParaTexto(c.valor), c.esperado);
    }
}

// Away from exact halves, rounding to 15 digits must agree with the standard
// library's correctly rounded conversion, over the whole exponent range.
TEST_F(TextoNumerico, RealParaTextoAgreesWithToCharsAwayFromHalves)
{
    // Writer and reader both take their separators from these settings, so the round trip below
    // also covers a dot decimal. The fixture puts pt-BR back afterwards.
    Configuracao().separadorDecimal = ".";
    Configuracao().separadorMilhares = ",";
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced with
    // the same standard library.
    std::mt19937_64 gerador(20240611);
    // With a mantissa in [0.5, 1) the lower bound reaches into the subnormals without hitting
    // zero, and the upper bound stays below the overflow limit of 2^16384.
    std::uniform_int_distribution<int> expoentes(-16400, 16380);
    for (int i = 0; i < 600; ++i) {
        // Setting the top bit gives a full 64-bit significand, and scaling by 2^-64 puts it in
        // [0.5, 1): the top bit alone gives 2^63 * 2^-64 = 0.5.
        const long double mantissa = static_cast<long double>(gerador() | (1ULL << 63)) * 0x1p-64L;
        const long double valor = std::ldexp(i % 2 ? -mantissa : mantissa, expoentes(gerador));
        char referencia[64];
        // Precision 14 counts the digits after the point, which with the one before it makes 15.
        // to_chars writes no terminating null, so r.ptr must mark the end of the text from here
        // on.
        const auto r = std::to_chars(referencia, referencia + sizeof referencia, valor,
                                     std::chars_format::scientific, 14);
        // The reference is read back to a number because the two texts differ in layout, such as
        // plain against exponent form. Only the 15-digit values are compared.
        long double esperado = 0;
        std::from_chars(referencia, r.ptr, esperado);
        SCOPED_TRACE(std::string(referencia, r.ptr));
        EXPECT_EQ(Util::TextoParaReal(Util::RealParaTexto(valor)), esperado);
    }
}

// The cut works on the 15-digit rounding, not on the raw value: 123456789012345.6 first becomes
// 123456789012346 and then gets ",000". Values that RealParaTexto writes in exponent form come
// through as they are, with neither grouping nor padding.
TEST_F(TextoNumerico, FormatarRealGroupsAndCutsToThreeDecimals)
{
    struct Caso {
        long double valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {1234567.8L, "1.234.567,800"},
        {1234.56789L, "1.234,567"}, // cut, not rounded
        {2.9999L, "2,999"},
        {0.5L, "0,500"},
        {100, "100,000"},
        {123, "123,000"},
        {1234, "1.234,000"},
        {0.0001L, "0,000"},
        {0.00002L, "2E-5"},
        {123456789012345.6L, "123.456.789.012.346,000"},
        {9.46053e15L, "9,46053E15"},
        {-1234.5L, "-1.234,500"},
        {-123456.5L, "-123.456,500"}, // no separator after the sign
        {-0.5L, "-0,500"},
        {0, "0,000"},
        {kInf, "0,000"},
        {kNaN, "0,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Util::FormatarReal(c.valor), c.esperado);
    }
}

// Ties go to the even neighbour here, while RealParaTexto sends them away from zero: 2.5 gives "2"
// and 3.5 gives "4". Grouping follows rounding, so 999.5 becomes 1000 and then "1.000". Values
// outside the range give the text "0,000".
TEST_F(TextoNumerico, FormatarInteiroRoundsTiesToEvenAndGroups)
{
    struct Caso {
        long double valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {1234567.5L, "1.234.568"},
        {2.5L, "2"},
        {3.5L, "4"},
        {-2.5L, "-2"},
        {-3.5L, "-4"},
        {0.49999L, "0"},
        {-1234567.5L, "-1.234.568"},
        {999.5L, "1.000"},
        {9.2e18L, "9.200.000.000.000.000.000"},
        {-0x1p63L, "0,000"}, // a magnitude of 2^63 does not fit either
        {-0x1p63L + 1024, "-9.223.372.036.854.774.784"},
        {1e19L, "0,000"}, // does not fit in Int64
        {0x1p63L, "0,000"},
        {kInf, "0,000"},
        {kNaN, "0,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Util::FormatarInteiro(c.valor), c.esperado);
    }
}

TEST_F(TextoNumerico, IntegerWriters)
{
    EXPECT_EQ(Util::InteiroParaTexto(0), "0");
    EXPECT_EQ(Util::InteiroParaTexto(-5), "-5");
    EXPECT_EQ(Util::InteiroParaTexto(kMin64), "-9223372036854775808");
    EXPECT_EQ(Util::InteiroParaTexto(kMax64), "9223372036854775807");

    struct Grupo {
        std::int64_t valor;
        const char* esperado;
    };
    // Groups are split off from the right, and after the fourth separator the remaining digits
    // stay together: 12345678901234567 sheds 567, 234, 901 and 678 and keeps 12345 in front.
    // FormatarInteiro has no such limit; it writes 9.2e18 with six separators.
    const Grupo grupos[] = {
        {2451545, "2.451.545"},
        {999, "999"},
        {1000, "1.000"},
        {0, "0"},
        {-999, "-999"},
        {-123456, "-123.456"},
        {12345678901234567, "12345.678.901.234.567"}, // at most four separators
        {kMin64, "-9223372.036.854.775.808"},
    };
    for (const Grupo& g : grupos) {
        SCOPED_TRACE(g.esperado);
        EXPECT_EQ(Util::AgruparMilhares(g.valor), g.esperado);
    }

    struct Campo {
        std::int64_t parametro;
        std::int64_t valor;
        const char* zeros;   // ZerosAEsquerda(parametro, valor)
        const char* ultimos; // UltimosDigitos(parametro, valor)
    };
    // Both functions work on the written text, sign included. Padding -12 to width 5 puts two
    // zeros before the three characters, giving "00-12", and the last two characters of "-123" are
    // "23". Padding never shortens a longer text, and a count of zero or less keeps no characters.
    const Campo campos[] = {
        {3, 0, "000", "0"},
        {3, 7, "007", "7"},
        {2, 123, "123", "23"},
        {5, -12, "00-12", "-12"},
        {5, 2453365, "2453365", "53365"},
        {5, 2451545, "2451545", "51545"},
        {5, 123, "00123", "123"},
        {0, 123, "123", ""},
        {-1, 123, "123", ""},
        {2, -123, "-123", "23"},
    };
    // One parameter serves as width and as count. ZerosAEsquerda gets it narrowed to 32 bits,
    // which loses nothing for the values in this table.
    for (const Campo& c : campos) {
        SCOPED_TRACE(testing::Message() << c.parametro << ", " << c.valor);
        EXPECT_EQ(Util::ZerosAEsquerda(static_cast<std::int32_t>(c.parametro), c.valor), c.zeros);
        EXPECT_EQ(Util::UltimosDigitos(c.parametro, c.valor), c.ultimos);
    }
    // Kept out of the table because kMax64 would not survive the narrowing to 32 bits. A count far
    // beyond the length must return the whole text without overflowing.
    EXPECT_EQ(Util::UltimosDigitos(kMax64, 5), "5");
}

// The result must be the very long double that the literal denotes. 299792.458 guards against an
// inexact product with 1000 falling just short and losing the last decimal.
TEST_F(TextoNumerico, TruncarTresCasasCutsTowardZero)
{
    struct Caso {
        long double valor;
        long double esperado;
    };
    const Caso casos[] = {
        {1.23456L, 1.234L},
        {-1.23456L, -1.234L},
        {299792.458L, 299792.458L},
        {2.9999L, 2.999L},
        {1517.3815L, 1517.381L},
        {0.0001L, 0},
        {0.00002L, 0},              // exponent form below 0.0001: nothing before the 4th decimal
        {9.46053e15L, 9.46053e15L}, // exponent form from 10^15: already whole
        {kInf, 0},
        {kNaN, 0},
    };
    for (const Caso& c : casos) {
        // The narrowing to double serves only the failure message; the comparison keeps full
        // precision.
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.valor));
        EXPECT_EQ(Util::TruncarTresCasas(c.valor), c.esperado);
    }
}

// Separators are whole UTF-8 characters, not bytes: U+202F groups thousands
// in some locales, U+066B is the Arabic decimal separator.
TEST_F(TextoNumerico, MultiByteSeparators)
{
    Configuracao().separadorDecimal = "\xD9\xAB";
    Configuracao().separadorMilhares = "\xE2\x80\xAF";
    // The literal is split because a hex escape swallows all hex digits that follow: "\xAB5" would
    // be read as one oversized escape.
    EXPECT_EQ(Util::TextoParaReal("1\xD9\xAB"
                                  "5"),
              1.5L);
    EXPECT_EQ(Util::TextoParaReal("1\xE2\x80\xAF"
                                  "234"),
              0);
    EXPECT_EQ(Util::TextoParaReal("1\xD9"), 0); // half a separator
    EXPECT_EQ(Util::RealParaTexto(1234.5L), "1234\xD9\xAB"
                                            "5");
    // Each separator goes in whole between digit groups, and none follows the sign.
    EXPECT_EQ(Util::FormatarReal(-1234567.891L), "-1\xE2\x80\xAF"
                                                 "234\xE2\x80\xAF"
                                                 "567\xD9\xAB"
                                                 "891");
    EXPECT_EQ(Util::FormatarInteiro(1234567), "1\xE2\x80\xAF"
                                              "234\xE2\x80\xAF"
                                              "567");
    // Skipping the thousands separator must consume all three of its bytes, and the two-byte
    // decimal separator then ends the number.
    EXPECT_EQ(Util::TextoAgrupadoParaInteiro("2\xE2\x80\xAF"
                                             "451\xE2\x80\xAF"
                                             "545\xD9\xAB"
                                             "5"),
              2451545);
    EXPECT_EQ(Util::TextoParaInteiro("12\xD9\xAB"
                                     "9"),
              12);
    EXPECT_EQ(Util::FracaoDoTexto("51\xE2\x80\xAF"
                                  "545\xD9\xAB"
                                  "25"),
              0.25L);
    EXPECT_EQ(Util::DigitosInteiros("51\xE2\x80\xAF"
                                    "545\xD9\xAB"
                                    "25"),
              5);
    EXPECT_EQ(Util::TruncarTresCasas(1.23456L), 1.234L);
}

// An unset variable and an empty one stay distinct, so the exact state can be restored. The value
// is copied because a later setenv may invalidate the pointer from getenv.
std::optional<std::string> Locpath()
{
    const char* valor = std::getenv("LOCPATH");
    return valor ? std::optional<std::string>(valor) : std::nullopt;
}

// A comma locale compiled from glibc's sources (package "locales") into a
// private directory, for machines that have none installed. LOCPATH points at
// the directory while the object lives; then both go.
class LocalePrivado {
  public:
    // A failure at any step leaves pronto_ false instead of throwing, and the caller asks Pronto()
    // before using the locale.
    LocalePrivado()
    {
        std::string modelo =
            (std::filesystem::temp_directory_path() / "vortelix-locale-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, hence the writable string. If it fails, pasta_
        // stays empty and the destructor has nothing to remove.
        if (mkdtemp(modelo.data()) == nullptr)
            return;
        pasta_ = modelo;
        // Must be read before setenv below replaces the value.
        locpathAnterior_ = Locpath();
        const std::string comando =
            "localedef -i de_DE -f UTF-8 '" + pasta_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        // LOCPATH is changed only once localedef has exited with 0, so a failed build leaves the
        // environment untouched.
        if (std::system(comando.c_str()) == 0)
            pronto_ = setenv("LOCPATH", pasta_.c_str(), 1) == 0;
    }
    // The two clean-ups are independent: the environment is restored only if it was changed, but
    // the directory is removed even when localedef failed. The error_code overload reports removal
    // errors through erro, since throwing from a destructor would end the program.
    ~LocalePrivado()
    {
        if (pronto_) {
            if (locpathAnterior_)
                setenv("LOCPATH", locpathAnterior_->c_str(), 1);
            else
                unsetenv("LOCPATH");
        }
        if (!pasta_.empty()) {
            std::error_code erro;
            std::filesystem::remove_all(pasta_, erro);
        }
    }
    // A copy would restore LOCPATH and remove the same directory a second time.
    LocalePrivado(const LocalePrivado&) = delete;
    LocalePrivado& operator=(const LocalePrivado&) = delete;

    bool Pronto() const { return pronto_; }
    const std::string& Pasta() const { return pasta_; }

  private:
    std::string pasta_;
    std::optional<std::string> locpathAnterior_;
    // True only after the locale was compiled and LOCPATH was set; it also tells the destructor
    // whether there is a variable to restore.
    bool pronto_ = false;
};

// The C library's numeric locale must not leak into reading or writing.
TEST_F(TextoNumerico, IndependentOfTheCLocale)
{
    // A null name only queries the locale. The answer is copied because later setlocale calls may
    // overwrite the storage it points to.
    const std::string anterior = std::setlocale(LC_ALL, nullptr);
    const std::optional<std::string> locpathAnterior = Locpath();
    const char* usado = nullptr;
    // The first locale that can be set stays active for the calls below. A failed setlocale
    // changes nothing, so trying names in turn is harmless.
    for (const char* nome : {"de_DE.UTF-8", "pt_BR.UTF-8", "fr_FR.UTF-8", "de_DE.utf8"})
        if ((usado = std::setlocale(LC_ALL, nome)) != nullptr)
            break;
    std::optional<LocalePrivado> privado;
    if (usado == nullptr) {
        // Constructed only when no installed locale would do. It must exist before the next
        // setlocale, which finds the compiled locale through LOCPATH.
        privado.emplace();
        if (privado->Pronto())
            usado = std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    if (usado == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is available";

    // Results are collected while the comma locale is active and checked after it has been reset,
    // so a failed expectation cannot leave the locale changed.
    const long double lidoVirgula = Util::TextoParaReal("1234,5");
    const std::string escritoVirgula = Util::RealParaTexto(2.0L / 3);
    // Now the settings and the C locale disagree. A reader built on strtold would stop at the dot
    // in "1234.5" and return 1234.
    Configuracao().separadorDecimal = ".";
    Configuracao().separadorMilhares = ",";
    const long double lidoPonto = Util::TextoParaReal("1234.5");
    const std::string escritoPonto = Util::RealParaTexto(2.0L / 3);
    std::setlocale(LC_ALL, anterior.c_str());

    EXPECT_EQ(lidoVirgula, 1234.5L);
    EXPECT_EQ(escritoVirgula, "0,666666666666667");
    EXPECT_EQ(lidoPonto, 1234.5L);
    EXPECT_EQ(escritoPonto, "0.666666666666667");

    // The private locale leaves nothing behind.
    if (privado) {
        // Copied because Pasta() returns a reference into the object that reset() destroys on the
        // next line.
        const std::string pasta = privado->Pasta();
        privado.reset();
        EXPECT_FALSE(std::filesystem::exists(pasta)) << pasta;
        EXPECT_EQ(Locpath(), locpathAnterior);
    }
}

} // namespace
