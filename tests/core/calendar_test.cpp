// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/calendar.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/date_text.h"
#include "util/failure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Calc::DataDoRelogio;
using Calc::DiaDoCalendario;
using Calc::kPrimeiraData;
using Calc::kUltimaData;
using Util::CodificarData;
using Util::DataParaTexto;
using Util::Falha;

// Checks the calendar's limits, the reading of date and time texts, and the 350-year shift between
// the civil and fictional eras. Date values count days from 30/12/1899 with the time as a
// fraction, so dates before that are negative and their time grows away from zero. DiaDoCalendario
// and the two readers answer with a value or a refusal. DataDoRelogio does the same and turns 29
// February into the 28th when it shifts, whereas DeslocarEra throws Falha for that day.
class Calendario : public ConvencoesPtBr {};

// Gives the time as a fraction of a day, to be added to a midnight that is not negative. 14:30:00
// is 52200 seconds, or 52200 / 86400.0 = 0.604...; the floating divisor keeps the division from
// truncating to zero.
double Hora(int h, int m, int s)
{
    return (h * 3600 + m * 60 + s) / 86400.0;
}

const char* const kForaDoCalendario =
    "Data fora do intervalo do calendário (14/09/1752 a 31/12/9999).";

// The date values and the Julian day numbers name the same two days.
TEST_F(Calendario, AsDuasPontasConferem)
{
    // Other tests use these constants as both input and expectation, so here they are tied to real
    // dates and to the Julian day limits.
    EXPECT_EQ(CodificarData(1752, 9, 14), kPrimeiraData);
    EXPECT_EQ(CodificarData(9999, 12, 31), kUltimaData);
    EXPECT_EQ(Util::DiaJuliano(kPrimeiraData), Calc::kPrimeiroDiaJuliano);
    EXPECT_EQ(Util::DiaJuliano(kUltimaData), Calc::kUltimoDiaJuliano);
}

TEST_F(Calendario, DiaDoCalendarioCortaEmDirecaoAoZeroERecusaForaDoIntervalo)
{
    struct Caso {
        double data;
        // The matcher type is wide enough for one column to hold both an accepted value and a
        // refusal message.
        testing::Matcher<const Calc::Resultado<double>&> esperado;
    };
    // Truncation decides the rows near the ends: the first date is -53797, and -53797.99 is still
    // that day, where rounding down would give -53798 and a refusal. NaN needs care in a range
    // check, because comparing it with either limit is false.
    const Caso casos[] = {
        {36526.75, Vale(36526.0)},
        {-1.25, Vale(-1.0)}, // below zero the time is in the fraction's magnitude
        {kPrimeiraData, Vale(kPrimeiraData)},
        {kPrimeiraData - 0.99, Vale(kPrimeiraData)},
        {kUltimaData + 0.99, Vale(kUltimaData)},
        {kPrimeiraData - 1, RecusadoCom(kForaDoCalendario)},
        {kUltimaData + 1, RecusadoCom(kForaDoCalendario)},
        {CodificarData(1, 1, 1), RecusadoCom(kForaDoCalendario)},
        {1e300, RecusadoCom(kForaDoCalendario)},
        {NAN, RecusadoCom(kForaDoCalendario)},
        {INFINITY, RecusadoCom(kForaDoCalendario)},
        {-INFINITY, RecusadoCom(kForaDoCalendario)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data);
        EXPECT_THAT(DiaDoCalendario(c.data), c.esperado);
    }
}

TEST_F(Calendario, DateAndTimeTextsAsThePickersHoldThem)
{
    struct Caso {
        const char* texto;
        testing::Matcher<const Calc::Resultado<double>&> esperado;
    };
    // Two refusals are kept apart: a real date outside the range gets the calendar's message,
    // while a text that is no date, such as 29 February in a common year or year-first order, is
    // quoted back.
    const Caso datas[] = {
        {"01/01/2000", Vale(36526.0)},
        {"14/09/1752", Vale(kPrimeiraData)},
        {"31/12/9999", Vale(kUltimaData)},
        {"13/09/1752", RecusadoCom(kForaDoCalendario)},
        {"01/01/0001", RecusadoCom(kForaDoCalendario)},
        {"29/02/2023", RecusadoCom("'29/02/2023' não é uma data válida.")},
        {"2000-01-01", RecusadoCom("'2000-01-01' não é uma data válida.")},
    };
    for (const auto& c : datas) {
        SCOPED_TRACE(c.texto);
        EXPECT_THAT(Calc::LerDataDoCalendario(c.texto), c.esperado);
    }
    // Minutes and seconds may be left out, and 24:00:00 is refused, so it cannot stand for the
    // next midnight.
    const Caso horas[] = {
        {"12", Vale(0.5)},
        {"18:00", Vale(0.75)},
        {"06:00:00", Vale(0.25)},
        {"24:00:00", RecusadoCom("'24:00:00' não é uma hora válida.")},
        {"12h", RecusadoCom("'12h' não é uma hora válida.")},
    };
    for (const auto& c : horas) {
        SCOPED_TRACE(c.texto);
        EXPECT_THAT(Calc::LerHoraDoDia(c.texto), c.esperado);
    }
}

TEST_F(Calendario, DataDoRelogio)
{
    struct Caso {
        const char* nome;
        double hoje;
        bool ficcional;
        testing::Matcher<const Calc::Resultado<double>&> esperado;
    };
    // Noon makes the two modes differ in more than the year: the civil date keeps the 0.5 and the
    // fictional one drops it.
    const double meioDia = CodificarData(2024, 3, 5) + 0.5;
    // The 1896 row subtracts 0.5 because its date value is negative. In the 9652 row the message
    // names 28/2/10002, so the leap day is replaced before the shifted date is read and refused.
    const Caso casos[] = {
        // Civil: today as it is, time and 29 February included.
        {"civil", meioDia, false, Vale(meioDia)},
        {"civil 29/02", CodificarData(2024, 2, 29), false, Vale(CodificarData(2024, 2, 29))},
        // Fictional: the same day 350 years later, at midnight.
        {"05/03/2024 12:00", meioDia, true, Vale(CodificarData(2374, 3, 5))},
        {"28/02/2023", CodificarData(2023, 2, 28), true, Vale(CodificarData(2373, 2, 28))},
        {"29/02/2024", CodificarData(2024, 2, 29), true, Vale(CodificarData(2374, 2, 28))},
        {"29/02/1896 12:00", CodificarData(1896, 2, 29) - 0.5, true,
         Vale(CodificarData(2246, 2, 28))},
        {"14/09/1752", kPrimeiraData, true, Vale(CodificarData(2102, 9, 14))},
        {"31/12/9649", CodificarData(9649, 12, 31), true, Vale(kUltimaData)},
        // Past 9999: the date reader's message.
        {"01/01/9650", CodificarData(9650, 1, 1), true,
         RecusadoCom("'1/1/10000' não é uma data válida.")},
        {"01/01/9700", CodificarData(9700, 1, 1), true,
         RecusadoCom("'1/1/10050' não é uma data válida.")},
        {"29/02/9652", CodificarData(9652, 2, 29), true,
         RecusadoCom("'28/2/10002' não é uma data válida.")},
        {"nan", NAN, true, RecusadoCom("'nan' não é um valor de data válido.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_THAT(DataDoRelogio(c.hoje, c.ficcional), c.esperado);
    }
}

TEST_F(Calendario, DeslocarEraMudaSoOAnoEDescartaAHora)
{
    struct Caso {
        char sinal;
        double data;
        double esperado;
    };
    // The 2004 row starts at 14:30 and must return a whole number, the midnight of 05/03/2354. The
    // edge rows land exactly on the last and first supported years: 9649 + 350 = 9999 and 351 -
    // 350 = 1.
    const Caso casos[] = {
        {'+', CodificarData(2004, 3, 5) + Hora(14, 30, 0), CodificarData(2354, 3, 5)},
        {'-', CodificarData(2354, 3, 5), CodificarData(2004, 3, 5)},
        {'+', CodificarData(9649, 12, 31), CodificarData(9999, 12, 31)},
        {'-', CodificarData(351, 1, 1), CodificarData(1, 1, 1)},
        {'x', CodificarData(2374, 2, 28), CodificarData(2024, 2, 28)}, // any other sign goes back
        // Years below 100 come out as themselves, not moved into the two-digit
        // window (which would put 5/3/10 in 2010).
        {'-', CodificarData(360, 3, 5), CodificarData(10, 3, 5)},
        {'-', CodificarData(449, 6, 15), CodificarData(99, 6, 15)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.sinal << ' ' << DataParaTexto(c.data));
        EXPECT_EQ(Calc::DeslocarEra(c.sinal, c.data), c.esperado);
    }
}

TEST_F(Calendario, DeslocarEraFalhaEm29DeFevereiroEForaDosAnos1a9999)
{
    // 350 leaves a remainder of 2 when divided by 4, so a leap year lands on a common one in
    // either direction: 2004 gives 2354 and 2356 gives 2006.
    EXPECT_THROW(Calc::DeslocarEra('+', CodificarData(2004, 2, 29)), Falha);
    EXPECT_THROW(Calc::DeslocarEra('-', CodificarData(2356, 2, 29)), Falha);
    EXPECT_THROW(Calc::DeslocarEra('+', CodificarData(9650, 1, 1)), Falha);
    EXPECT_THROW(Calc::DeslocarEra('+', CodificarData(9999, 12, 31)), Falha);
    EXPECT_THROW(Calc::DeslocarEra('-', CodificarData(350, 12, 31)), Falha); // year 0
    EXPECT_THROW(Calc::DeslocarEra('-', CodificarData(1, 1, 1)), Falha);
    EXPECT_THROW(Calc::DeslocarEra('+', NAN), Falha);
}

} // namespace
