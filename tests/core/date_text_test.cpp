// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/calendar.h"
#include "pt_br_conventions.h"
#include "util/civil_day.h"
#include "util/date_text.h"
#include "util/failure.h"
#include "util/format_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using Util::CodificarData;
using Util::DataParaTexto;
using Util::Falha;
using Util::HoraParaTexto;
using Util::LerData;
using Util::LerHora;

// Checks how dates and times of day turn into numbers and text and back: a value counts days from
// 30/12/1899, and its fraction is the time. Tables of cases run the encoder, the writers and the
// readers against each other and against day counts worked out apart from them, so an error shared
// by a writer and its reader still shows. The strict readers must throw Falha, while the lenient
// ones must return a fallback value. Separators and the two-digit-year window live in
// Util::Configuracao(), which two tests overwrite before the calls that depend on the new
// settings.
class DataTexto : public ConvencoesPtBr {};

// Date values checked against <chrono>'s day count, independently of the code.
double Dias(int a, unsigned m, unsigned d)
{
    using namespace std::chrono;
    // Subtracting two sys_days gives whole days, so 1 January 2000 comes out as 36526. The year is
    // taken as given: Dias(99, 1, 1) is in the year 99, not 1999.
    return static_cast<double>(
        (sys_days{year{a} / month{m} / day{d}} - sys_days{year{1899} / December / 30}).count());
}

double Hora(int h, int m, int s)
{
    // The seconds are summed as integers and divided once, so there is a single rounding; the
    // tests compare with EXPECT_EQ and need the same double. 9:07:45 is 32865 / 86400.
    return (h * 3600 + m * 60 + s) / 86400.0;
}

TEST_F(DataTexto, CodificaEEscreveDatasDeTodoOIntervalo)
{
    struct Caso {
        int ano, mes, dia;
        double valor;
        const char* texto;
    };
    // Day 0, both ends of the range (-693593 and 2958465) and a leap day of a century year
    // divisible by 400.
    const Caso casos[] = {
        {1899, 12, 30, 0, "30/12/1899"},
        {2000, 1, 1, 36526, "01/01/2000"},
        {1, 1, 1, -693593, "01/01/0001"},
        {9999, 12, 31, 2958465, "31/12/9999"},
        {2000, 2, 29, Dias(2000, 2, 29), "29/02/2000"},
        {2354, 3, 5, Dias(2354, 3, 5), "05/03/2354"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // One row goes three ways: fields to number, number to text, text to number. Whole days of
        // this size are exact in a double, so no tolerance is needed.
        EXPECT_EQ(CodificarData(c.ano, c.mes, c.dia), c.valor);
        EXPECT_EQ(DataParaTexto(c.valor), c.texto);
        EXPECT_EQ(LerData(c.texto), c.valor);
    }
}

TEST_F(DataTexto, ValorNegativoGuardaODiaEAHoraNaMagnitude)
{
    // The integer part is cut towards zero and the fraction counts forward from midnight: -1.25 is
    // day -1 (29/12/1899) at 0.25 of a day, 06:00. For the same reason -0.5 is still day 0.
    EXPECT_EQ(DataParaTexto(-1.25), "29/12/1899");
    EXPECT_EQ(HoraParaTexto(-1.25), "06:00:00");
    EXPECT_EQ(DataParaTexto(-0.5), "30/12/1899");
    EXPECT_EQ(DataParaTexto(36526.999), "01/01/2000");
    // Cut, not floored: a floor would give -2 here.
    EXPECT_EQ(Util::NormalizarData(-1.25), -1);
    EXPECT_EQ(Util::NormalizarData(36526.75), 36526);
}

TEST_F(DataTexto, RecusaDatasForaDoIntervaloOuInexistentes)
{
    // 2023 is no leap year, and neither is 2100, which is divisible by 100 but not by 400.
    EXPECT_THROW(CodificarData(2023, 2, 29), Falha);
    EXPECT_THROW(CodificarData(2100, 2, 29), Falha);
    // The years just outside 1..9999 on either side.
    EXPECT_THROW(CodificarData(0, 12, 31), Falha);
    EXPECT_THROW(CodificarData(10000, 1, 1), Falha);
    EXPECT_THROW(CodificarData(2024, 13, 1), Falha);
    EXPECT_THROW(CodificarData(2024, 0, 1), Falha);
    EXPECT_THROW(CodificarData(2024, 1, -1), Falha);
    // Month and day are no bytes: 3593 is no September (3593 = 14 * 256 + 9),
    // 257 no first day.
    EXPECT_THROW(CodificarData(75, 3593, 14), Falha);
    EXPECT_THROW(CodificarData(2024, 1, 257), Falha);

    // -693594 and 2958466 lie one day beyond the ends of the range, so an off-by-one in either
    // bound fails here.
    const double invalidos[] = {NAN, INFINITY, -INFINITY, -693594, 2958466, 1e300};
    for (double v : invalidos) {
        SCOPED_TRACE(v);
        EXPECT_THROW(DataParaTexto(v), Falha);
        // NormalizarData reports a bad value by returning an infinity instead of throwing, for NAN
        // too.
        EXPECT_TRUE(std::isinf(Util::NormalizarData(v)));
    }
}

TEST_F(DataTexto, LerDataAceitaComOuSemZerosEAplicaAJanelaDeDoisDigitos)
{
    struct Caso {
        const char* texto;
        double valor;
    };
    const Caso casos[] = {
        {"5/3/2354", Dias(2354, 3, 5)},
        {"05/03/2354", Dias(2354, 3, 5)},
        {"29/2/2000", Dias(2000, 2, 29)},
        {"31/12/9999", 2958465},
        {"1/1/0001", -693593},
        {"1/1/0099", Dias(99, 1, 1)},
        {"1/1/354", Dias(354, 1, 1)}, // three digits are taken as written
        {"1/1/75", Dias(1975, 1, 1)}, // window 1975..2074
        {"1/1/74", Dias(2074, 1, 1)},
        {"1/1/00", Dias(2000, 1, 1)},
        {"1/1/99", Dias(1999, 1, 1)},
        {"1/1/5", Dias(2005, 1, 1)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LerData(c.texto), c.valor);
        // On readable text the lenient reader must agree with the strict one; they differ only in
        // how they refuse.
        EXPECT_EQ(Util::TextoParaData(c.texto), c.valor);
    }

    // The window now covers 2001..2100, so "00" moves to 2100 while "01" stays at its first year.
    // This has to follow the table, whose short years count on the window starting in 1975.
    Util::Configuracao().inicioJanelaDoisDigitos = 2001;
    EXPECT_EQ(LerData("1/1/00"), Dias(2100, 1, 1));
    EXPECT_EQ(LerData("1/1/01"), Dias(2001, 1, 1));
}

TEST_F(DataTexto, LerDataRecusaOQueNaoEUmaData)
{
    // Besides days and years that do not exist, these cover signs, missing or extra fields, other
    // separators and a year too long for 32 bits. Blanks around a date are refused, although
    // LerHora accepts them around a time.
    const char* recusados[] = {
        "25/2/99999", "29/2/2100", "29/2/2023",  "31/4/2024", "32/1/2000",         "1/13/2000",
        "0/1/2000",   "1/0/2000",  "1/1/0000",   "1/1/10000", "1/1/2000x",         " 1/1/2000",
        "1/1/2000 ",  "1/1",       "1/1/2000/1", "-1/1/2000", "+1/1/2000",         "1/-1/2000",
        "",           "1//2000",   "1/1/",       "1.1.2000",  "1/1/99999999999999"};
    for (const char* texto : recusados) {
        // The brackets make an empty text or an outer blank visible in a failure message.
        SCOPED_TRACE(std::string("[") + texto + "]");
        EXPECT_THROW(LerData(texto), Falha);
        EXPECT_TRUE(std::isinf(Util::TextoParaData(texto)));
    }
    // EXPECT_THROW checks only the type, so the message is compared in a catch block; FAIL()
    // covers the case where nothing is thrown.
    try {
        LerData("25/2/99999");
        FAIL();
    } catch (const Falha& f) {
        EXPECT_STREQ(f.what(), "'25/2/99999' não é uma data válida.");
    }
}

TEST_F(DataTexto, LerHoraAceitaHorasComMinutosESegundosOpcionais)
{
    struct Caso {
        const char* texto;
        double valor;
    };
    // Minutes and seconds may be left out and leading zeros are optional, so "14" is 14:00:00 and
    // "6:0:0" is a quarter of a day.
    const Caso casos[] = {
        {"14:24", Hora(14, 24, 0)},
        {"14", Hora(14, 0, 0)},
        {"0:0", 0},
        {"6:0:0", 0.25},
        {" 06:00:00 ", 0.25},
        {"12:00:00", 0.5},
        {"23:59:59", 86399.0 / 86400},
        {"09:07:45", Hora(9, 7, 45)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LerHora(c.texto), c.valor);
        EXPECT_EQ(Util::TextoParaHora(c.texto), c.valor);
    }

    // 24:00 is not accepted as the end of the day. A separator with nothing before or after it is
    // refused, unlike a field left out together with its separator.
    const char* recusados[] = {"24:00:00", "24:0",       "-1:-12", "12:60",  "12:00:60",
                               "1:2:3:4",  "",           "12:",    ":30",    "a",
                               "12 :00",   "12:00:00,5", "+1:00",  "1:00 am"};
    for (const char* texto : recusados) {
        SCOPED_TRACE(std::string("[") + texto + "]");
        EXPECT_THROW(LerHora(texto), Falha);
        // The fallback is 0, the same value as midnight, so a caller of TextoParaHora cannot tell
        // "a" from "0:0".
        EXPECT_EQ(Util::TextoParaHora(texto), 0);
    }
    try {
        LerHora("-1:-12");
        FAIL();
    } catch (const Falha& f) {
        EXPECT_STREQ(f.what(), "'-1:-12' não é uma hora válida.");
    }
}

TEST_F(DataTexto, TextoDaHoraContaMilissegundosMaisProximosECortaOsSegundos)
{
    // One millisecond as a fraction of a day, so that the rows below can state their times in
    // milliseconds.
    const double ms = 1.0 / 86400000;
    struct Caso {
        double valor;
        const char* texto;
    };
    // Two steps in a fixed order: round to whole milliseconds, then drop what is left below a
    // second. 59999.6 ms becomes 60000 and shows 00:01:00, while 59999.4 becomes 59999 and shows
    // 00:00:59.
    const Caso casos[] = {
        {0, "00:00:00"},
        {0.5, "12:00:00"},
        {Hora(9, 7, 45), "09:07:45"},
        {59400 * ms, "00:00:59"},   // 59.4 s: cut, not rounded
        {59999.6 * ms, "00:01:00"}, // rounds to 60000 ms first
        {59999.4 * ms, "00:00:59"},
        {86399999.4 * ms, "23:59:59"},
        {36526 + Hora(18, 30, 0), "18:30:00"}, // a date part does not count
        {NAN, "00:00:00"},
        {INFINITY, "00:00:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(HoraParaTexto(c.valor), c.texto);
    }
}

TEST_F(DataTexto, CamposDaDataEDaHora)
{
    // The added 0.75 shows that the time of day does not disturb the day, month or year.
    const double data = CodificarData(2354, 3, 5) + 0.75;
    EXPECT_EQ(Util::DiaDaData(data), 5);
    EXPECT_EQ(Util::MesDaData(data), 3);
    EXPECT_EQ(Util::AnoDaData(data), 2354);
    EXPECT_EQ(Util::AnoDaData(-693593), 1);

    const double hora = 40000 + Hora(9, 7, 45);
    EXPECT_EQ(Util::HorasDaHora(hora), 9);
    EXPECT_EQ(Util::MinutosDaHora(hora), 7);
    // The hour comes from the magnitude of the fraction: 0.75 of a day is 18 hours, also on a
    // negative date.
    EXPECT_EQ(Util::HorasDaHora(-1.75), 18);

    // The field readers throw where HoraParaTexto falls back to 00:00:00, so NAN is an error here
    // and midnight there. 3e6 is finite but past 2958465.
    EXPECT_THROW(Util::DiaDaData(NAN), Falha);
    EXPECT_THROW(Util::AnoDaData(3e6), Falha);
    EXPECT_THROW(Util::HorasDaHora(INFINITY), Falha);
    EXPECT_THROW(Util::MinutosDaHora(NAN), Falha);
}

// Years 0..99 keep four digits, so that the reader takes them as written.
TEST_F(DataTexto, TextoDoAnoEscapaDaJanelaDeDoisDigitos)
{
    struct Caso {
        std::int64_t ano;
        const char* texto;
    };
    // Padding stops at 99: "100" has three digits, which LerData already takes as written.
    // Negative years get no padding.
    const Caso casos[] = {
        {0, "0000"},    {5, "0005"},      {99, "0099"}, {100, "100"},
        {2364, "2364"}, {10050, "10050"}, {-1, "-1"},   {-9997676, "-9997676"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Util::TextoDoAno(c.ano), c.texto);
    }
}

TEST_F(DataTexto, FracaoParaHoraArredondaOsSegundosParaCimaComTransportes)
{
    struct Caso {
        long double fracao;
        const char* texto;
    };
    // 0.999 of a day is 86313.6 s, or 23:58:33.6, and goes up to 23:58:34. 0.0416666 is 3599.99 s:
    // its seconds reach 60 and carry through the minutes into 01:00:00.
    const Caso casos[] = {
        {0, "00:00:00"},           {0.25L, "06:00:00"},  {0.5L, "12:00:00"},
        {0.75L, "18:00:00"},       {0.999L, "23:58:34"}, {0.0416666L, "01:00:00"},
        {0.99999999L, "00:00:00"}, // the carries reach 24 hours: midnight
        {-0.25L, "00:00:00"},      // not a time of day: the fallback
        {INFINITY, "00:00:00"},    {NAN, "00:00:00"},
    };
    for (const auto& c : casos) {
        // Several rows expect 00:00:00, so the trace names the fraction instead of the text.
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.fracao));
        EXPECT_EQ(HoraParaTexto(Util::FracaoParaHora(c.fracao)), c.texto);
    }
    // Compared as numbers as well, because the text would hide a difference below a millisecond.
    EXPECT_EQ(Util::FracaoParaHora(0.5L), 0.5);
    EXPECT_EQ(Util::FracaoParaHora(0.999L), Hora(23, 58, 34));
}

// Separators of several bytes are fields apart, not fixed byte offsets.
TEST_F(DataTexto, SeparadoresDeVariosBytes)
{
    // Each of these signs takes three bytes in UTF-8, so code that skips one byte per separator,
    // or reads the month at a fixed offset, fails below.
    Util::Configuracao().separadorData = "\u2215"; // DIVISION SLASH
    Util::Configuracao().separadorHora = "\u2236"; // RATIO

    const double data = CodificarData(2354, 3, 5);
    EXPECT_EQ(DataParaTexto(data), "05\u221503\u22152354");
    EXPECT_EQ(LerData("5\u22153\u22152354"), data);
    // The slash is no longer a separator once another one is configured.
    EXPECT_THROW(LerData("5/3/2354"), Falha);
    EXPECT_EQ(Util::DiaDaData(data), 5);
    EXPECT_EQ(Util::MesDaData(data), 3);
    EXPECT_EQ(Util::AnoDaData(data), 2354);
    // '-' takes this date back 350 years, with day and month kept.
    EXPECT_EQ(Calc::DeslocarEra('-', data), CodificarData(2004, 3, 5));

    EXPECT_EQ(HoraParaTexto(Hora(9, 7, 45)), "09\u223607\u223645");
    EXPECT_EQ(HoraParaTexto(NAN), "00\u223600\u223600");
    EXPECT_EQ(LerHora("14\u223624"), Hora(14, 24, 0));
    EXPECT_EQ(Util::HorasDaHora(Hora(9, 7, 45)), 9);
    EXPECT_EQ(Util::MinutosDaHora(Hora(9, 7, 45)), 7);
    // 18:30 is 0.77083 of a day; the thousandths are cut to 770, not rounded to 771.
    EXPECT_EQ(Util::MilesimosDoDia(Hora(18, 30, 0)), 770);
    EXPECT_EQ(Util::FracaoParaHora(0.999L), Hora(23, 58, 34));
}

// The calendar day by number agrees with the date texts inside 1..9999 and
// goes on past both ends, where the clock may stand.
TEST_F(DataTexto, DiaCivilPorNumeroIdaEVolta)
{
    struct Caso {
        Util::DiaCivil dia;
        double data;
    };
    // Year 0 is counted, with 366 days: from 1 March of year -1 to 1 January of year 1 there are
    // 366 + 306 = 672 days, and -693593 - 672 = -694265.
    const Caso casos[] = {
        {{1899, 12, 30}, 0},       {{2000, 1, 1}, 36526},    {{1752, 9, 14}, -53797},
        {{9999, 12, 31}, 2958465}, {{10000, 1, 1}, 2958466}, {{1, 1, 1}, -693593},
        {{2024, 2, 29}, 45351},    {{-1, 3, 1}, -694265},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        const Util::DiaCivil dia = Util::DiaCivilDaData(c.data);
        EXPECT_EQ(dia.ano, c.dia.ano);
        EXPECT_EQ(dia.mes, c.dia.mes);
        EXPECT_EQ(dia.dia, c.dia.dia);
        EXPECT_EQ(Util::DataDoDiaCivil(c.dia), c.data);
        // CodificarData throws outside these years, so the rows for years 10000 and -1 are checked
        // by number only.
        if (c.dia.ano >= 1 && c.dia.ano <= 9999) {
            EXPECT_EQ(
                CodificarData(c.dia.ano, static_cast<int>(c.dia.mes), static_cast<int>(c.dia.dia)),
                c.data);
        }
    }
    // The time of day does not move the day, on either side of day 0.
    EXPECT_EQ(Util::DiaCivilDaData(36526.99).dia, 1u);
    // A floor would land on day -2, the 28th.
    EXPECT_EQ(Util::DiaCivilDaData(-1.25).dia, 29u);
}

} // namespace
