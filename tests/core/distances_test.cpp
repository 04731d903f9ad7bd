// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/distance_input.h"
#include "calc/distances.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <string>

namespace {

using Util::Configuracao;

// Checks how a typed distance is read and how it is converted between light-years, parsecs,
// astronomical units and kilometres. LerDistancia turns the text into a number by the separators
// in Util::Configuracao(), and the conversions multiply that number out and write the results with
// the same separators. CalculoDistaX gives the window's three figures; ConverterDistancia starts
// from any of the four units, with the window's constants or the IAU's, and the tests tie the two
// together. Its arrays are indexed in the order of Unidade: light-years, parsecs, astronomical
// units, kilometres.
class Distancias : public ConvencoesPtBr {};

TEST_F(Distancias, CalculoDistaX)
{
    struct Caso {
        const char* anosLuz;
        const char *pc, *ua, *km;
    };
    // One light-year counts as 0,3067 parsecs, 63.239 astronomical units and 9,46053E12 km. 105
    // light-years give a kilometre figure of 15 integer digits, still written in full; 106 need 16
    // and switch to the exponent form. Unreadable texts count as 0 and are not refused.
    const Caso casos[] = {
        {"1", "0,306", "63.239,000", "9.460.530.000.000,000"}, // parsecs cut, not rounded
        {"10", "3,067", "632.390,000", "94.605.300.000.000,000"},
        {"105", "32,203", "6.640.095,000", "993.355.650.000.000,000"},
        {"106", "32,510", "6.703.334,000", "1,00281618E15"},
        {"32767", "10.049,638", "2.072.152.313,000", "3,0999318651E17"},
        {"32.767", "10.049,638", "2.072.152.313,000", "3,0999318651E17"}, // grouped
        {"1.000", "306,700", "63.239.000,000", "9,46053E15"},
        {"0", "0,000", "0,000", "0,000"},
        {"", "0,000", "0,000", "0,000"},
        {"abc", "0,000", "0,000", "0,000"},
        {"1.5", "0,000", "0,000", "0,000"},
        {"-1", "-0,306", "-63.239,000", "-9.460.530.000.000,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.anosLuz);
        const Calc::Resultado<Calc::Distancias> d = Calc::CalculoDistaX(c.anosLuz);
        EXPECT_THAT(d, Aceito());
        // EXPECT_THAT does not end the test, so a refused result has to be skipped before it is
        // dereferenced.
        if (!d)
            continue;
        EXPECT_EQ(d->parsecs, c.pc);
        EXPECT_EQ(d->unidadesAstronomicas, c.ua);
        EXPECT_EQ(d->quilometros, c.km);
    }
    // Only an absurd value overflows a product.
    EXPECT_THAT(Calc::CalculoDistaX("1e4930"), RecusadoCom("Estouro de ponto flutuante"));
}

TEST_F(Distancias, LerDistanciaReadsOnlyCorrectlyGroupedNumbersAsGrouped)
{
    struct Caso {
        const char* texto;
        long double esperado;
    };
    // Grouped means one to three digits, then groups of exactly three, with an optional decimal
    // part or exponent after them. "1.000e3" is 1000 * 10^3 = 1e6, while "1000.000" fails on its
    // four leading digits and "1.000,5.000" on a group after the comma.
    const Caso casos[] = {
        {"1.000", 1000},
        {"32.767", 32767},
        {"1.000.000", 1e6L},
        {"-1.000", -1000},
        {"+1.000", 1000},
        {" 1.000 ", 1000},
        {"1.000,5", 1000.5L},
        {"1.000,", 1000},
        {"1.000e3", 1e6L},
        {"12", 12},
        {"1,5", 1.5L},
        {"", 0},
        {"abc", 0},
        // Anything not correctly grouped reads as TextoParaReal reads it.
        {"1.5", 0},
        {"1.00", 0},
        {"1.0000", 0},
        {"1000.000", 0},
        {".000", 0},
        {"1..000", 0},
        {"1.000,5.000", 0},
        {"1.000x", 0},
        {"1.000.00", 0},
        {"1.000e3.000", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Calc::LerDistancia(c.texto), c.esperado);
    }
}

TEST_F(Distancias, DistanciaLegivelTellsANumberFromTheFallback)
{
    // "0" must count as readable: LerDistancia returns 0 for it and for "abc" alike, so its result
    // alone cannot tell the two apart.
    for (const char* numero : {"0", "1.000", "-1.000,5", "1.000e3", "12", "1,5", " 32.767 "}) {
        SCOPED_TRACE(numero);
        EXPECT_TRUE(Calc::DistanciaLegivel(numero));
    }
    for (const char* texto : {"", "abc", "1.5", "1.00", "1..000", "1.000x", "1.000,5.000"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(Calc::DistanciaLegivel(texto));
    }
}

TEST_F(Distancias, LerDistanciaUsesTheLocaleSeparators)
{
    // Both separators are replaced before the first read; with only this one set, the dot would
    // stand for decimals and thousands at once. The roles then swap: "1,000" is a thousand and
    // "1,5" a badly grouped number, read as 0.
    Configuracao().separadorDecimal = ".";
    Configuracao().separadorMilhares = ",";
    EXPECT_EQ(Calc::LerDistancia("1,000"), 1000);
    EXPECT_EQ(Calc::LerDistancia("1.5"), 1.5L);
    EXPECT_EQ(Calc::LerDistancia("1,5"), 0);

    Configuracao().separadorDecimal = ",";
    // A narrow no-break space, three bytes in UTF-8. The dot now has no role, so "1.000" falls
    // back to 0.
    Configuracao().separadorMilhares = "\u202F";
    EXPECT_EQ(Calc::LerDistancia("32\u202F767"), 32767);
    EXPECT_EQ(Calc::LerDistancia("1\u202F000,25"), 1000.25L);
    EXPECT_EQ(Calc::LerDistancia("1.000"), 0);
}

using Calc::Constantes;
using Calc::Unidade;

// The IAU's definitions as ERFA states them.
TEST_F(Distancias, IauConstantsAreErfas)
{
    // These are defined values and must match to the last bit. The parsec below is compared with a
    // tolerance, because ERFA gives arcseconds per radian, which equals astronomical units per
    // parsec, only as a rounded double.
    EXPECT_EQ(Calc::kMetrosPorUnidadeAstronomica, ERFA_DAU);
    EXPECT_EQ(Calc::kVelocidadeDaLuzMetrosPorSegundo, ERFA_CMPS);
    EXPECT_EQ(Calc::kSegundosDoAnoJuliano, ERFA_DJY * ERFA_DAYSEC);
    EXPECT_NEAR(static_cast<double>(Calc::UnidadesAstronomicasPorParsec()), ERFA_DR2AS,
                ERFA_DR2AS * 1e-15);

    // Each unit in the others, against the same figures from ERFA's
    // constants in double.
    const double anoLuz = ERFA_CMPS * ERFA_DJY * ERFA_DAYSEC; // metres
    // Metres in one of each unit. The order must be that of Unidade, since the loops cast the
    // index to the enum.
    const double metros[] = {anoLuz, ERFA_DAU * ERFA_DR2AS, ERFA_DAU, 1000};
    for (std::size_t de = 0; de < Calc::kUnidades; ++de) {
        const auto d = Calc::ConverterDistancia("1", static_cast<Unidade>(de), Constantes::Iau);
        ASSERT_THAT(d, Aceito());
        for (std::size_t para = 0; para < Calc::kUnidades; ++para) {
            SCOPED_TRACE(testing::Message() << de << " -> " << para);
            // One unit "de" holds metros[de] / metros[para] of unit "para"; a light-year in
            // kilometres is 9460730472580800 / 1000. The tolerance is relative because the figures
            // run from about 3e-14 to 3e13.
            const double esperado = metros[de] / metros[para];
            EXPECT_NEAR(static_cast<double>(d->valores[para]), esperado, esperado * 1e-15);
        }
    }
}

// Hand-checked, in the order al, pc, ua, km.
TEST_F(Distancias, ConverterDistanciaFromEachUnit)
{
    struct Caso {
        const char* texto;
        Unidade de;
        Constantes constantes;
        std::array<const char*, Calc::kUnidades> textos;
    };
    // With the window's constants a parsec is 1 / 0,3067 = 3,2605 light-years, shown cut as 3,260,
    // and 1e12 km are 0,1057 light-years, shown as 0,105. Figures carry at most 15 significant
    // digits, so the IAU parsec ends in 913,700 km. One astronomical unit in light-years or
    // parsecs would vanish in three decimals and appears with an exponent.
    const Caso casos[] = {
        {"1",
         Unidade::AnosLuz,
         Constantes::DaJanela,
         {"1,000", "0,306", "63.239,000", "9.460.530.000.000,000"}},
        {"1",
         Unidade::Parsecs,
         Constantes::DaJanela,
         {"3,260", "1,000", "206.191,718", "30.846.201.499.837,000"}},
        {"63.239",
         Unidade::UnidadesAstronomicas,
         Constantes::DaJanela,
         {"1,000", "0,306", "63.239,000", "9.460.530.000.000,000"}},
        {"1e12",
         Unidade::Quilometros,
         Constantes::DaJanela,
         {"0,105", "0,032", "6.684,509", "1.000.000.000.000,000"}},
        {"1",
         Unidade::AnosLuz,
         Constantes::Iau,
         {"1,000", "0,306", "63.241,077", "9.460.730.472.580,800"}},
        {"1",
         Unidade::Parsecs,
         Constantes::Iau,
         {"3,261", "1,000", "206.264,806", "30.856.775.814.913,700"}},
        {"1",
         Unidade::UnidadesAstronomicas,
         Constantes::Iau,
         {"1,58125074098207E-5", "4,84813681109536E-6", "1,000", "149.597.870,700"}},
        {"-2",
         Unidade::Parsecs,
         Constantes::Iau,
         {"-6,523", "-2,000", "-412.529,612", "-61.713.551.629.827,300"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.texto << " in unit " << static_cast<int>(c.de));
        const auto d = Calc::ConverterDistancia(c.texto, c.de, c.constantes);
        ASSERT_THAT(d, Aceito());
        for (std::size_t i = 0; i < Calc::kUnidades; ++i)
            EXPECT_EQ(d->textos[i], c.textos[i]) << "unit " << i;
    }
    // 1e4930 still fits a long double, whose limit is near 1,19e4932, but its product with 63241
    // astronomical units per light-year does not.
    EXPECT_THAT(Calc::ConverterDistancia("1e4930", Unidade::AnosLuz, Constantes::Iau),
                RecusadoCom("Estouro de ponto flutuante"));
}

// In light-years with the window's constants: the window's texts.
TEST_F(Distancias, ConverterDistanciaGivesTheWindowsTexts)
{
    // Covers both sides of the switch to the exponent form (105 and 106), grouping, a negative
    // value and the fallback to 0.
    for (const char* anosLuz : {"1", "10", "105", "106", "32.767", "1.000", "0", "abc", "-1"}) {
        SCOPED_TRACE(anosLuz);
        const auto janela = Calc::CalculoDistaX(anosLuz);
        const auto d = Calc::ConverterDistancia(anosLuz, Unidade::AnosLuz, Constantes::DaJanela);
        ASSERT_THAT(d, Aceito());
        // Index 0 is the light-year figure itself, which CalculoDistaX does not return, so the
        // comparison starts at 1.
        EXPECT_EQ(d->textos[1], janela->parsecs);
        EXPECT_EQ(d->textos[2], janela->unidadesAstronomicas);
        EXPECT_EQ(d->textos[3], janela->quilometros);
    }
}

// The number --json gives for a figure: the shortest text that reads back
// as the same double, in the locale's decimal separator.
std::string NumeroDoJson(long double valor)
{
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room. It writes no terminating zero, which is why the length is taken from the returned
    // pointer.
    char texto[32];
    const char* fim = std::to_chars(texto, texto + sizeof texto, static_cast<double>(valor)).ptr;
    std::string numero(texto, static_cast<std::size_t>(fim - texto));
    // to_chars writes a dot in every locale. Left in place, "4.3" would read as a badly grouped
    // number and give 0. A whole number has no dot and stays as it is.
    if (const std::size_t ponto = numero.find('.'); ponto != std::string::npos)
        numero.replace(ponto, 1, Configuracao().separadorDecimal);
    return numero;
}

// X -> Y -> X: the figure in Y, as --json gives its number, gives back the
// digits of X shown, for every pair of units and both sets of constants.
TEST_F(Distancias, RoundTripsGiveBackTheDigitsShown)
{
    const char* const valores[] = {"1",     "4,3",     "0,306",       "10",     "32.767",
                                   "0,001", "1.000,5", "123.456,789", "2,5e20", "-7"};
    // Four source units by four intermediate ones, with ten values and two sets of constants: 320
    // round trips, including those through the unit itself.
    for (const Constantes constantes : {Constantes::DaJanela, Constantes::Iau}) {
        for (std::size_t de = 0; de < Calc::kUnidades; ++de) {
            for (const char* valor : valores) {
                const auto ida =
                    Calc::ConverterDistancia(valor, static_cast<Unidade>(de), constantes);
                ASSERT_THAT(ida, Aceito());
                for (std::size_t por = 0; por < Calc::kUnidades; ++por) {
                    SCOPED_TRACE(testing::Message()
                                 << valor << ": " << de << " -> " << por
                                 << (constantes == Constantes::Iau ? " iau" : ""));
                    // The way back starts from the number and not from the shown text, which is
                    // already cut to three decimals: 0,306 parsecs would not give one light-year
                    // again.
                    const auto volta = Calc::ConverterDistancia(
                        NumeroDoJson(ida->valores[por]), static_cast<Unidade>(por), constantes);
                    ASSERT_THAT(volta, Aceito());
                    // Texts are compared, not values, because passing through a double loses the
                    // last bits of the long double. A 4,3 that returns a hair smaller must still
                    // show as 4,300 and not be cut to 4,299. The expected text comes from the
                    // first conversion, since the typed one may be formatted differently.
                    EXPECT_EQ(volta->textos[de], ida->textos[de]);
                }
            }
        }
    }
}

} // namespace
