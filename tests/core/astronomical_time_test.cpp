// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/astronomical_time.h"
#include "calc/calendar.h"
#include "calc/fictional_stardate.h"
#include "pt_br_conventions.h"
#include "util/civil_day.h"
#include "util/date_text.h"
#include "util/failure.h"
#include "util/iso_date.h"
#include "util/number_text.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Calc::Momento;

class TempoAstronomico : public ConvencoesPtBr {};

// A millisecond in days, the precision promised.
constexpr double kMilissegundo = 0.001 / 86400;

// A fixed-seed sample of calendar days, and both ends of the calendar.
std::vector<double> DiasDaAmostra()
{
    std::mt19937 gerador(31);
    std::uniform_int_distribution<int> dia(static_cast<int>(Calc::kPrimeiraData),
                                           static_cast<int>(Calc::kUltimaData));
    std::vector<double> dias{Calc::kPrimeiraData, Calc::kUltimaData};
    for (int i = 0; i < 300; ++i)
        dias.push_back(dia(gerador));
    return dias;
}

// ERFA's Julian Date of a civil date and time on a scale of 86 400-second
// days (UT1: no leap seconds, as the system clock counts them).
double JdDoErfa(const Util::DiaCivil& d, int segundos)
{
    double d1 = 0, d2 = 0;
    EXPECT_EQ(eraDtf2d("UT1", d.ano, static_cast<int>(d.mes), static_cast<int>(d.dia),
                       segundos / 3600, segundos / 60 % 60, segundos % 60, &d1, &d2),
              0);
    return d1 + d2;
}

// Every minute of the sample against ERFA: the numbers within a
// millisecond, the texts within their last decimal.
TEST_F(TempoAstronomico, CadaMinutoDaAmostraConfereComErfa)
{
    int falhas = 0;
    for (const double data : DiasDaAmostra()) {
        const Util::DiaCivil dia = Util::DiaCivilDaData(data);
        double djm0 = 0, djm = 0;
        ASSERT_EQ(
            eraCal2jd(dia.ano, static_cast<int>(dia.mes), static_cast<int>(dia.dia), &djm0, &djm),
            0);
        for (int minuto = 0; minuto < 1440; ++minuto) {
            const int segundos = minuto * 60 + (minuto == 1439 ? 59 : 0);
            const Calc::DataJulianaAstronomica a =
                Calc::DataJulianaDoMomento(Momento{data, segundos});
            const double jd = JdDoErfa(dia, segundos);
            const double mjd = djm + segundos / 86400.0;
            const bool certo =
                std::fabs(a.jd - jd) < kMilissegundo && std::fabs(a.mjd - mjd) < kMilissegundo &&
                std::fabs(static_cast<double>(Util::TextoParaReal(a.textoJd)) - jd) < 1e-8 &&
                std::fabs(static_cast<double>(Util::TextoParaReal(a.textoMjd)) - mjd) < 1e-8;
            if (!certo) {
                ADD_FAILURE() << dia.dia << '/' << dia.mes << '/' << dia.ano << " +" << segundos
                              << "s: " << a.textoJd << ' ' << a.textoMjd << " != " << jd << ' '
                              << mjd;
                if (++falhas > 10)
                    return;
            }
        }
    }
}

TEST_F(TempoAstronomico, TextosDosMarcos)
{
    struct Caso {
        Util::DiaCivil dia;
        int segundos;
        const char* jd;
        const char* mjd;
    };
    const Caso casos[] = {
        {{2000, 1, 1}, 0, "2451544,50000000", "51544,00000000"},
        {{2000, 1, 1}, 43200, "2451545,00000000", "51544,50000000"},
        {{1752, 9, 14}, 0, "2361221,50000000", "-38779,00000000"},
        {{1752, 9, 14}, 1, "2361221,50001157", "-38778,99998843"},
        {{1858, 11, 17}, 0, "2400000,50000000", "0,00000000"},
        {{9999, 12, 31}, 86399, "5373484,49998843", "2973483,99998843"},
    };
    for (const Caso& c : casos) {
        const auto a = Calc::DataJulianaDoMomento(Momento{Util::DataDoDiaCivil(c.dia), c.segundos});
        EXPECT_EQ(a.textoJd, c.jd);
        EXPECT_EQ(a.textoMjd, c.mjd);
    }
}

// A local moment becomes UT by the offset east of UTC, across midnight
// and the year's end either way.
TEST_F(TempoAstronomico, DeslocamentoParaUTEDeVolta)
{
    struct Caso {
        Util::DiaCivil local;
        int segundos;
        int deslocamento;
        Util::DiaCivil ut;
        int segundosUT;
    };
    const Caso casos[] = {
        {{2004, 12, 25}, 18 * 3600 + 1800, -2 * 3600, {2004, 12, 25}, 20 * 3600 + 1800},
        {{2000, 1, 1}, 3600, 2 * 3600, {1999, 12, 31}, 23 * 3600},
        {{1999, 12, 31}, 23 * 3600, -3 * 3600, {2000, 1, 1}, 2 * 3600},
        {{1752, 9, 14}, 0, -(3 * 3600 + 6 * 60 + 28), {1752, 9, 14}, 11188},
    };
    for (const Caso& c : casos) {
        const Momento local{Util::DataDoDiaCivil(c.local), c.segundos};
        const Momento ut{Util::DataDoDiaCivil(c.ut), c.segundosUT};
        EXPECT_EQ(Calc::ParaUT(local, c.deslocamento), ut);
        EXPECT_EQ(Calc::DeUT(ut, c.deslocamento), local);
    }
    EXPECT_EQ(Calc::TextoDoDeslocamento(0, true), "Z");
    EXPECT_EQ(Calc::TextoDoDeslocamento(0, false), "+00:00");
    EXPECT_EQ(Calc::TextoDoDeslocamento(-3 * 3600, false), "-03:00");
    EXPECT_EQ(Calc::TextoDoDeslocamento(5 * 3600 + 1800, false), "+05:30");
    EXPECT_EQ(Calc::TextoDoDeslocamento(-(3 * 3600 + 6 * 60 + 28), false), "-03:06:28");
}

// Hand-checked trips: the arrival is the departure plus the counted time,
// years of 365.25 days.
TEST_F(TempoAstronomico, MomentoDeChegada)
{
    struct Caso {
        Util::DiaCivil partida;
        int segundos;
        Calc::ContagemDoTempo tempo;
        Util::DiaCivil chegada;
        int segundosChegada;
    };
    const Caso casos[] = {
        {{2024, 2, 5}, 0, {}, {2024, 2, 5}, 0},                                // no trip
        {{2024, 2, 5}, 86399, {0, 0, 0, 0, 1}, {2024, 2, 6}, 0},               // one second
        {{2024, 2, 28}, 12 * 3600, {0, 1, 0, 0, 0}, {2024, 2, 29}, 12 * 3600}, // 29 February
        {{2023, 2, 28}, 12 * 3600, {0, 1, 0, 0, 0}, {2023, 3, 1}, 12 * 3600},  // none that year
        {{2024, 1, 1}, 0, {1, 0, 0, 0, 0}, {2024, 12, 31}, 6 * 3600},          // 365.25 days
        {{2024, 1, 1}, 0, {4, 0, 0, 0, 0}, {2028, 1, 1}, 0},                   // 1461 days
        {{9999, 12, 31}, 86398, {0, 0, 0, 0, 1}, {9999, 12, 31}, 86399},       // the last second
        {{9999, 12, 31}, 86399, {0, 0, 0, 0, 1}, {10000, 1, 1}, 0},            // past it
        {{2024, 2, 5}, 0, {0, 362, 9, 17, 29}, {2025, 2, 1}, 9 * 3600 + 17 * 60 + 29},
    };
    for (const Caso& c : casos) {
        const auto chegada =
            Calc::MomentoDeChegada(Momento{Util::DataDoDiaCivil(c.partida), c.segundos}, c.tempo);
        ASSERT_TRUE(chegada);
        EXPECT_EQ(*chegada, (Momento{Util::DataDoDiaCivil(c.chegada), c.segundosChegada}));
    }
    const Calc::ContagemDoTempo enorme{INT64_MAX / 31557600 + 1, 0, 0, 0, 0};
    EXPECT_FALSE(Calc::MomentoDeChegada(Momento{0, 0}, enorme));
}

TEST(DataIso, LeAsFormasDoPadrao)
{
    struct Caso {
        const char* texto;
        Util::DiaCivil dia;
        std::optional<std::int32_t> segundos;
        std::optional<std::int32_t> deslocamento;
        bool utc;
    };
    const Caso casos[] = {
        {"2004-12-25", {2004, 12, 25}, std::nullopt, std::nullopt, false},
        {"2004-12-25T18:30", {2004, 12, 25}, 66600, std::nullopt, false},
        {"2004-12-25T18:30:15", {2004, 12, 25}, 66615, std::nullopt, false},
        {"2004-12-25T18:30Z", {2004, 12, 25}, 66600, 0, true},
        {"2004-12-25t18:30:15z", {2004, 12, 25}, 66615, 0, true},
        {"2004-12-25T18:30-02:00", {2004, 12, 25}, 66600, -7200, false},
        {"2004-12-25T18:30+0530", {2004, 12, 25}, 66600, 19800, false},
        {"2004-12-25T18:30-03", {2004, 12, 25}, 66600, -10800, false},
        {"2000-02-29", {2000, 2, 29}, std::nullopt, std::nullopt, false},
        {"9999-12-31T23:59:59Z", {9999, 12, 31}, 86399, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_TRUE(Util::PareceDataIso(c.texto));
        const Util::DataIso d = Util::LerDataIso(c.texto);
        EXPECT_EQ(d.dia.ano, c.dia.ano);
        EXPECT_EQ(d.dia.mes, c.dia.mes);
        EXPECT_EQ(d.dia.dia, c.dia.dia);
        EXPECT_EQ(d.segundos, c.segundos);
        EXPECT_EQ(d.deslocamento, c.deslocamento);
        EXPECT_EQ(d.utc, c.utc);
    }
    for (const char* ruim :
         {"1900-02-29", "2004-13-01", "2004-12-32", "0000-01-01", "2004-12-25T24:00",
          "2004-12-25T18", "2004-12-25T18:30+24:00", "2004-12-25T18:30:60", "2004-12-25 ",
          "2004-12-25T18:30Zx", "2004-12-25T18:30+1"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(Util::LerDataIso(ruim), Util::Falha);
    }
    for (const char* outro : {"25/12/2004", "25-12-2004", "204-12-25", "2004"})
        EXPECT_FALSE(Util::PareceDataIso(outro)) << outro;
    try {
        Util::LerDataIso("2004-02-30");
    } catch (const Util::Falha& e) {
        EXPECT_EQ(
            e.Mensagem(),
            "'2004-02-30' não é uma data ISO 8601 válida (AAAA-MM-DD[THH:MM[:SS]][Z|±HH:MM]).");
    }
}

class EstelarFiccionalDeVolta : public ConvencoesPtBr {};

std::string TextoDoMomento(const Momento& m)
{
    return Util::DataParaTexto(m.data) + " " + Util::HoraParaTexto(m.segundos / 86400.0);
}

Momento MomentoDe(const char* texto)
{
    const Calc::Resultado<Momento> m = Calc::MomentoDaDataEstelarFiccional(texto);
    EXPECT_TRUE(m) << texto << ": " << m.Motivo();
    return m ? *m : Momento{};
}

// Hand-checked: a stardate the series gives is read back at the first
// second that gives it; one between two of them on the line between.
TEST_F(EstelarFiccionalDeVolta, MomentosConferidosAMao)
{
    struct Caso {
        const char* estelar;
        const char* momento;
    };
    const Caso casos[] = {
        {"41003,1", "01/01/2364 00:00:00"},  // P = 3, the first stretch
        {"41003,2", "01/01/2364 00:01:00"},  // minutes 1..144
        {"41003,15", "01/01/2364 00:00:30"}, // half way
        {"41004,1", "01/01/2364 21:37:00"},  // the last stretch, from 21:37
        {"41003,9", "01/01/2364 16:49:00"},
        // From the day's last stretch to the next day's first, at P = 6 + 0.1.
        {"41006,1", "02/01/2364 00:00:00"},
        {"41005,1", "01/01/2364 22:48:30"},
        {"41004,6", "01/01/2364 22:12:45"},
        // The failing bands of the window: beyond the year's last stardate
        // (41001,1 on 31/12/2363 21:37) toward 2364's first.
        {"41003,05", "31/12/2363 23:56:25"},
        {"41001,1", "31/12/2363 21:37:00"},
        {"41003,99999", "01/01/2364 19:12:59"},
        // Up to 2323 the stardates are negative and run downward.
        {"-1003,1", "01/01/2322 00:00:00"},
        {"-1003,9", "01/01/2322 16:49:00"},
        {"-1004,05", "01/01/2322 20:25:00"},
        {"-3,1", "01/01/2323 00:00:00"},
        {"-1001,1", "31/12/2323 21:37:00"},
        {"-0,5", "01/01/2323 00:00:00"},
        {"0", "01/01/2324 00:00:00"},
        {"500", "01/01/2324 00:00:00"},
        {"1003,1", "01/01/2324 00:00:00"},
        // 1900 has no 29 February: 28 February's last stretch runs to 1 March.
        {"-423162,1", "28/02/1900 00:00:00"},
        {"-423163,1", "28/02/1900 21:37:00"},
        {"-423165,1", "28/02/1900 22:48:30"},
        {"-423167,1", "01/03/1900 00:00:00"},
        {"7677002", "31/12/9999 22:41:21"},
        {"7677001,1", "31/12/9999 21:37:00"},
        {"-571705,1", "14/09/1752 00:00:00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoDoMomento(MomentoDe(c.estelar)), c.momento) << c.estelar;
    for (const char* fora : {"7677003,1", "-571705", "-572003,1", "1e12"})
        EXPECT_FALSE(Calc::MomentoDaDataEstelarFiccional(fora)) << fora;
    EXPECT_EQ(Calc::MomentoDaDataEstelarFiccional("7677003,1").Motivo(),
              "Data fora do intervalo do calendário (14/09/1752 a 31/12/9999).");
}

// Every minute of a sample of days: the stardate of the moment read back
// gives a moment no later, in the same stretch, with the same stardate.
TEST_F(EstelarFiccionalDeVolta, CadaMinutoDaAmostraVoltaASuaDataEstelar)
{
    std::vector<double> dias = DiasDaAmostra();
    for (const Util::DiaCivil d :
         {Util::DiaCivil{2323, 12, 31}, Util::DiaCivil{2324, 1, 1}, Util::DiaCivil{2364, 2, 29},
          Util::DiaCivil{1900, 2, 28}, Util::DiaCivil{1900, 3, 1}, Util::DiaCivil{2322, 12, 31}})
        dias.push_back(Util::DataDoDiaCivil(d));
    int falhas = 0;
    for (const double data : dias) {
        for (int minuto = 0; minuto < 1440; ++minuto) {
            const double hora = minuto / 1440.0;
            const auto estelar = Calc::CalculoDataEF(data, hora);
            ASSERT_TRUE(estelar);
            const auto volta = Calc::MomentoDaDataEstelarFiccional(estelar->dataEstelar);
            const Momento original{data, minuto * 60};
            const bool certo =
                volta && *volta <= original && original.segundos - volta->segundos < 144 * 60 &&
                volta->data == data &&
                Calc::CalculoDataEF(volta->data, volta->segundos / 86400.0)->dataEstelar ==
                    estelar->dataEstelar;
            if (!certo) {
                ADD_FAILURE() << TextoDoMomento(original) << " -> " << estelar->dataEstelar
                              << " -> " << (volta ? TextoDoMomento(*volta) : volta.Motivo());
                if (++falhas > 10)
                    return;
            }
        }
    }
}

// Fine sweeps across the bands that the window cannot read: the moments
// never go backwards as the series' stardates run, and never move more
// than the steepest stretch allows (144 minutes for a tenth).
TEST_F(EstelarFiccionalDeVolta, VarredurasContinuasEMonotonas)
{
    struct Faixa {
        long double inicio; // in the direction the stardates run
        long double fim;
    };
    const Faixa faixas[] = {
        {41000.5L, 41004.5L},     {41003.8L, 41005.3L}, {1000.0L, 1004.0L},
        {-1003.15L, -1008.0L},    {9365.9L, 9367.3L},   {-1000.5L, -1003.0L},
        {-1003.8L, -1005.3L},     {-0.05L, -4.0L},      {-423160.5L, -423168.0L},
        {7676998.0L, 7677002.9L},
    };
    const long double passo = 0.001L;
    for (const Faixa& f : faixas) {
        const long double sentido = f.fim > f.inicio ? 1 : -1;
        std::int64_t anterior = 0;
        bool primeiro = true;
        for (long double s = f.inicio; (f.fim - s) * sentido >= 0; s += sentido * passo) {
            const std::string texto = Util::RealParaTexto(s);
            const Calc::Resultado<Momento> m = Calc::MomentoDaDataEstelarFiccional(texto);
            ASSERT_TRUE(m) << texto;
            const std::int64_t segundos = Calc::SegundosDoMomento(*m);
            if (!primeiro) {
                ASSERT_GE(segundos, anterior) << texto;
                ASSERT_LE(segundos - anterior, 87) << texto; // 86.4 s per thousandth
            }
            anterior = segundos;
            primeiro = false;
        }
    }
}

} // namespace
