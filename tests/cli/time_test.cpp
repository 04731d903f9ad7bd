// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// vortelix-cli's astronomical time, ISO 8601 dates, the arrival of a trip
// and the fictional stardates read back, run as a user runs them: the Julian
// Dates checked against ERFA, also across the summer-time changes of
// America/Sao_Paulo and Europe/Berlin.
#include "run_program.h"

#include <erfa.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testing::HasSubstr;

// pt-BR in a zone, on a fixed clock (local time) or the installed program.
std::vector<std::string> Ambiente(const std::string& zona = "UTC",
                                  const std::string& relogio = "2024-02-04T12:00:00")
{
    // Executar replaces the whole environment, so whatever the program needs has to be listed
    // here: nothing comes from the shell that runs the tests. LOCPATH points at the locales built
    // for the tests.
    std::vector<std::string> ambiente{"LOCPATH=" VORTELIX_TEST_LOCALES, "LC_ALL=pt_BR.UTF-8",
                                      "TZ=" + zona};
    // An empty `relogio` leaves the variable out altogether, which selects the installed program
    // on the real clock.
    if (!relogio.empty())
        ambiente.push_back("VORTELIX_TEST_RELOGIO=" + relogio);
    return ambiente;
}

// Runs on the default fixed clock, 12:00 local time in `zona` on 2024-02-04. A test that needs
// another clock or locale calls Executar itself.
Execucao Cli(const std::vector<std::string>& argumentos, const std::string& zona = "UTC",
             const std::string& entrada = {})
{
    return Executar(argumentos, Ambiente(zona), entrada);
}

// Splits at tabs. An empty field between two tabs is kept, but one after a final tab is dropped
// and an empty line gives no fields, so callers check the count before they index.
std::vector<std::string> Campos(const std::string& linha)
{
    std::vector<std::string> campos;
    std::istringstream fluxo(linha);
    for (std::string campo; std::getline(fluxo, campo, '\t');)
        campos.push_back(campo);
    return campos;
}

// Takes a copy because it rewrites the comma as a full stop for std::stod. It suits ungrouped
// numbers only: std::stod stops at the first character that does not fit, so "2.453.365" would
// read as 2.453.
double Numero(std::string texto)
{
    for (char& c : texto)
        if (c == ',')
            c = '.';
    return std::stod(texto);
}

// ERFA's Julian Date of a moment in UT, on days of 86 400 seconds.
double JdDoErfa(int ano, int mes, int dia, int segundos)
{
    // ERFA returns the date split in two to keep precision. Their sum in one double still resolves
    // about 40 microseconds at this size, well inside the millisecond the tests allow.
    double d1 = 0, d2 = 0;
    // Splits the second of the day into hour, minute and second: 73800 becomes 20, 30 and 0.
    EXPECT_EQ(eraDtf2d("UT1", ano, mes, dia, segundos / 3600, segundos / 60 % 60, segundos % 60,
                       &d1, &d2),
              0);
    return d1 + d2;
}

// About 1.157e-8 days. Eight printed decimals are off by up to 5e-9 once rounded, so a correct
// text still passes.
constexpr double kMilissegundo = 0.001 / 86400;

// The members of a JSON object in the order written.
std::vector<std::string> Chaves(const std::string& saida)
{
    // The plain json type keeps its members sorted by name, so the order in which the program
    // wrote them can be checked only through ordered_json.
    const nlohmann::ordered_json objeto = nlohmann::ordered_json::parse(saida);
    std::vector<std::string> chaves;
    for (auto i = objeto.begin(); i != objeto.end(); ++i)
        chaves.push_back(i.key());
    return chaves;
}

TEST(TempoAstronomico, JsonDeDataEAgoraComDataJulianaEIsoComDeslocamento)
{
    json j = json::parse(Cli({"data", "01/01/2000", "--utc", "--json"}).saida);
    const std::vector<std::string> chaves =
        Chaves(Cli({"data", "01/01/2000", "--utc", "--json"}).saida);
    EXPECT_EQ(chaves, (std::vector<std::string>{"data", "hora", "iso", "sistema", "diaJuliano",
                                                "dataEstelar", "dataPorExtenso", "dataJuliana",
                                                "dataJulianaModificada"}));
    EXPECT_EQ(j["iso"], "2000-01-01T00:00:00Z");
    // A number written without a fraction or exponent parses as an integer, so this also requires
    // the value to be written as a real number.
    EXPECT_TRUE(j["dataJuliana"]["valor"].is_number_float());
    // Julian Dates turn at noon, so midnight falls on a half. The Modified Julian Date is
    // 2400000.5 less and turns at midnight, hence the round 51544.
    EXPECT_DOUBLE_EQ(j["dataJuliana"]["valor"].get<double>(), 2451544.5);
    EXPECT_EQ(j["dataJuliana"]["texto"], "2451544,50000000");
    EXPECT_DOUBLE_EQ(j["dataJulianaModificada"]["valor"].get<double>(), 51544.0);
    EXPECT_EQ(j["dataJulianaModificada"]["texto"], "51544,00000000");
    EXPECT_EQ(j["diaJuliano"]["valor"], 2451545); // the window's figure stays

    // Local time: the zone's offset in the ISO text, the Julian Date of UT.
    j = json::parse(Cli({"data", "25/12/2004", "18:30", "--json"}, "America/Sao_Paulo").saida);
    EXPECT_EQ(j["iso"], "2004-12-25T18:30:00-02:00"); // summer time then
    // 18:30 at two hours west of UTC is 20:30 UT, the time handed to ERFA.
    EXPECT_NEAR(j["dataJuliana"]["valor"].get<double>(), JdDoErfa(2004, 12, 25, 20 * 3600 + 1800),
                kMilissegundo);

    // The fictional figures carry the same fields.
    j = json::parse(Cli({"data", "01/01/2364", "--ficcional", "--json"}, "Europe/Berlin").saida);
    EXPECT_EQ(j["iso"], "2364-01-01T00:00:00+01:00");
    // The stardate follows the local date and time, while the Modified Julian Date below follows
    // UT: midnight at +01:00 is 23:00 UT of the day before, and 23/24 is 0,95833333.
    EXPECT_EQ(j["dataEstelar"]["texto"], "41003,1");
    EXPECT_EQ(j["dataJulianaModificada"]["texto"], "184491,95833333");

    // agora: the fixed clock stands at 12:00 local time.
    j = json::parse(
        Executar({"agora", "--utc", "--json"}, Ambiente("America/Sao_Paulo", "2024-02-04T12:00:00"))
            .saida);
    EXPECT_EQ(j["iso"], "2024-02-04T15:00:00Z");
    // 15:00 is 0,625 of a day. Without --utc, further down, the same instant gives ,500 because
    // the civil stardate then counts from local midnight.
    EXPECT_EQ(j["dataEstelar"]["texto"], "60345,625");
    EXPECT_NEAR(j["dataJuliana"]["valor"].get<double>(), JdDoErfa(2024, 2, 4, 15 * 3600),
                kMilissegundo);
    j = json::parse(
        Executar({"agora", "--json"}, Ambiente("America/Sao_Paulo", "2024-02-04T12:00:00")).saida);
    EXPECT_EQ(j["iso"], "2024-02-04T12:00:00-03:00");
    EXPECT_EQ(j["dataEstelar"]["texto"], "60345,500");
}

// The watch in UTC: at 21:00 in São Paulo the UTC day, and so the civil
// stardate, turns over.
TEST(TempoAstronomico, AgoraVigiaEmUtc)
{
    // The two clock moments are 150 seconds apart, 23:59:00 to 00:01:30 in UTC. The third decimal
    // lasts 86.4 seconds and is cut, not rounded: 23:59:00 gives ,999, midnight turns the day, and
    // ,001 comes at 00:01:26.4, just before the end.
    const Execucao e =
        Executar({"agora", "--watch", "--utc", "--formato", "curto"},
                 Ambiente("America/Sao_Paulo", "2024-02-04T20:59:00/2024-02-04T21:01:30"));
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(e.saida, "60345,999\n60346,000\n60346,001\n");
}

TEST(TempoAstronomico, FormatoAstroEmUmaLinha)
{
    struct Caso {
        std::vector<std::string> argumentos;
        std::string zona;
        std::string linha;
    };
    // The same midnight in Berlin gives two results: with --utc the typed date is read as UTC,
    // without it as local time, which is 23:00 UT the day before (,45833333). The offset is
    // written Z with --utc and +00:00 for a zone that merely stands at zero. In the 1752 case,
    // 12:00 plus 3:06:28 is 15:06:28 UT, or 0,62949074 of a day after midnight.
    const Caso casos[] = {
        {{"data", "01/01/2000", "--formato", "astro"},
         "UTC",
         "2451544,50000000\t51544,00000000\t2000-01-01T00:00:00+00:00"},
        {{"data", "01/01/2000", "--utc", "--formato", "astro"},
         "Europe/Berlin",
         "2451544,50000000\t51544,00000000\t2000-01-01T00:00:00Z"},
        {{"data", "01/01/2000", "--formato", "astro"},
         "Europe/Berlin",
         "2451544,45833333\t51543,95833333\t2000-01-01T00:00:00+01:00"},
        {{"data", "14/09/1752", "--utc", "--formato", "astro"},
         "UTC",
         "2361221,50000000\t-38779,00000000\t1752-09-14T00:00:00Z"},
        {{"data", "31/12/9999", "23:59:59", "--utc", "--formato", "astro"},
         "UTC",
         "5373484,49998843\t2973483,99998843\t9999-12-31T23:59:59Z"},
        // Before standard time a zone keeps its local mean time.
        {{"data", "14/09/1752", "12:00", "--formato", "astro"},
         "America/Sao_Paulo",
         "2361222,12949074\t-38778,37050926\t1752-09-14T12:00:00-03:06:28"},
        {{"agora", "--formato", "astro"},
         "UTC",
         "2460345,00000000\t60344,50000000\t2024-02-04T12:00:00+00:00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        const Execucao e = Cli(c.argumentos, c.zona);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        // Comparing the complete output also shows that nothing else is printed before or after
        // the line.
        EXPECT_EQ(e.saida, c.linha + "\n");
    }
    // In de_DE the decimal separator is the comma too; in C the full stop.
    const Execucao e =
        Executar({"data", "01/01/2000", "--utc", "--formato", "astro"}, {"LC_ALL=C", "TZ=UTC"});
    // Day and month are equal in this date, so the order in which a locale reads them cannot
    // change the result. No clock is set either, and none is needed for a date that is given in
    // full.
    EXPECT_EQ(e.saida, "2451544.50000000\t51544.00000000\t2000-01-01T00:00:00Z\n");
}

// The moments of a day every minute, through `data - --formato astro`.
struct Minuto {
    int ano, mes, dia, segundos;
};

// Line n of the text is minute n of the day, counted from zero. The summer-time test relies on
// this when it uses the minute as an index into the output.
std::string LinhasDoDia(int ano, int mes, int dia)
{
    std::string entrada;
    // With a four-digit year a line takes 17 characters and the terminator.
    char linha[40];
    for (int minuto = 0; minuto < 1440; ++minuto) {
        std::snprintf(linha, sizeof linha, "%02d/%02d/%04d %02d:%02d\n", dia, mes, ano, minuto / 60,
                      minuto % 60);
        entrada += linha;
    }
    return entrada;
}

// Every minute of the days of a summer-time change against ERFA: the local
// time becomes UT with the offset in force, the offset before the change
// for the hour it skips; the hour it repeats may be read either way.
TEST(TempoAstronomico, CadaMinutoDasMudancasDeHorarioConfereComErfa)
{
    struct Mudanca {
        const char* zona;
        int ano, mes, dia;
        int antes, depois; // offsets east of UTC, in hours
        int inicio, fim;   // the local minutes [inicio, fim) skipped or repeated
        // Tells the two kinds of change apart: a skipped hour has one expected reading, a repeated
        // hour has two.
        bool repetida;
    };
    // In Berlin the clock jumps from 02:00 to 03:00 and falls back from 03:00 to 02:00. In São
    // Paulo both changes happen at midnight: the skipped hour is the first of the day, and the
    // repeated one is the last hour of the day before, so in the last row `fim` is 1440 and no
    // minute of that day uses `depois` alone.
    const Mudanca mudancas[] = {
        {"Europe/Berlin", 2022, 3, 27, 1, 2, 120, 180, false},
        {"Europe/Berlin", 2022, 10, 30, 2, 1, 120, 180, true},
        {"America/Sao_Paulo", 2018, 11, 4, -3, -2, 0, 60, false},
        {"America/Sao_Paulo", 2019, 2, 16, -2, -3, 23 * 60, 24 * 60, true},
    };
    for (const Mudanca& m : mudancas) {
        SCOPED_TRACE(std::string(m.zona) + " " + std::to_string(m.dia) + "/" +
                     std::to_string(m.mes));
        // One process reads the whole day from standard input, which saves starting the program
        // 1440 times per change.
        const Execucao e =
            Cli({"data", "-", "--formato", "astro"}, m.zona, LinhasDoDia(m.ano, m.mes, m.dia));
        ASSERT_EQ(e.codigo, 0) << e.erros;
        const std::vector<std::string> linhas = Linhas(e.saida);
        // An assertion that stops the test, because the loop below indexes `linhas` by minute.
        ASSERT_EQ(linhas.size(), 1440u);
        double djm0 = 0, djm = 0;
        // djm0 + djm is the Julian Date of the day's midnight, so the expected values come from
        // ERFA and plain arithmetic, not from the program's own conversion.
        ASSERT_EQ(eraCal2jd(m.ano, m.mes, m.dia, &djm0, &djm), 0);
        for (int minuto = 0; minuto < 1440; ++minuto) {
            const std::vector<std::string> campos = Campos(linhas[minuto]);
            ASSERT_EQ(campos.size(), 3u) << linhas[minuto];
            const double jd = Numero(campos[0]);
            // False during the skipped hour too, so its minutes take the earlier offset: 02:30 in
            // Berlin on 27/3/2022 is read at +01:00, which is 01:30 UT.
            const bool mudou = minuto >= m.fim;
            const bool naMudanca = minuto >= m.inicio && minuto < m.fim;
            // The seconds may fall outside the day and still give the right date: 00:00 at +1 is
            // -3600 seconds, 23:00 UT of the day before, and 23:00 at -2 is 90000 seconds, 01:00
            // UT of the next day.
            const auto jdCom = [&](int horas) {
                return djm0 + djm + (minuto * 60 - horas * 3600) / 86400.0;
            };
            if (naMudanca && m.repetida) {
                // The two readings lie an hour apart, about 0.04 days, so the tolerance cannot
                // blur them into one.
                EXPECT_TRUE(std::fabs(jd - jdCom(m.antes)) < kMilissegundo ||
                            std::fabs(jd - jdCom(m.depois)) < kMilissegundo)
                    << linhas[minuto];
            } else {
                const int horas = mudou ? m.depois : m.antes;
                EXPECT_NEAR(jd, jdCom(horas), kMilissegundo) << minuto << ": " << linhas[minuto];
                // Both columns carry eight decimals and differ by a whole number and a half, so
                // their printed decimals must agree.
                EXPECT_NEAR(Numero(campos[1]), jd - 2400000.5, 1e-8);
                char deslocamento[8];
                // The width of three counts the sign: 1 becomes "+01:00" and -3 becomes "-03:00".
                // These are whole hours only, which holds for the zones in the table.
                std::snprintf(deslocamento, sizeof deslocamento, "%+03d:00", horas);
                EXPECT_TRUE(campos[2].ends_with(deslocamento)) << campos[2];
            }
        }
    }
}

// ISO 8601 wherever a date is read; an offset fixes the moment.
TEST(DatasIso, EmCadaSubcomandoEEmDataMenos)
{
    struct Caso {
        std::vector<std::string> iso;
        std::vector<std::string> local;
    };
    // Cli runs these in UTC, so a time with an offset must equal its UTC time in the local form:
    // 18:30-02:00 is 20:30, and 01:30+05:00 on the 26th is 20:30 on the 25th.
    const Caso casos[] = {
        {{"data", "2004-12-25"}, {"data", "25/12/2004"}},
        {{"data", "2004-12-25", "18:30"}, {"data", "25/12/2004", "18:30"}},
        {{"data", "2004-12-25T18:30"}, {"data", "25/12/2004", "18:30"}},
        {{"data", "2004-12-25T18:30:15", "--json"}, {"data", "25/12/2004", "18:30:15", "--json"}},
        {{"data", "2004-12-25T18:30-02:00"}, {"data", "25/12/2004", "20:30"}},
        {{"data", "2004-12-25T18:30Z", "--ficcional"},
         {"data", "25/12/2004", "18:30", "--ficcional"}},
        {{"data", "2004-12-26T01:30+05:00", "--utc", "--formato", "astro"},
         {"data", "25/12/2004", "20:30", "--utc", "--formato", "astro"}},
        {{"estelar", "60346,250", "--referencia", "2024-02-04"},
         {"estelar", "60346,250", "--referencia", "04/02/2024"}},
        {{"dobra", "fdt", "--fator", "9", "--distancia", "4,3", "--partida", "2024-02-05T06:00"},
         {"dobra", "fdt", "--fator", "9", "--distancia", "4,3", "--partida", "05/02/2024",
          "06:00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.iso[1]);
        const Execucao iso = Cli(c.iso);
        const Execucao local = Cli(c.local);
        // Checked along with the output, so that two runs failing alike do not pass as equal.
        EXPECT_EQ(iso.codigo, 0) << iso.erros;
        EXPECT_EQ(iso.saida, local.saida);
    }

    // Three spellings of one moment: T or a space before the time, and 20:30 at +02:00, which is
    // 18:30 UTC.
    const Execucao lote =
        Cli({"data", "-"}, "UTC", "2004-12-25T18:30\n2004-12-25 18:30\n2004-12-25T20:30+02:00\n");
    EXPECT_EQ(lote.codigo, 0) << lote.erros;
    const std::vector<std::string> linhas = Linhas(lote.saida);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], linhas[1]);
    EXPECT_EQ(linhas[0], linhas[2]);
    // 18:30 is 0,7708 of a day, cut to ,770.
    EXPECT_EQ(linhas[0], "2.453.365\t53365,770\tSábado, 25 de dezembro de 2004.");

    // A time twice, a day that does not exist, a moment outside the calendar.
    Execucao e = Cli({"data", "2004-12-25T18:30", "18:30"});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_THAT(e.erros, HasSubstr("'2004-12-25T18:30' já traz a hora"));
    e = Cli({"data", "2004-02-30"});
    // A malformed date among the arguments exits with 2. The cases with 1 are a time given twice,
    // a moment beyond the calendar and a bad line of standard input.
    EXPECT_EQ(e.codigo, 2);
    EXPECT_THAT(e.erros, HasSubstr("'2004-02-30' não é uma data"));
    // 23:30 at -01:00 is 00:30 UTC of the next day, in the year 10000. The written date is valid
    // and only the conversion leaves the calendar.
    e = Cli({"data", "9999-12-31T23:30-01:00", "--utc"});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_THAT(e.erros, HasSubstr("Data fora do intervalo do calendário"));
    e = Cli({"data", "-"}, "UTC", "2004-13-01\n");
    EXPECT_EQ(e.codigo, 1);
    // A bad line of the batch is reported on standard output, in with the answers, and named by
    // its number.
    EXPECT_THAT(e.saida, HasSubstr("linha 1: '2004-13-01' não é uma data ISO 8601 válida"));
}

// Hand-checked trips: factor 1 is 1,000·c (a light-year a Julian year), so
// that a distance of 3,17e-8 light-years takes one second.
TEST(Chegada, TabelaDeViagensConferidasAMao)
{
    struct Caso {
        const char* zona;
        const char* fator;
        const char* distancia;
        std::vector<std::string> partida;
        std::string chegada; // date, time, civil stardate, fictional stardate
    };
    // A light-year at factor 1 takes 31557600 seconds, so 0,00273786 comes to 86400.29, one day,
    // and 0,00022816 to 7200.18, two hours; the fraction does not show in the arrival. Factor 10
    // takes no time, so that arrival equals the departure. A day after 28 February is the 29th in
    // 2024 and 1 March in 2023. In Berlin, 01:00+01:00 plus two hours is 02:00 UT, or 04:00+02:00.
    const Caso casos[] = {
        {"UTC", "10", "1", {"05/02/2024", "06:00"}, "05/02/2024\t06:00:00\t60346,250\t-299099,4"},
        {"UTC",
         "1",
         "0,0000000317",
         {"05/02/2024", "23:59:59"},
         "06/02/2024\t00:00:00\t60347,000\t-299102,1"},
        {"UTC",
         "1",
         "0,00273786",
         {"28/02/2024", "12:00"},
         "29/02/2024\t12:00:00\t60370,500\t-299164,6"},
        {"UTC",
         "1",
         "0,00273786",
         {"28/02/2023", "12:00"},
         "01/03/2023\t12:00:00\t60005,500\t-300165,6"},
        // Two hours across the change to summer time: the clock moves three.
        {"Europe/Berlin",
         "1",
         "0,00022816",
         {"27/03/2022", "01:00"},
         "27/03/2022\t04:00:00\t59666,166\t-301236,3"},
        {"UTC",
         "1",
         "0,0000000317",
         {"31/12/9999", "23:59:58"},
         "31/12/9999\t23:59:59\t73484,999\t7677001,1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chegada);
        std::vector<std::string> argumentos{"dobra",       "fdt",       "--fator",  c.fator,
                                            "--distancia", c.distancia, "--partida"};
        // Date and time go in as separate arguments, as a shell would pass them unquoted.
        argumentos.insert(argumentos.end(), c.partida.begin(), c.partida.end());
        const Execucao e = Cli(argumentos, c.zona);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        // The first three fields are the travel time and two speeds; the arrival starts at index
        // 3. at(0) throws when there is no output, which fails the test where plain indexing would
        // be undefined.
        const std::vector<std::string> campos = Campos(Linhas(e.saida).at(0));
        ASSERT_EQ(campos.size(), 7u) << e.saida;
        EXPECT_EQ(campos[3] + "\t" + campos[4] + "\t" + campos[5] + "\t" + campos[6], c.chegada);
    }

    // One second too far, and a departure now (the fixed clock).
    Execucao e = Cli({"dobra", "fdt", "--fator", "1", "--distancia", "0,0000000317", "--partida",
                      "31/12/9999", "23:59:59"});
    EXPECT_EQ(e.codigo, 1);
    EXPECT_EQ(e.saida, "");
    EXPECT_THAT(e.erros, HasSubstr("chega depois de 31/12/9999"));
    // Without a value --partida means now, and the zero travel time leaves the arrival at the
    // fixed clock's 12:00.
    e = Cli({"dobra", "fdt", "--fator", "10", "--distancia", "1", "--partida"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(e.saida, "0 seg.\tInfinito\tInfinito\t04/02/2024\t12:00:00\t60345,500\t-299096,6\n");
}

TEST(Chegada, JsonComPartidaEChegada)
{
    json j = json::parse(Cli({"dobra", "fdt", "--fator", "1", "--distancia", "0,00273786",
                              "--partida", "2024-02-28T12:00Z", "--json"},
                             "America/Sao_Paulo")
                             .saida);
    // Here --json comes straight after --partida and must still be taken as an option, not as the
    // departure date.
    const std::vector<std::string> chaves = Chaves(
        Cli({"dobra", "fdt", "--fator", "1", "--distancia", "1", "--partida", "--json"}).saida);
    EXPECT_EQ(chaves, (std::vector<std::string>{"tempo", "velocidade", "velocidadeKmS", "partida",
                                                "chegada"}));
    // The departure was given as 12:00Z and is shown in the zone's time, 09:00 at -03:00.
    // Comparing the whole object also catches a member too many.
    EXPECT_EQ(
        j["partida"],
        (json{{"data", "28/02/2024"}, {"hora", "09:00:00"}, {"iso", "2024-02-28T09:00:00-03:00"}}));
    const json& chegada = j["chegada"];
    EXPECT_EQ(chegada["data"], "29/02/2024");
    EXPECT_EQ(chegada["hora"], "09:00:00");
    EXPECT_EQ(chegada["iso"], "2024-02-29T09:00:00-03:00");
    // 09:00 is 0.375 of a day, which a double holds exactly, so comparing for equality is sound
    // here.
    EXPECT_EQ(chegada["dataEstelar"], (json{{"valor", 60370.375}, {"texto", "60370,375"}}));
    EXPECT_EQ(chegada["dataEstelarFiccional"]["texto"], "-299164,5");
    EXPECT_TRUE(chegada["dataEstelarFiccional"]["valor"].is_number());

    // A placeholder travels no time: no arrival, with the reason.
    j = json::parse(Cli({"dobra", "fdt", "--fator", "0", "--distancia", "1", "--partida",
                         "05/02/2024", "--json"})
                        .saida);
    EXPECT_EQ(j["chegada"]["valor"], nullptr);
    EXPECT_TRUE(j["chegada"]["motivo"].is_string());
}

// Every fictional stardate reads back, where the window refuses some.
TEST(EstelarFiccional, LeDeVoltaAsQueAJanelaRecusa)
{
    struct Caso {
        const char* estelar;
        const char* saida;
    };
    // 41003,05 lies between 41001,1 (31/12/2363 21:37) and 41003,1 (the next midnight). It is 1.95
    // of the 2 units along a stretch of 143 minutes, 8365.5 seconds after 21:37, and cut to the
    // second gives 23:56:25. The stardate -1003,9 belongs to the years whose numbers are negative
    // and run downward.
    const Caso casos[] = {
        {"41003,05", "31/12/2363\t23:56:25\n"},
        {"-1003,9", "01/01/2322\t16:49:00\n"},
        {"41003,1", "01/01/2364\t00:00:00\n"},
        {"41003,99999", "01/01/2364\t19:12:59\n"},
    };
    for (const Caso& c : casos) {
        const Execucao e = Cli({"estelar", c.estelar, "--ficcional"});
        EXPECT_EQ(e.codigo, 0) << c.estelar << ": " << e.erros;
        EXPECT_EQ(e.saida, c.saida) << c.estelar;
    }
    json j =
        json::parse(Cli({"estelar", "-1003,9", "--ficcional", "--json"}, "Europe/Berlin").saida);
    // The stardate is read as local time: the hour is the 16:49:00 that the table expects in UTC,
    // and the zone shows only in the offset.
    EXPECT_EQ(
        j,
        (json{{"data", "01/01/2322"}, {"hora", "16:49:00"}, {"iso", "2322-01-01T16:49:00+01:00"}}));
}

// Every minute of a sample of days: `data --ficcional` then `estelar
// --ficcional` gives a moment whose stardate is the one read.
TEST(EstelarFiccional, IdaEVoltaComDataFiccional)
{
    // The days cover a year's first and last day, a negative year, a 28 February in a year without
    // a 29th, a leap day and the calendar's last day.
    for (const auto& [ano, mes, dia] :
         {std::tuple{2364, 1, 1}, std::tuple{2363, 12, 31}, std::tuple{2322, 1, 1},
          std::tuple{1900, 2, 28}, std::tuple{2024, 2, 29}, std::tuple{9999, 12, 31}}) {
        const Execucao ida = Cli({"data", "-", "--ficcional"}, "UTC", LinhasDoDia(ano, mes, dia));
        ASSERT_EQ(ida.codigo, 0) << ida.erros;
        // The set spares process runs, since a stardate holds for many minutes: minute 0, nine
        // stretches of 144 minutes and a last one of 143 from 21:37 make 11 stardates out of 1440
        // lines.
        const std::set<std::string> estelares = [&] {
            const std::vector<std::string> l = Linhas(ida.saida);
            return std::set<std::string>(l.begin(), l.end());
        }();
        for (const std::string& estelar : estelares) {
            const Execucao volta = Cli({"estelar", estelar, "--ficcional"});
            ASSERT_EQ(volta.codigo, 0) << estelar << ": " << volta.erros;
            const std::vector<std::string> campos = Campos(Linhas(volta.saida).at(0));
            ASSERT_EQ(campos.size(), 2u);
            // The round trip is compared by stardate, not by minute. Reading back gives the start
            // of a stretch, so 18:00 on 01/01/2364 becomes 41003,9 and returns as 16:49:00.
            const Execucao outraVez = Cli({"data", campos[0], campos[1], "--ficcional"});
            EXPECT_EQ(outraVez.saida, estelar + "\n") << campos[0] << ' ' << campos[1];
        }
    }
}

TEST(AjudaDoTempo, OpcoesNovasComExemplosNosSeparadoresDoLocale)
{
    // The list is a temporary that the loop keeps alive until it ends, so the references bound
    // here stay valid.
    for (const auto& [argumentos, textos] :
         std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"data", "--help"}, {"--utc", "astro", "2004-12-25T18:30-02:00"}},
             {{"agora", "--help"}, {"--utc", "astro"}},
             {{"dobra", "fdt", "--help"}, {"--partida", "05/02/2024 06:00"}},
         }) {
        const Execucao e = Cli(argumentos);
        EXPECT_EQ(e.codigo, 0);
        for (const std::string& t : textos)
            EXPECT_THAT(e.saida, HasSubstr(t)) << argumentos[0];
    }
    // de_DE writes dates with full stops; ISO stays ISO.
    const Execucao e = Executar({"dobra", "fdt", "--help"},
                                {"LOCPATH=" VORTELIX_TEST_LOCALES, "LC_ALL=de_DE.UTF-8", "TZ=UTC"});
    // Ambiente is fixed to pt_BR, so the German environment is written out in full. The example
    // date must follow the locale, 05.02.2024 where pt-BR shows 05/02/2024.
    EXPECT_THAT(e.saida, HasSubstr("--partida 05.02.2024 06:00"));
    const Execucao d = Executar({"data", "--help"},
                                {"LOCPATH=" VORTELIX_TEST_LOCALES, "LC_ALL=de_DE.UTF-8", "TZ=UTC"});
    EXPECT_THAT(d.saida, HasSubstr("2004-12-25T18:30-02:00"));
}

} // namespace
