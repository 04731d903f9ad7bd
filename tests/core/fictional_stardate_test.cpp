// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/fictional_stardate.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/date_text.h"
#include "util/failure.h"
#include "util/format_settings.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace {

using Calc::CalculoDataEF;
using Calc::CalculoDataTF;
using Calc::Recusa;
using Calc::Resultado;
using Util::CodificarData;
using Util::Falha;
using Util::LerData;
using Util::LerHora;

class DataFiccional : public ConvencoesPtBr {};

// The stardate of a date and time text; "" when refused.
std::string EF(const char* data, const char* hora)
{
    const auto r = CalculoDataEF(LerData(data), LerHora(hora));
    EXPECT_THAT(r, Aceito());
    return r ? r->dataEstelar : "";
}

TEST_F(DataFiccional, ExemplosDeDataParaDataEstelar)
{
    struct Caso {
        const char* data;
        const char* hora;
        const char* estelar;
        bool anoInferior;
    };
    const Caso casos[] = {
        {"01/01/2364", "00:00", "41003,1", false},
        {"01/01/2364", "21:36", "41004", false},
        {"01/01/2364", "23:59", "41004,1", false},
        {"31/12/2364", "12:00", "42000,6", false},
        {"01/01/2365", "00:00", "42003,1", false},
        {"14/03/2374", "12:00", "51200,6", false},
        {"26/07/2374", "15:30", "51568,8", false},
        {"01/01/2324", "00:00", "1003,1", false},
        {"01/01/2323", "00:00", "-3,1", true},
        {"01/01/2322", "00:00", "-1003,1", true},
        {"04/07/2300", "12:00", "-23509,6", true},
        {"15/06/2024", "10:30", "-299457,6", true},
        // Day 183 of a 366-day year is exactly 500 thousandths.
        {"01/07/2364", "00:00", "41500,1", false},
        {"31/12/2365", "00:00", "43000,1", false},
        // Every fourth year has 366 days, centuries included.
        {"31/12/2400", "12:00", "78000,6", false},
        {"01/03/2400", "00:00", "77167,1", false},
        {"01/03/2100", "00:00", "-223167,1", true},
        {"31/12/2300", "12:00", "-24000,6", true},
        {"01/03/2200", "00:00", "-123167,1", true},
        {"01/03/2401", "00:00", "78165,1", false},
        // Seconds are ignored; a date value may carry a time.
        {"01/01/2364", "00:00:59", "41003,1", false},
        {"01/01/0001", "00:00", "-2322003,1", true},
        {"31/12/9999", "23:59", "7677001,1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " " + c.hora);
        const double data = LerData(c.data);
        const auto r = CalculoDataEF(data < 0 ? data - 0.99 : data + 0.99, 7 + LerHora(c.hora));
        EXPECT_THAT(r, Aceito());
        if (!r)
            continue;
        EXPECT_EQ(r->dataEstelar, c.estelar);
        EXPECT_EQ(r->anoInferior, c.anoInferior);
    }
}

// The tenth of the day in 144-minute steps, with 0.1 added (year 2364, 1 January).
TEST_F(DataFiccional, DecimoDoDiaEmPassosDe144Minutos)
{
    struct Caso {
        const char* hora;
        const char* estelar;
    };
    const Caso casos[] = {
        {"00:00", "41003,1"}, {"00:01", "41003,2"}, {"02:24", "41003,2"}, {"02:25", "41003,3"},
        {"04:48", "41003,3"}, {"04:49", "41003,4"}, {"07:12", "41003,4"}, {"07:13", "41003,5"},
        {"09:36", "41003,5"}, {"09:37", "41003,6"}, {"12:00", "41003,6"}, {"12:01", "41003,7"},
        {"14:24", "41003,7"}, {"14:25", "41003,8"}, {"16:48", "41003,8"}, {"16:49", "41003,9"},
        {"19:12", "41003,9"}, {"19:13", "41004"},   {"21:36", "41004"},   {"21:37", "41004,1"},
        {"23:59", "41004,1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora);
        EXPECT_EQ(EF("01/01/2364", c.hora), c.estelar);
    }
}

// Refused with the message of the field reader that fails.
TEST_F(DataFiccional, CalculoDataEFRecusaDataOuHoraSemCampos)
{
    EXPECT_THAT(CalculoDataEF(NAN, 0), RecusadoCom("'nan' não é um valor de data válido."));
    EXPECT_THAT(CalculoDataEF(3e6, 0), RecusadoCom("'3000000' não é um valor de data válido."));
    EXPECT_THAT(CalculoDataEF(CodificarData(2364, 1, 1), INFINITY),
                RecusadoCom("Valor de hora inválido."));
}

// What CalculoDataTF gives for a date or time it writes as `texto`: the
// reader's value of that text, or the reader's refusal.
Resultado<double> Lido(double (*leitor)(std::string_view), const char* texto)
{
    try {
        return leitor(texto);
    } catch (const Falha& f) {
        return Recusa{f.what()};
    }
}

MATCHER_P(IgualA, esperado, "igual a " + ::testing::PrintToString(esperado))
{
    return arg.Ok() == esperado.Ok() &&
           (arg.Ok() ? *arg == *esperado : arg.Motivo() == esperado.Motivo());
}

struct CasoTF {
    const char* texto;
    const char* data;          // as the date is written: day, month, year without leading zeros
    const char* hora;          // as the time is written: hours, minutes without leading zeros
    const char* estelarDepois; // the stardate of that date and time
};

void ConferirTF(const CasoTF& c)
{
    SCOPED_TRACE(c.texto);
    const auto r = CalculoDataTF(c.texto);
    EXPECT_THAT(r.data, IgualA(Lido(LerData, c.data)));
    EXPECT_THAT(r.hora, IgualA(Lido(LerHora, c.hora)));
    if (c.estelarDepois != nullptr && r.data && r.hora) {
        const auto depois = CalculoDataEF(*r.data, *r.hora);
        EXPECT_THAT(depois, Aceito());
        if (depois) {
            EXPECT_EQ(depois->dataEstelar, c.estelarDepois);
        }
    }
}

TEST_F(DataFiccional, ExemplosDeDataEstelarParaData)
{
    const CasoTF casos[] = {
        {"41153,7", "25/2/2364", "14:24", "41154,7"},
        {"51200,6", "14/3/2374", "12:0", "51200,6"},
        {"41004", "1/1/2364", "21:36", "41004"},
        {"41004,0", "1/1/2364", "21:36", "41004"},
        {"42000,6", "1/1/2365", "12:0", "42003,6"},
        {"-1003,1", "1/1/2322", "4:48", "-1003,3"},
        {"41003,1", "1/1/2364", "0:0", "41003,1"},
        {"00000,5", "1/1/2323", "9:36", "-3,5"},
        {"41999,9", "31/12/2364", "19:12", "42000,9"},
        {"99999,9", "31/12/2422", "19:12", "100000,9"},
        {"1.234,5", "1/1/2323", "21:36", "-4"}, // unreadable: read as 0
        {"", "1/1/2323", "21:36", "-4"},
        {"2451545", "18/7/4774", "21:36", nullptr}, // a Julian day typed as a stardate
        {"7676999,5", "31/12/9999", "9:36", nullptr},
    };
    for (const auto& c : casos)
        ConferirTF(c);
}

// The day of the year is th * Y / 1000 to the nearest, exact halves to even.
TEST_F(DataFiccional, DiaDoAnoArredondaMeiosParaOPar)
{
    const CasoTF casos[] = {
        // Y = 365 (2365)
        {"42100,5", "5/2/2365", "9:36", nullptr},   // 36.5 -> 36
        {"42300,5", "20/4/2365", "9:36", nullptr},  // 109.5 -> 110
        {"42500,5", "1/7/2365", "9:36", nullptr},   // 182.5 -> 182
        {"42700,5", "13/9/2365", "9:36", nullptr},  // 255.5 -> 256
        {"42900,5", "24/11/2365", "9:36", nullptr}, // 328.5 -> 328
        // Y = 366 (2364)
        {"41250,5", "1/4/2364", "9:36", nullptr},  // 91.5 -> 92
        {"41750,5", "30/9/2364", "9:36", nullptr}, // 274.5 -> 274
        // not ties
        {"41000,5", "1/1/2364", "9:36", nullptr},   // D = 0
        {"41001,5", "1/1/2364", "9:36", nullptr},   // 0.366 -> 0
        {"41002,5", "1/1/2364", "9:36", nullptr},   // 0.732 -> 1
        {"42999,5", "31/12/2365", "9:36", nullptr}, // 364.635 -> 365
    };
    for (const auto& c : casos)
        ConferirTF(c);
}

// Each decimal digit, for a positive and a negative stardate.
TEST_F(DataFiccional, FracaoDaDataEstelarParaHora)
{
    struct Caso {
        const char* digito;
        const char* positivo;
        const char* negativo;
    };
    const Caso casos[] = {
        {"", "21:36", "21:36"},   {",0", "21:36", "21:36"}, {",1", "0:0", "4:48"},
        {",2", "2:24", "7:12"},   {",3", "4:48", "9:36"},   {",4", "7:12", "12:0"},
        {",5", "9:36", "14:24"},  {",6", "12:0", "16:48"},  {",7", "14:24", "19:12"},
        {",8", "16:48", "21:36"}, {",9", "19:12", "24:0"}, // 24:0 is refused
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digito);
        EXPECT_THAT(CalculoDataTF(std::string("41003") + c.digito).hora,
                    IgualA(Lido(LerHora, c.positivo)));
        EXPECT_THAT(CalculoDataTF(std::string("-1003") + c.digito).hora,
                    IgualA(Lido(LerHora, c.negativo)));
    }
}

// Some stardates give a date or time that does not exist; each is refused on
// its own with the reader's message, which names the text.
TEST_F(DataFiccional, DatasEHorasInexistentesSaoRecusadas)
{
    auto r = CalculoDataTF("41003,05");
    EXPECT_THAT(r.hora, RecusadoCom("'-1:-12' não é uma hora válida."));
    EXPECT_THAT(r.data, Vale(CodificarData(2364, 1, 1))); // the date alone is accepted

    EXPECT_THAT(CalculoDataTF("41003,0996").hora,
                RecusadoCom("'0:-1' não é uma hora válida.")); // M = -1
    EXPECT_THAT(CalculoDataTF("41003,0997").hora, Vale(0.0));  // 287/2880 and above

    r = CalculoDataTF("-1003,9");
    EXPECT_THAT(r.hora, RecusadoCom("'24:0' não é uma hora válida."));
    EXPECT_THAT(r.data, Vale(CodificarData(2322, 1, 1)));
    EXPECT_THAT(CalculoDataTF("-1003,8996").hora, Vale(LerHora("23:59")));

    // Years the reader does not have.
    struct Caso {
        const char* texto;
        const char* mensagem;
    };
    const Caso foraDoIntervalo[] = {
        {"7677000,5", "'1/1/10000' não é uma data válida."},
        {"-2324000,5", "'1/1/-1' não é uma data válida."},
        {"-2323000,5", "'1/1/0000' não é uma data válida."},
        {"-9999999999,1", "'31/12/-9997676' não é uma data válida."},
    };
    for (const auto& c : foraDoIntervalo) {
        SCOPED_TRACE(c.texto);
        r = CalculoDataTF(c.texto);
        EXPECT_THAT(r.data, RecusadoCom(c.mensagem));
        EXPECT_THAT(r.hora, Aceito());
    }

    // The series counts 2300 as a leap year, the Gregorian calendar does not.
    EXPECT_THAT(CalculoDataTF("-23164,5").data, RecusadoCom("'29/2/2300' não é uma data válida."));

    // Beyond Int64 there is no date and no time.
    r = CalculoDataTF("1e30");
    EXPECT_THAT(r.data, RecusadoCom("Valor fora do intervalo de inteiros de 64 bits"));
    EXPECT_THAT(r.hora, RecusadoCom("Valor fora do intervalo de inteiros de 64 bits"));
}

// Years below 100 would fall into the two-digit-year window if written plainly.
TEST_F(DataFiccional, AnosAbaixoDe100VoltamComoSaoLidos)
{
    EXPECT_THAT(CalculoDataTF("-2300000,5").data, Vale(CodificarData(23, 1, 1)));
    EXPECT_THAT(CalculoDataTF("-2322000,5").data, Vale(CodificarData(1, 1, 1)));
    EXPECT_THAT(CalculoDataTF("-2223000,5").data, Vale(CodificarData(100, 1, 1)));
}

TEST_F(DataFiccional, TextosUsamOsSeparadoresDoLocal)
{
    Util::Configuracao().separadorDecimal = ".";
    Util::Configuracao().separadorMilhares = ",";
    Util::Configuracao().separadorData = "\u2215";
    Util::Configuracao().separadorHora = "\u2236";

    EXPECT_EQ(EF("1\u22151\u22152364", "23\u223659"), "41004.1");
    const auto r = CalculoDataTF("41153.7");
    EXPECT_THAT(r.data, Vale(CodificarData(2364, 2, 25)));
    EXPECT_THAT(r.hora, Vale(LerHora("14\u223624")));
    ASSERT_TRUE(r.data && r.hora);
    EXPECT_THAT(CalculoDataEF(*r.data, *r.hora), Aceito());
    EXPECT_EQ(CalculoDataEF(*r.data, *r.hora)->dataEstelar, "41154.7");
    EXPECT_THAT(CalculoDataTF("-1003.9").hora, RecusadoCom("'24\u22360' não é uma hora válida."));
    EXPECT_THAT(CalculoDataTF("-23164.5").data,
                RecusadoCom("'29\u22152\u22152300' não é uma data válida."));
}

// Integer and decimal parts of a stardate text ("41004" has no decimal digit).
struct Partes {
    std::int64_t inteira;
    std::string decimal;
};

Partes PartesDe(const std::string& texto)
{
    const auto virgula = texto.find(',');
    Partes p{0, virgula == std::string::npos ? "" : texto.substr(virgula + 1)};
    const std::string inteira = texto.substr(0, virgula);
    std::from_chars(inteira.data(), inteira.data() + inteira.size(), p.inteira);
    return p;
}

// One minute of a year (positive stardates) there and back. The decimal digit
// always comes back. The integer part comes back unchanged while the time is
// before 19:13 and the day is not the year's last: th is then P itself, and
// th * Y / 1000 lies less than Y / 1000 < 0.5 above the day of the year. From
// 19:13 the tenth adds 1 to the integer part, th is P + 1, and the day can
// round up to the next one, whose thousandths are 2 or 3 higher; on the last
// day P = 1000 becomes th = 0 or 1 of the next year, which reads as 1 January
// (3 higher). From 21:37 the digit 1 returns as 00:00, which drops the
// carried 1 again. So the integer part moves by -1 to +3, and down only in
// that last step. False, with a failure added, when the minute does not.
bool IdaEVoltaDoMinuto(double data, int minuto, bool ultimoDia)
{
    const auto falha = [&](const std::string& oQue) {
        ADD_FAILURE() << Util::DataParaTexto(data) << " minute " << minuto << ": " << oQue;
        return false;
    };
    const auto ida = CalculoDataEF(data, minuto / 1440.0);
    if (!ida)
        return falha(ida.Motivo());
    const auto tf = CalculoDataTF(ida->dataEstelar);
    if (!tf.data || !tf.hora)
        return falha(ida->dataEstelar + " -> " + ::testing::PrintToString(tf.data) + " " +
                     ::testing::PrintToString(tf.hora));
    const auto volta = CalculoDataEF(*tf.data, *tf.hora);
    if (!volta)
        return falha(ida->dataEstelar + " -> " + volta.Motivo());

    const Partes a = PartesDe(ida->dataEstelar);
    const Partes b = PartesDe(volta->dataEstelar);
    const std::int64_t diferenca = b.inteira - a.inteira;
    const bool exato = minuto < 19 * 60 + 13 && !ultimoDia;
    const bool ultimoPasso = minuto >= 21 * 60 + 37;
    const bool ok =
        a.decimal == b.decimal &&
        (exato ? diferenca == 0 : diferenca >= (ultimoPasso ? -1 : 0) && diferenca <= 3);
    if (!ok)
        return falha(ida->dataEstelar + " -> " + Util::DataParaTexto(*tf.data) + " " +
                     Util::HoraParaTexto(*tf.hora) + " -> " + volta->dataEstelar);
    return true;
}

class IdaEVolta : public DataFiccional, public ::testing::WithParamInterface<int> {};

// A fixed sample of minutes of the year, the first and the last among them.
TEST_P(IdaEVolta, AmostraDeMinutos)
{
    const int ano = GetParam();
    const double primeiro = CodificarData(ano, 1, 1);
    const double ultimo = CodificarData(ano, 12, 31);
    std::mt19937 gerador(20240611u + static_cast<unsigned>(ano));
    std::uniform_int_distribution<int> dias(0, static_cast<int>(ultimo - primeiro));
    std::uniform_int_distribution<int> minutos(0, 1439);
    int falhas = 0;
    EXPECT_TRUE(IdaEVoltaDoMinuto(primeiro, 0, false));
    EXPECT_TRUE(IdaEVoltaDoMinuto(ultimo, 1439, true));
    for (int i = 0; i < 20000 && falhas <= 10; ++i) {
        const double data = primeiro + dias(gerador);
        if (!IdaEVoltaDoMinuto(data, minutos(gerador), data == ultimo))
            ++falhas;
    }
}

// Every minute of the year: the slow sweep, left out of the default run and
// run on its own (see tests/CMakeLists.txt).
TEST_P(IdaEVolta, DISABLED_CadaMinutoDoAno)
{
    const int ano = GetParam();
    int falhas = 0;
    const double primeiro = CodificarData(ano, 1, 1);
    const double ultimo = CodificarData(ano, 12, 31);
    for (double data = primeiro; data <= ultimo; ++data) {
        for (int minuto = 0; minuto < 1440; ++minuto) {
            if (!IdaEVoltaDoMinuto(data, minuto, data == ultimo) && ++falhas > 10)
                return;
        }
    }
}

// A leap year and a common one.
INSTANTIATE_TEST_SUITE_P(Anos, IdaEVolta, ::testing::Values(2364, 2365));

} // namespace
