// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/back_conversion.h"
#include "calc/calendar.h"
#include "calc/civil_stardate.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/date_text.h"
#include "util/format_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

using Calc::CalculoDataTR;
using Calc::DeslocamentoDiaJuliano;
using Util::CodificarData;
using Util::DataParaTexto;
using Util::HoraParaTexto;

// Checks the way back from a typed Julian day or civil stardate to a date and time. CalculoDataER
// first gives the figures shown for 04/02/2024 at noon, then a typed text is set against the shown
// one and the difference in whole days moves the date. CalculoDataTR and DeslocamentoDiaJuliano
// return that bare difference, while the DataDoDiaJuliano functions and DataHoraDaEstelarCivil
// also hold the result to the calendar's range. A stardate's fraction replaces the time of day
// rather than adding to it.
class ConversaoDeVolta : public ConvencoesPtBr {};

// The date moved by the difference of the Julian day numbers.
TEST_F(ConversaoDeVolta, DiaJulianoMoveADataPelaDiferenca)
{
    const double data = CodificarData(2024, 2, 4);
    // The expected differences below are counted from this number, so the test stops here if the
    // start date shows another one.
    ASSERT_EQ(Calc::CalculoDataER(data, 0.5).textoDiaJuliano, "2.460.345");

    struct Caso {
        const char* novo;
        std::int64_t dias;
        const char* data;
    };
    // Grouping marks carry no meaning: 2.460.345 and 2460345 both give 0 days. The two far rows
    // are the ends of the calendar, for example 2361222 - 2460345 = -99123.
    const Caso casos[] = {
        {"2.460.346", 1, "05/02/2024"},
        {"2.460.345", 0, "04/02/2024"},
        {"2460345", 0, "04/02/2024"},
        {"2.361.222", -99123, "14/09/1752"},
        {"5.373.484", 2913139, "31/12/9999"},
        {"2.4.6.0.3.4.4", -1, "03/02/2024"}, // separators anywhere
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.novo);
        const std::int64_t dias = DeslocamentoDiaJuliano("2.460.345", c.novo);
        EXPECT_EQ(dias, c.dias);
        EXPECT_EQ(DataParaTexto(data + static_cast<double>(dias)), c.data);
    }
}

TEST_F(ConversaoDeVolta, DataEstelarCivilMoveODiaETrocaAHora)
{
    struct Caso {
        const char* antigo;
        const char* novo;
        std::int64_t dias;
        const char* hora;
    };
    // Days are the difference of the whole parts, and the time comes from the new fraction alone.
    // For 60344,999 that is 60344 - 60345 = -1 day and 0.999 * 86400 = 86313.6 seconds, taken up
    // to 23:58:34. For 60346,99999 the 86399.136 seconds go up to a full 86400, which becomes
    // midnight while the day count stays at 1.
    const Caso casos[] = {
        {"60345,500", "60346,250", 1, "06:00:00"},
        {"60345,500", "60345,750", 0, "18:00:00"},      // same day: only the time
        {"60345,500", "00000,000", -60345, "00:00:00"}, // no wrap-around at 100000
        {"60345,500", "60.346,250", 1, "06:00:00"},     // grouped, as the date entry allows
        {"60345,500", "60344,999", -1, "23:58:34"},     // seconds rounded up
        {"60345,500", "60346", 1, "00:00:00"},
        {"60345,500", "60346,99999", 1, "00:00:00"}, // carries reach 24 h: midnight
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.novo);
        const auto ajuste = CalculoDataTR(c.antigo, c.novo);
        EXPECT_THAT(ajuste, Aceito());
        // A refusal has no days or time to read, so this row is left and the others still run,
        // which an ASSERT would prevent.
        if (!ajuste)
            continue;
        EXPECT_EQ(ajuste->dias, c.dias);
        EXPECT_EQ(HoraParaTexto(ajuste->hora), c.hora);
    }
    const auto exato = CalculoDataTR("60345,500", "60346,250");
    ASSERT_THAT(exato, Aceito());
    // Compared as a number because the text shows whole seconds and would hide a smaller error.
    EXPECT_EQ(exato->hora, 0.25);
}

// There and back: 04/02/2024 12:00:00 is 60345,500; entering 60346,250
// moves it to 05/02/2024 06:00:00, which is 60346,250.
TEST_F(ConversaoDeVolta, APaginaMostraADataEstelarDigitada)
{
    const double data = CodificarData(2024, 2, 4);
    const auto antes = Calc::CalculoDataER(data, 0.5);
    ASSERT_EQ(antes.dataEstelar, "60345,500");

    const auto ajuste = CalculoDataTR(antes.dataEstelar, "60346,250");
    ASSERT_THAT(ajuste, Aceito());
    const double novaData = data + static_cast<double>(ajuste->dias);
    EXPECT_EQ(DataParaTexto(novaData), "05/02/2024");
    // The thousandths are cut rather than rounded, so an hour even slightly under 0.25 would show
    // as 249 here.
    EXPECT_EQ(Calc::CalculoDataER(novaData, ajuste->hora).dataEstelar, "60346,250");
}

// Refused with the number reader's message, which names the text.
TEST_F(ConversaoDeVolta, TextoNovoQueNaoEUmNumeroERecusado)
{
    for (const char* novo : {"60346,2,5", "abc", ""}) {
        SCOPED_TRACE(novo);
        EXPECT_THAT(
            CalculoDataTR("60345,500", novo),
            RecusadoCom("'" + std::string(novo) + "' não é um valor de ponto flutuante válido"));
    }
}

// Shared by the tests below, since a typed Julian day, an absolute one and a typed stardate are
// refused with the same words.
const char* const kForaDoCalendario =
    "Data fora do intervalo do calendário (14/09/1752 a 31/12/9999).";

// The page at 04/02/2024 showing 2.460.345: the date each entry sets, or
// the calendar's refusal (empty).
TEST_F(ConversaoDeVolta, DiaJulianoDigitadoDaADataNoCalendario)
{
    const double data = CodificarData(2024, 2, 4);
    // The last two entries lie one day outside the two ends accepted before them, which fixes both
    // limits as inclusive.
    const std::pair<const char*, const char*> casos[] = {
        {"2.460.346", "05/02/2024"}, {"2.361.222", "14/09/1752"}, {"5.373.484", "31/12/9999"},
        {"2.361.221", ""},           {"5.373.485", ""},
    };
    for (const auto& [novo, esperada] : casos) {
        SCOPED_TRACE(novo);
        const auto nova = Calc::DataDoDiaJulianoDigitado(data, "2.460.345", novo);
        if (*esperada == '\0') {
            EXPECT_THAT(nova, RecusadoCom(kForaDoCalendario));
            continue;
        }
        ASSERT_THAT(nova, Aceito());
        EXPECT_EQ(DataParaTexto(*nova), esperada);
    }
}

// The absolute reading agrees with the Julian day the page shows for the date.
TEST_F(ConversaoDeVolta, DataDoDiaJulianoEAInversaDoDiaMostrado)
{
    // The dates include both ends of the calendar and 0.0, the origin of the date values, so
    // values on either side of zero make the round trip.
    for (const double data : {Calc::kPrimeiraData, 0.0, CodificarData(2024, 2, 4),
                              CodificarData(2000, 1, 1), Calc::kUltimaData}) {
        SCOPED_TRACE(DataParaTexto(data));
        const std::int64_t dia = *Calc::CalculoDataER(data, 0).diaJuliano;
        EXPECT_THAT(Calc::DataDoDiaJuliano(dia), Vale(data));
    }
    // Besides the two neighbours of the range, the extreme integers matter because subtracting an
    // offset from INT64_MIN before checking the range would overflow.
    for (const std::int64_t fora : {Calc::kPrimeiroDiaJuliano - 1, Calc::kUltimoDiaJuliano + 1,
                                    std::int64_t{0}, INT64_MIN, INT64_MAX}) {
        SCOPED_TRACE(fora);
        EXPECT_THAT(Calc::DataDoDiaJuliano(fora), RecusadoCom(kForaDoCalendario));
    }
}

// From 60345,500 (04/02/2024): the moved date, the calendar's refusal
// (empty), and a minus sign counting the whole part below zero.
TEST_F(ConversaoDeVolta, DataHoraDaEstelarCivilMoveNoCalendario)
{
    const double data = CodificarData(2024, 2, 4);
    struct Caso {
        const char* nova;
        const char* data;
        const char* hora;
    };
    // The whole part may be negative: -38778 - 60345 = -99123 days reaches 14/09/1752, and ,5
    // still means noon. In -0,5 the whole part is zero, so the day is that of 00000,000.
    const Caso casos[] = {
        {"60346,250", "05/02/2024", "06:00:00"},
        {"60.346,250", "05/02/2024", "06:00:00"},
        {"00000,000", "16/11/1858", "00:00:00"},
        {"-38778,5", "14/09/1752", "12:00:00"},
        {"-0,5", "16/11/1858", "12:00:00"},
        {"2973484", "31/12/9999", "00:00:00"},
        {"-38779", "", ""},
        {"2973485", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nova);
        const auto nova = Calc::DataHoraDaEstelarCivil(data, "60345,500", c.nova);
        // Two levels of result: an unreadable number refuses the whole, as checked after the loop,
        // while a readable one outside the calendar refuses only the data member.
        ASSERT_THAT(nova, Aceito());
        if (*c.data == '\0') {
            EXPECT_THAT(nova->data, RecusadoCom(kForaDoCalendario));
            continue;
        }
        ASSERT_THAT(nova->data, Aceito());
        EXPECT_EQ(DataParaTexto(*nova->data), c.data);
        EXPECT_EQ(HoraParaTexto(nova->hora), c.hora);
    }
    EXPECT_THAT(Calc::DataHoraDaEstelarCivil(data, "60345,500", "60346,2,5"),
                RecusadoCom("'60346,2,5' não é um valor de ponto flutuante válido"));
}

} // namespace
