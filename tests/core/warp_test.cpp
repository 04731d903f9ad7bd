// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/warp.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace {

using Calc::ValidacaoFator;
using Util::Configuracao;

// Suffix of the speeds given as multiples, a middle dot and c; the tables append it to the bare
// number, as in "213,749" + kC.
const std::string kC = "\u00B7c";

// The tables write numbers the pt-BR way, with a decimal comma and a grouping full stop. One test
// below overwrites the shared separators, and tests after it expect pt-BR texts again, so the
// fixture has to establish them anew for each test.
class Dobra : public ConvencoesPtBr {};

// The text of an FTD result, or its refusal.
Calc::Resultado<std::string> TextoFTD(const Calc::Resultado<Calc::ResultadoFTD>& r)
{
    // The refusal is wrapped again with its reason intact, so that RecusadoCom can still match it
    // after the result type has changed to a string.
    if (!r)
        return Calc::Recusa{r.Motivo()};
    return r->distancia;
}

// Factor 2 shows that the speed is cut and not rounded: 2^(10/3) + 8^(-11/3) is 10,07985..., which
// gives 10,079 where rounding would give 10,080.
TEST_F(Dobra, VelocidadeDeDobraIsCutToThreeDecimals)
{
    struct Caso {
        long double fator;
        long double esperado;
    };
    const Caso casos[] = {
        {1, 1.000L},
        {5, 213.749L},
        {9, 1517.381L},
        {9.99L, 21546494.161L},
        {9.995L, 273598302.314L},
        {0.5L, 0.099L},
        {2, 10.079L},
        {0.1L, 0}, // below about 0.1166 the cut speed is 0
        {0.116L, 0},
        {0.12L, 0.001L},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.fator));
        // Vale compares with ==, so the cut speed must be the very long double that the
        // three-decimal literal denotes; a result one rounding step off fails.
        EXPECT_THAT(Calc::VelocidadeDeDobra(c.fator), Vale(c.esperado));
    }
    // Both bases must be positive: no logarithm otherwise.
    for (long double ruim : {0.0L, -1.0L, 10.0L, 11.0L}) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(ruim));
        EXPECT_THAT(Calc::VelocidadeDeDobra(ruim),
                    RecusadoCom("Operação de ponto flutuante inválida"));
    }
}

// The limits 0 and 10 themselves are accepted, and "10,0001" is already reset to ten. Text that is
// no number in pt-BR, such as "" or "1.5", is not reset either; CalculoDobra1 answers those two
// with its placeholders.
TEST_F(Dobra, ValidarFatorResetsBelowZeroAndAboveTen)
{
    struct Caso {
        const char* texto;
        ValidacaoFator esperado;
    };
    const Caso casos[] = {
        {"-3", ValidacaoFator::RepoeUm},  {"-0,1", ValidacaoFator::RepoeUm},
        {"11", ValidacaoFator::RepoeDez}, {"10,0001", ValidacaoFator::RepoeDez},
        {"10", ValidacaoFator::Aceito},   {"0", ValidacaoFator::Aceito},
        {"0,5", ValidacaoFator::Aceito},  {"", ValidacaoFator::Aceito},
        {"abc", ValidacaoFator::Aceito},  {"1.5", ValidacaoFator::Aceito},
        {"-0", ValidacaoFator::Aceito},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Calc::ValidarFator(c.texto), c.esperado);
    }
}

// Positive parts are joined with a comma and closed with a full stop. The " 0 seg." text, with its
// leading space, depends on the counts adding up to zero and not on each being zero: 1 year and -1
// day give it, while 2 years and -1 day give "2 ano(s).".
TEST_F(Dobra, TextoDoTempoWritesTheNonZeroParts)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Caso {
        std::int64_t a, d, h, m, s;
        const char* esperado;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, 0, " 0 seg."},
        {1, 0, 0, 0, 0, "1 ano(s)."},
        {0, 1, 17, 0, 38, "1 dia(s), 17 hora(s), 38 seg(s)."},
        {10, 36, 21, 27, 16, "10 ano(s), 36 dia(s), 21 hora(s), 27 min(s), 16 seg(s)."},
        {0, 0, 5, 46, 0, "5 hora(s), 46 min(s)."},
        {0, 0, 0, 1, 0, "1 min(s)."},
        {0, 0, 0, 0, 59, "59 seg(s)."},
        {2, 0, 0, 0, 1, "2 ano(s), 1 seg(s)."},
        // Negative counts (a pasted negative distance) are never written.
        {-1, 0, 0, 0, 0, ""},
        {0, -1, -2, -3, -4, ""},
        {2, -1, 0, 0, 0, "2 ano(s)."},
        {1, -1, 0, 0, 0, " 0 seg."},
        // A year count near the Int64 limit must not overflow the sums.
        {kMax, 1, 0, 0, 0, "9223372036854775807 ano(s), 1 dia(s)."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(Calc::TextoDoTempo(c.a, c.d, c.h, c.m, c.s), c.esperado);
    }
}

// The time is the distance divided by the cut speed, with a year of 365,25 days (31.557.600 s).
// Factor 5 over distance 1: 31.557.600 / 213,749 is 147.638,58 s, so 1 day, 17 hours, no whole
// minute and 38 s, the rest being cut.
TEST_F(Dobra, CalculoDobra1)
{
    struct Caso {
        const char* fator;
        const char* distancia;
        const char* tempo;
        bool comDica; // computed rows set the hint to the time text
        std::string multiplo;
        std::string real;
    };
    // Stands in both speed columns once the factor is past 9,995: "9,996" already gives it, while
    // "9,995" still has a finite speed.
    const std::string kInf = "Infinito";
    const std::string kVel = "<Velocidade>";
    // Two zero times differ by a space. A computed time under one second is " 0 seg." and sets the
    // hint; the infinite speed gives "0 seg." without a hint. A zero or unreadable factor or
    // distance gives the placeholders, and this holds for "11" with an empty distance as well.
    const Caso casos[] = {
        {"1", "1", "1 ano(s).", true, "1,000" + kC, "299.792 km/s"},
        {"5", "1", "1 dia(s), 17 hora(s), 38 seg(s).", true, "213,749" + kC, "64.080.338 km/s"},
        {"9", "1", "5 hora(s), 46 min(s), 37 seg(s).", true, "1.517,381" + kC, "454.899.380 km/s"},
        {"9,99", "1", "1 seg(s).", true, "21.546.494,161" + kC, "6.459.476.445.809 km/s"},
        {"0,5", "1", "10 ano(s), 36 dia(s), 21 hora(s), 27 min(s), 16 seg(s).", true, "0,099" + kC,
         "29.679 km/s"},
        {"2", "10", "362 dia(s), 9 hora(s), 17 min(s), 29 seg(s).", true, "10,079" + kC,
         "3.021.608 km/s"},
        {"9,99", "0,000001", " 0 seg.", true, "21.546.494,161" + kC, "6.459.476.445.809 km/s"},
        {"9,995", "1", " 0 seg.", true, "273.598.302,314" + kC, "82.022.707.555.341 km/s"},
        // A negative distance: every count is negative, the speeds as usual.
        {"1", "-3", "", true, "1,000" + kC, "299.792 km/s"},
        // A grouped distance.
        {"1", "1.000", "1000 ano(s).", true, "1,000" + kC, "299.792 km/s"},
        {"9,996", "1", "0 seg.", false, kInf, kInf},
        {"10", "5", "0 seg.", false, kInf, kInf},
        {"0", "1", "<Tempo>", false, kVel, kVel},
        {"", "1", "<Tempo>", false, kVel, kVel},
        {"1.5", "1", "<Tempo>", false, kVel, kVel}, // the full stop groups in pt-BR
        {"5", "0", "<Tempo>", false, kVel, kVel},
        {"5", "", "<Tempo>", false, kVel, kVel},
        {"5", "1.5", "<Tempo>", false, kVel, kVel},
        {"11", "", "<Tempo>", false, kVel, kVel},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fator << " | " << c.distancia);
        const Calc::Resultado<Calc::ResultadoFDT> r = Calc::CalculoDobra1(c.fator, c.distancia);
        EXPECT_THAT(r, Aceito());
        // EXPECT_THAT lets the test go on after a refusal, and a refused result has no value to
        // read, so the row ends here and the next ones still run.
        if (!r)
            continue;
        EXPECT_EQ(r->tempo, c.tempo);
        // The hint has to be absent, not merely empty, in the rows that compute no time.
        EXPECT_EQ(r->dica, c.comDica ? std::optional<std::string>(c.tempo) : std::nullopt);
        EXPECT_EQ(r->velocidadeMultiplo, c.multiplo);
        EXPECT_EQ(r->velocidadeReal, c.real);
    }
}

// These inputs read as numbers but fail on the way to a time, and the reason of the failing step
// must reach the caller unchanged.
TEST_F(Dobra, CalculoDobra1RefusesWithTheFailureMessage)
{
    struct Caso {
        const char* fator;
        const char* distancia;
        const char* motivo;
    };
    // In the last row the distance itself still fits the extended format, whose maximum is about
    // 1,19e4932. The time does not: 1e4932 · 31.557.600 / 21.546.494,161 is about 1,46e4932
    // seconds.
    const Caso casos[] = {
        // cut speed 0: the division fails
        {"0,1", "1", "Divisão de ponto flutuante por zero"},
        {"0,0001", "1", "Divisão de ponto flutuante por zero"},
        // years beyond Int64
        {"1", "1e19", "Valor fora do intervalo de inteiros de 64 bits"},
        // no logarithm of a negative factor
        {"-1", "1", "Operação de ponto flutuante inválida"},
        // the time in seconds overflows
        {"9,99", "1e4932", "Estouro de ponto flutuante"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fator << " | " << c.distancia);
        EXPECT_THAT(Calc::CalculoDobra1(c.fator, c.distancia), RecusadoCom(c.motivo));
    }
    // Just inside Int64 the years are still counted.
    EXPECT_THAT(Calc::CalculoDobra1("1", "9e18"), Aceito());
}

// The distance is the cut speed times the total time in years, the four time fields being added up
// first. One minute at factor 9,99: 21.546.494,161 / 525.960 minutes per year is 40,966.
TEST_F(Dobra, CalculoDobra2)
{
    struct Caso {
        const char *fator, *anos, *dias, *horas, *minutos;
        // A matcher instead of a text, so that one table can hold both the expected distances and
        // the expected refusals.
        testing::Matcher<const Calc::Resultado<std::string>&> distancia;
    };
    // The total time decides, not the single fields: 1 year and -365,25 days cancel out and give
    // the placeholder, as four zeros do. Grouping is not accepted in a time, so "1.000" years
    // gives the placeholder too, although CalculoDobra1 reads the same text as a distance.
    const Caso casos[] = {
        {"1", "1", "0", "0", "0", Vale("1,000")},
        {"5", "1", "0", "0", "0", Vale("213,749")},
        {"9", "1,5", "0", "0", "0", Vale("2.276,071")},
        {"9,99", "0", "0", "0", "1", Vale("40,966")},
        {"5", "0", "1", "2", "3", Vale("0,635")},
        {"1", "0", "365,25", "0", "0", Vale("1,000")},
        {"10", "1", "0", "0", "0", Vale("Infinito")},
        {"9,996", "0", "0", "0", "1", Vale("Infinito")},
        {"0", "1", "0", "0", "0", Vale("<Distância>")},
        {"", "1", "2", "3", "4", Vale("<Distância>")},
        {"5", "0", "0", "0", "0", Vale("<Distância>")},
        {"5", "", "abc", "", "", Vale("<Distância>")},
        {"5", "1", "-365,25", "0", "0", Vale("<Distância>")}, // times that cancel out
        {"0,1", "1", "0", "0", "0", Vale("0,000")},           // cut speed 0 is no failure here
        {"1", "1.000", "0", "0", "0", Vale("<Distância>")},   // times are not distances
        {"-1", "1", "0", "0", "0", RecusadoCom("Operação de ponto flutuante inválida")},
        {"5", "1e4932", "0", "0", "0",
         RecusadoCom("Estouro de ponto flutuante")}, // the product overflows
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fator << " | " << c.anos << " " << c.dias << " "
                                        << c.horas << " " << c.minutos);
        // TextoFTD reduces the result to its text first, since the matchers in the table are
        // written for a string result.
        EXPECT_THAT(TextoFTD(Calc::CalculoDobra2(c.fator, c.anos, c.dias, c.horas, c.minutos)),
                    c.distancia);
    }
}

// The factor is (distance / years)^(3/10), cut to three decimals: 213 gives 4,99475, shown as
// 4,994. The term in 10 - f plays no part here, which is why 1517 gives 9,001 although factor 9
// itself runs at 1.517,381.
TEST_F(Dobra, CalculoDobra3)
{
    struct Caso {
        const char *distancia, *anos, *dias, *horas, *minutos;
        const char* fator; // nullptr: refused, without a logarithm
        // True where the text stops at "9,6+". The limit falls between two neighbouring rows: 1880
        // gives 9,5995, still written as 9,599, and 1881 gives 9,601.
        bool limite;
    };
    const Caso casos[] = {
        {"1", "1", "0", "0", "0", "1,000", false},
        {"213", "1", "0", "0", "0", "4,994", false},
        {"1000", "1", "0", "0", "0", "7,943", false},
        {"1.000", "1", "0", "0", "0", "7,943", false}, // grouped
        {"1517", "1", "0", "0", "0", "9,001", false},
        {"1880", "1", "0", "0", "0", "9,599", false},
        {"1881", "1", "0", "0", "0", "9,6+", true},
        {"1", "0", "0", "0", "1", "9,6+", true},
        {"32767", "1", "0", "0", "0", "9,6+", true}, // factor 22.627: no upper bound
        {"0", "1", "0", "0", "0", "<Fator de Dobra>", false},
        {"", "1", "0", "0", "0", "<Fator de Dobra>", false},
        {"10", "0", "0", "0", "0", "<Fator de Dobra>", false},
        {"-1", "1", "0", "0", "0", nullptr, false}, // no logarithm of a negative ratio
        {"1", "-1", "0", "0", "0", nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.distancia << " | " << c.anos << " " << c.dias << " "
                                        << c.horas << " " << c.minutos);
        const auto r = Calc::CalculoDobra3(c.distancia, c.anos, c.dias, c.horas, c.minutos);
        // A null factor marks a refused row; it has to be handled before the comparisons below,
        // which need both a result and a text.
        if (c.fator == nullptr) {
            EXPECT_THAT(r, RecusadoCom("Operação de ponto flutuante inválida"));
            continue;
        }
        EXPECT_THAT(r, Aceito());
        if (!r)
            continue;
        EXPECT_EQ(r->fator, c.fator);
        EXPECT_EQ(r->limite, c.limite);
    }
}

// Besides the texts, a result carries its plain numbers and a figura that tells a computed figure
// from a placeholder and from "Infinito". The texts may be cut, rounded or capped, so the numbers
// are checked separately.
TEST_F(Dobra, NumbersBesideTheTextsSayWhatKindOfFigureTheyAre)
{
    using Calc::Figura;
    // The same input as a row of the CalculoDobra1 table, so the counts must agree with "362
    // dia(s), 9 hora(s), 17 min(s), 29 seg(s)." and the year, which that text leaves out, must be
    // 0.
    const auto fdt = Calc::CalculoDobra1("2", "10");
    ASSERT_THAT(fdt, Aceito());
    EXPECT_EQ(fdt->figura, Figura::Calculada);
    EXPECT_EQ(fdt->contagem.anos, 0);
    EXPECT_EQ(fdt->contagem.dias, 362);
    EXPECT_EQ(fdt->contagem.horas, 9);
    EXPECT_EQ(fdt->contagem.minutos, 17);
    EXPECT_EQ(fdt->contagem.segundos, 29);
    EXPECT_EQ(fdt->velocidade, 10.079L);
    EXPECT_EQ(fdt->velocidadeKmS, 10.079L * 299792.458L); // shown rounded: 3.021.608 km/s
    EXPECT_EQ(Calc::CalculoDobra1("0", "1")->figura, Figura::Marcador);
    const auto infinita = Calc::CalculoDobra1("10", "1");
    EXPECT_EQ(infinita->figura, Figura::Infinita);
    EXPECT_EQ(infinita->contagem.segundos, 0); // "0 seg."
    // So long a trip that a Real no longer tells its days apart: the years'
    // rounding leaves nothing to count below them, not a negative remainder.
    const auto longa = Calc::CalculoDobra1("8", "4144444419405244967835");
    // The trip lasts about 1,48e21 days. In the 80-bit extended format neighbouring values of that
    // size lie 128 days apart, so the remainder after taking out the years is rounding noise and
    // must not show up as days, hours or a negative count.
    ASSERT_THAT(longa, Aceito());
    EXPECT_EQ(longa->tempo, "4047000735691270556 ano(s).");
    EXPECT_EQ(longa->contagem.anos, 4047000735691270556);
    EXPECT_EQ(longa->contagem.dias, 0);
    EXPECT_EQ(longa->contagem.horas, 0);
    EXPECT_EQ(longa->contagem.minutos, 0);
    EXPECT_EQ(longa->contagem.segundos, 0);

    const auto ftd = Calc::CalculoDobra2("9", "1,5", "0", "0", "0");
    ASSERT_THAT(ftd, Aceito());
    EXPECT_EQ(ftd->figura, Figura::Calculada);
    // The value keeps the full product, 2276,0715; cutting it here as the text does would lose the
    // last digit.
    EXPECT_EQ(ftd->valor, 1517.381L * 1.5L); // shown cut: 2.276,071
    EXPECT_EQ(Calc::CalculoDobra2("0", "1", "0", "0", "0")->figura, Figura::Marcador);
    EXPECT_EQ(Calc::CalculoDobra2("10", "1", "0", "0", "0")->figura, Figura::Infinita);

    const auto dtf = Calc::CalculoDobra3("32767", "1", "0", "0", "0");
    ASSERT_THAT(dtf, Aceito());
    EXPECT_EQ(dtf->figura, Figura::Calculada);
    EXPECT_NEAR(static_cast<double>(dtf->valor), 22.627, 0.001); // shown as 9,6+
    EXPECT_EQ(Calc::CalculoDobra3("0", "1", "0", "0", "0")->figura, Figura::Marcador);
}

// Only a number below zero is refused. Empty or unreadable text passes, as does "-0", while a
// grouped "-1.000" and a sign set apart by a space, "- 2", are still read as negative.
TEST_F(Dobra, ValidarDistanciaRefusesWhatReadsBelowZero)
{
    for (const char* aceito : {"0", "1", "1.000", "", "abc", "-0", "1e3"}) {
        SCOPED_TRACE(aceito);
        EXPECT_THAT(Calc::ValidarDistancia(aceito), Aceito());
    }
    for (const char* negativo : {"-3", "-0,5", "-1.000", "- 2"}) {
        SCOPED_TRACE(negativo);
        EXPECT_THAT(Calc::ValidarDistancia(negativo), RecusadoCom("Entre com um valor positivo."));
    }
}

TEST_F(Dobra, TextsFollowTheLocaleSeparators)
{
    // The separators are swapped before any calculation because they govern both directions:
    // "9.99" is now read as a decimal number and "1,881" as a grouped one, and the texts that come
    // back are written the same way.
    Configuracao().separadorDecimal = ".";
    Configuracao().separadorMilhares = ",";
    const auto fdt = Calc::CalculoDobra1("9.99", "1");
    ASSERT_THAT(fdt, Aceito());
    EXPECT_EQ(fdt->velocidadeMultiplo, "21,546,494.161" + kC);
    EXPECT_EQ(fdt->velocidadeReal, "6,459,476,445,809 km/s");
    EXPECT_THAT(TextoFTD(Calc::CalculoDobra2("9", "1.5", "0", "0", "0")), Vale("2,276.071"));
    const auto dtf = Calc::CalculoDobra3("1,881", "1", "0", "0", "0");
    ASSERT_THAT(dtf, Aceito());
    EXPECT_EQ(dtf->fator, "9.6+");
}

// Hand-checked: v = f^(10/3) + (10 - f)^(-11/3) and v = f^3 worked out to 40
// digits, cut to three decimals; km/s at 299 792,458 km/s, rounded.
TEST_F(Dobra, CalculoVelocidadeOnBothScales)
{
    using Calc::Escala;
    struct Caso {
        Escala escala;
        const char* fator;
        const char* multiplo;
        const char* real;
    };
    // The km/s figure comes from the cut multiple. On the tos scale 9,995^3 is 998,50075, cut to
    // 998,500, and 998,5 · 299.792,458 gives 299.342.769; the uncut cube would give 299.342.994.
    // Tos is plain f^3 and has rows at 10 and beyond, where tng has no finite speed.
    const Caso casos[] = {
        {Escala::Tng, "0,5", "0,099", "29.679 km/s"},
        {Escala::Tng, "1", "1,000", "299.792 km/s"},
        {Escala::Tng, "2", "10,079", "3.021.608 km/s"},
        {Escala::Tng, "5", "213,749", "64.080.338 km/s"},
        {Escala::Tng, "7,5", "825,827", "247.576.706 km/s"},
        {Escala::Tng, "9", "1.517,381", "454.899.380 km/s"},
        {Escala::Tng, "9,9", "6.725,043", "2.016.117.171 km/s"},
        {Escala::Tng, "9,995", "273.598.302,314", "82.022.707.555.341 km/s"},
        {Escala::Tos, "0,5", "0,125", "37.474 km/s"},
        {Escala::Tos, "1", "1,000", "299.792 km/s"},
        {Escala::Tos, "2", "8,000", "2.398.340 km/s"},
        {Escala::Tos, "7,5", "421,875", "126.474.943 km/s"},
        {Escala::Tos, "9", "729,000", "218.548.702 km/s"},
        {Escala::Tos, "9,995", "998,500", "299.342.769 km/s"},
        {Escala::Tos, "10", "1.000,000", "299.792.458 km/s"},
        {Escala::Tos, "12", "1.728,000", "518.041.367 km/s"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.escala == Escala::Tng ? "tng " : "tos ") << c.fator);
        const auto r = Calc::CalculoVelocidade(c.fator, c.escala);
        // ASSERT ends the whole test at the first refused row, so the reads below need no guard of
        // their own.
        ASSERT_THAT(r, Aceito());
        EXPECT_EQ(r->figura, Calc::Figura::Calculada);
        EXPECT_EQ(r->velocidadeMultiplo, c.multiplo + kC);
        EXPECT_EQ(r->velocidadeReal, c.real);
        // FDT shows the same speed.
        const auto fdt = Calc::CalculoDobra1(c.fator, "1", c.escala);
        // Distance 1 is just a valid filler: the speeds do not depend on it, and the two
        // calculators must not drift apart in how they cut or round.
        ASSERT_THAT(fdt, Aceito());
        EXPECT_EQ(fdt->velocidadeMultiplo, r->velocidadeMultiplo);
        EXPECT_EQ(fdt->velocidadeReal, r->velocidadeReal);
    }
    // The window's placeholders and "Infinito", the latter on tng alone.
    EXPECT_EQ(Calc::CalculoVelocidade("0", Escala::Tos)->velocidadeMultiplo, "<Velocidade>");
    // 9,996 is infinite on tng, where the last finite speed is at 9,995, but an ordinary factor on
    // tos.
    EXPECT_EQ(Calc::CalculoVelocidade("9,996", Escala::Tng)->velocidadeReal, "Infinito");
    EXPECT_EQ(Calc::CalculoVelocidade("9,996", Escala::Tos)->figura, Calc::Figura::Calculada);
}

TEST_F(Dobra, TheOlderScaleInTheThreeModes)
{
    using Calc::Escala;
    // Distance 729 at factor 9 is chosen so that 9^3 = 729 cancels it and leaves exactly one year.
    // Factor 10 runs at 1000·c: 31.557,6 s, or 8 h 45 min 57 s after the cut.
    const auto fdt = Calc::CalculoDobra1("9", "729", Escala::Tos);
    ASSERT_THAT(fdt, Aceito());
    EXPECT_EQ(fdt->tempo, "1 ano(s).");
    EXPECT_EQ(Calc::CalculoDobra1("10", "1", Escala::Tos)->tempo,
              "8 hora(s), 45 min(s), 57 seg(s).");
    EXPECT_EQ(Calc::CalculoDobra2("9", "1", "0", "0", "0", Escala::Tos)->distancia, "729,000");
    EXPECT_EQ(Calc::CalculoDobra2("12", "1", "0", "0", "0", Escala::Tos)->distancia, "1.728,000");
    // The cube root is exact for a whole cube, and has no limit.
    EXPECT_EQ(Calc::CalculoDobra3("729", "1", "0", "0", "0", Escala::Tos)->fator, "9,000");
    const auto alem = Calc::CalculoDobra3("1728", "1", "0", "0", "0", Escala::Tos);
    EXPECT_EQ(alem->fator, "12,000");
    EXPECT_FALSE(alem->limite);
    // -729 does have a real cube root, -9, yet a negative ratio is refused here with the same
    // message as on the tng scale.
    EXPECT_THAT(Calc::CalculoDobra3("-729", "1", "0", "0", "0", Escala::Tos),
                RecusadoCom("Operação de ponto flutuante inválida"));
    // Unlike ValidarFator, this check has no upper bound and answers a negative factor with a
    // refusal instead of a value to reset to.
    EXPECT_THAT(Calc::ValidarFatorTos("12"), Aceito());
    EXPECT_THAT(Calc::ValidarFatorTos("-0,5"), RecusadoCom(Calc::kMensagemFatorNegativo));
}

// The factor is the one whose speed reads the same as the speed asked for, with three decimals
// where they are enough. For speed 2 on tos, 1,260^3 is 2,0004 and shows 2,000, while the cut
// 1,259 would show 1,995.
TEST_F(Dobra, CalculoFatorInvertsEachScaleToTheDigitsShown)
{
    using Calc::Escala;
    struct Caso {
        Escala escala;
        long double velocidade;
        const char* fator; // empty: no factor reaches the speed
    };
    // Near factor 9,99 the tng curve climbs so fast that 0,001 of factor changes the speed by
    // roughly 8 million c, hence the 13 decimals for 2e7. At the other end factor 0 already has a
    // speed of about 0,000215, so 0,0002 has no factor.
    const Caso casos[] = {
        {Escala::Tos, 729, "9,000"},
        {Escala::Tos, 1000, "10,000"},
        {Escala::Tos, 1728, "12,000"},
        {Escala::Tos, 0.125L, "0,500"},
        {Escala::Tos, 0, "0,000"},
        {Escala::Tos, 2, "1,260"},        // cube root of 2: 1,25992...
        {Escala::Tos, 1e9L, "1.000,000"}, // steep: three decimals still tell
        {Escala::Tng, 1517.381L, "9,000"},
        {Escala::Tng, 10.079L, "2,000"},
        {Escala::Tng, 1, "1,000"}, // 0,999 shows 0,996·c
        {Escala::Tng, 273598302.314L, "9,995"},
        {Escala::Tng, 21546494.161L, "9,990"}, // the steep end: more decimals
        {Escala::Tng, 0.0005L, "0,086"},
        {Escala::Tng, 2e7L, "9,9897947718695"}, // steep: 13 decimals
        {Escala::Tng, 0.0002L, ""},             // below the speed of factor 0
        {Escala::Tng, 273598303, ""},           // beyond 9,995: "Infinito"
        {Escala::Tng, -1, ""},
        {Escala::Tos, -1, ""},
        {Escala::Tos, std::numeric_limits<long double>::infinity(), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.escala == Escala::Tng ? "tng " : "tos ")
                                        << static_cast<double>(c.velocidade));
        const auto r = Calc::CalculoFator(c.velocidade, c.escala);
        // An empty text marks the rows in which a refusal is expected; these have no factor to
        // feed back into the scale.
        if (*c.fator == '\0') {
            EXPECT_THAT(r, RecusadoCom(Calc::kMensagemSemFator));
            continue;
        }
        ASSERT_THAT(r, Aceito());
        EXPECT_EQ(r->fator, c.fator);
        // The factor shown gives the speed asked for, to the digits shown.
        const auto volta = Calc::VelocidadeNaEscala(r->valor, c.escala);
        ASSERT_THAT(volta, Aceito());
        // Both speeds are compared as texts because a factor of few decimals seldom hits the speed
        // exactly; differences below the digits shown do not count.
        EXPECT_EQ(Util::FormatarReal(*volta), Util::FormatarReal(c.velocidade));
    }
}

// Factor -> speed as shown -> factor, over every factor of three decimals
// where each of them shows a speed of its own (the speed grows by 0,001·c or
// more for each 0,001 of factor).
TEST_F(Dobra, FactorSpeedFactorGivesTheFactorBack)
{
    using Calc::Escala;
    // The lower bound on tos comes from the slope of f^3, which is 3·f^2: at 0,580 it is 1,009 and
    // at 0,577 only 0,999, where neighbouring factors may begin to share a speed. On tng the sweep
    // ends at 9,995, the last factor of three decimals with a finite speed.
    const std::pair<Escala, std::pair<int, int>> varreduras[] = {
        {Escala::Tng, {700, 9995}}, // thousandths of a factor
        {Escala::Tos, {580, 20000}},
    };
    for (const auto& [escala, faixa] : varreduras) {
        int falhas = 0;
        // Stops after five failures per scale, so that a broken inversion does not flood the
        // output with thousands of lines.
        for (int milesimos = faixa.first; milesimos <= faixa.second && falhas < 5; ++milesimos) {
            // Derived anew from an integer counter, so that no rounding error builds up along the
            // sweep.
            const long double fator = milesimos / 1000.0L;
            const std::string texto = Util::FormatarReal(fator);
            const auto velocidade = Calc::CalculoVelocidade(texto, escala);
            // The speed handed back is the cut number, the same digits that are shown, so the
            // inversion has to recover the factor without the decimals lost in the cut.
            const auto volta = Calc::CalculoFator(velocidade->velocidade, escala);
            if (!volta || volta->fator != texto) {
                ++falhas;
                ADD_FAILURE() << (escala == Escala::Tng ? "tng " : "tos ") << texto << " -> "
                              << velocidade->velocidadeMultiplo << " -> "
                              << (volta ? volta->fator : volta.Motivo());
            }
        }
    }
}

} // namespace
