// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/civil_stardate.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/date_text.h"
#include "util/failure.h"
#include "util/format_settings.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using Util::CodificarData;
using Util::DiaJuliano;
using Util::LerHora;

class DataCivil : public ConvencoesPtBr {};

// A date value with a time of day; below zero the time is in the fraction's
// magnitude.
double ComHora(double meiaNoite, double hora)
{
    return meiaNoite < 0 ? meiaNoite - hora : meiaNoite + hora;
}

// 1899-12-30, day 0 of the date values, is Modified Julian Date 15018.
constexpr int kMjdDaOrigem = 15018;

// Every calendar day of the valid range against ERFA: the Julian day number of
// a civil date is the Julian date at its noon, djm0 + djm + 0.5 (djm0 + djm is
// the preceding midnight). The date value comes from ERFA's MJD as well, and a
// time of day is added (in the magnitude of the fraction for negative values),
// which must not change the number.
TEST_F(DataCivil, DiaJulianoDeCadaDiaDosAnos1a9999ConfereComErfa)
{
    long long dias = 0;
    int falhas = 0;
    for (int ano = 1; ano <= 9999; ++ano) {
        for (int mes = 1; mes <= 12; ++mes) {
            for (int dia = 1; dia <= 31; ++dia) {
                double djm0 = 0, djm = 0;
                if (eraCal2jd(ano, mes, dia, &djm0, &djm) != 0)
                    continue; // no such day in that month
                const auto esperado = static_cast<std::int64_t>(std::floor(djm0 + djm + 0.5));
                const double meiaNoite = djm - kMjdDaOrigem;
                const double hora = (dias % 4) * 0.25;
                const double valor = ComHora(meiaNoite, hora);
                const std::int64_t obtido = DiaJuliano(valor);
                if (obtido != esperado || CodificarData(ano, mes, dia) != meiaNoite) {
                    ADD_FAILURE() << dia << '/' << mes << '/' << ano << ": " << obtido
                                  << " != " << esperado;
                    if (++falhas > 10)
                        return;
                }
                ++dias;
            }
        }
    }
    EXPECT_EQ(dias, 3652059); // 1 January 1 to 31 December 9999
}

// The message names the value as printf's "%.17g" writes it in the "C" form.
TEST_F(DataCivil, DiaJulianoRecusaValoresSemDiaNosAnos1a9999)
{
    struct Caso {
        double valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {NAN, "'nan' não é um valor de data válido."},
        {INFINITY, "'inf' não é um valor de data válido."},
        {-INFINITY, "'-inf' não é um valor de data válido."},
        {-693594, "'-693594' não é um valor de data válido."}, // 31/12/0000
        {2958466, "'2958466' não é um valor de data válido."}, // 01/01/10000
        {1e300, "'1.0000000000000001e+300' não é um valor de data válido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        try {
            DiaJuliano(c.valor);
            ADD_FAILURE() << "no failure";
        } catch (const Util::Falha& f) {
            EXPECT_STREQ(f.what(), c.mensagem);
        }
    }
    EXPECT_EQ(DiaJuliano(36526), 2451545);
}

TEST_F(DataCivil, MilesimosDoDiaCortaParaBaixo)
{
    struct Caso {
        double hora;
        std::int64_t milesimos;
    };
    const Caso casos[] = {
        {LerHora("00:00:00"), 0},
        {LerHora("12:00:00"), 500},
        {LerHora("18:30:00"), 770},
        {LerHora("23:59:59"), 999},
        {LerHora("00:01:26"), 0},
        {LerHora("00:01:27"), 1},
        {LerHora("02:24:00"), 100},
        {LerHora("02:23:59"), 99},
        {40000.5, 500}, // the date part of the value does not count
        {-1.25, 250},   // negative value: time of day in the fraction's magnitude
        {NAN, 0},       // no time text: "00:00:00"
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora);
        EXPECT_EQ(Util::MilesimosDoDia(c.hora), c.milesimos);
    }
}

TEST_F(DataCivil, DataPorExtenso)
{
    struct Caso {
        double data;
        const char* texto;
    };
    const Caso casos[] = {
        {CodificarData(2000, 1, 1), "Sábado, 01 de janeiro de 2000."},
        {CodificarData(2004, 12, 25) + 0.77, "Sábado, 25 de dezembro de 2004."},
        {CodificarData(2024, 2, 4), "Domingo, 04 de fevereiro de 2024."},
        {CodificarData(2024, 3, 5), "Terça-feira, 05 de março de 2024."},
        {CodificarData(2024, 4, 1), "Segunda-feira, 01 de abril de 2024."},
        {CodificarData(2024, 5, 1), "Quarta-feira, 01 de maio de 2024."},
        {CodificarData(2024, 6, 6), "Quinta-feira, 06 de junho de 2024."},
        {CodificarData(2024, 7, 5), "Sexta-feira, 05 de julho de 2024."},
        {CodificarData(2024, 8, 31), "Sábado, 31 de agosto de 2024."},
        {CodificarData(2024, 9, 1), "Domingo, 01 de setembro de 2024."},
        {CodificarData(2024, 10, 1), "Terça-feira, 01 de outubro de 2024."},
        {CodificarData(2024, 11, 1), "Sexta-feira, 01 de novembro de 2024."},
        {CodificarData(1999, 12, 31), "Sexta-feira, 31 de dezembro de 1999."},
        {CodificarData(1, 1, 1), "Segunda-feira, 01 de janeiro de 0001."},
        {CodificarData(9999, 12, 31), "Sexta-feira, 31 de dezembro de 9999."},
        {-1.25, "Sexta-feira, 29 de dezembro de 1899."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Util::DataPorExtenso(c.data), c.texto);
    }
    EXPECT_THROW(Util::DataPorExtenso(NAN), Util::Falha);
    EXPECT_THROW(Util::DataPorExtenso(3e6), Util::Falha);
}

TEST_F(DataCivil, CalculoDataER)
{
    struct Caso {
        int ano, mes, dia;
        const char* hora;
        std::int64_t j;
        const char* diaJuliano;
        const char* dataEstelar;
        const char* extenso;
    };
    const Caso casos[] = {
        {2000, 1, 1, "00:00:00", 2451545, "2.451.545", "51545,000",
         "Sábado, 01 de janeiro de 2000."},
        {1999, 12, 31, "12:00:00", 2451544, "2.451.544", "51544,500",
         "Sexta-feira, 31 de dezembro de 1999."},
        {2004, 12, 25, "18:30:00", 2453365, "2.453.365", "53365,770",
         "Sábado, 25 de dezembro de 2004."},
        {2024, 3, 5, "23:59:59", 2460375, "2.460.375", "60375,999",
         "Terça-feira, 05 de março de 2024."},
        {1, 1, 1, "00:01:27", 1721426, "1.721.426", "21426,001",
         "Segunda-feira, 01 de janeiro de 0001."},
        {9999, 12, 31, "00:00:00", 5373484, "5.373.484", "73484,000",
         "Sexta-feira, 31 de dezembro de 9999."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dataEstelar);
        // The date value carries a time and the time value a date: only the
        // calendar day of the first and the time of day of the second count.
        const double data = ComHora(CodificarData(c.ano, c.mes, c.dia), 0.9);
        const Calc::DataCivil r = Calc::CalculoDataER(data, 12345 + LerHora(c.hora));
        EXPECT_THAT(r.diaJuliano, Vale(c.j));
        EXPECT_EQ(r.textoDiaJuliano, c.diaJuliano);
        EXPECT_EQ(r.dataEstelar, c.dataEstelar);
        EXPECT_THAT(r.dataPorExtenso, Vale(std::string(c.extenso)));
    }
}

// A date value outside the years 1..9999: the Julian day and the long date
// are refused, and the figures are made from 0.
TEST_F(DataCivil, CalculoDataERComDataInvalidaEscreveZero)
{
    struct Caso {
        double data;
        const char* mensagem;
    };
    const Caso casos[] = {
        {NAN, "'nan' não é um valor de data válido."},
        {-693594, "'-693594' não é um valor de data válido."},
        {2958466.5, "'2958466.5' não é um valor de data válido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const Calc::DataCivil r = Calc::CalculoDataER(c.data, 0.5);
        EXPECT_THAT(r.diaJuliano, RecusadoCom(c.mensagem));
        EXPECT_EQ(r.textoDiaJuliano, "0");
        EXPECT_EQ(r.dataEstelar, "0,500"); // fewer than five digits: written whole
        EXPECT_THAT(r.dataPorExtenso, RecusadoCom(c.mensagem));
    }
}

TEST_F(DataCivil, CalculoDataERUsaOSeparadorDecimalDoLocal)
{
    Util::Configuracao().separadorDecimal = "\u066B"; // ARABIC DECIMAL SEPARATOR
    Util::Configuracao().separadorMilhares = "\u202F";
    const Calc::DataCivil r = Calc::CalculoDataER(36526, 0.5);
    EXPECT_EQ(r.textoDiaJuliano, "2\u202F451\u202F545");
    EXPECT_EQ(r.dataEstelar, "51545\u066B500");
}

} // namespace
