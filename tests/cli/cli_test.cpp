// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// vortelix-cli as a user runs it: every subcommand, its help, its usage
// errors and refusals, --json, `data -` and `agora --watch`, on a fixed
// clock through the test build of the program, or as installed.
// Texts in pt-BR come from a pt_BR.UTF-8 locale built for the tests.
#include "../figures/window_texts.h"
#include "run_program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// LC_ALL outranks LC_NUMERIC, LC_TIME and LANG, so this one entry settles both the number
// separators and the date format. The check in SeparatorsFollowTheLocale that reads the two
// categories apart has to build an environment without it.
const std::string kLocale = "LC_ALL=pt_BR.UTF-8";

// pt-BR, UTC, and a clock standing at `relogio` (AAAA-MM-DDTHH:MM:SS[/fim]).
std::vector<std::string> Ambiente(const std::string& relogio = "2024-02-04T12:00:00",
                                  const std::string& locale = kLocale)
{
    // LOCPATH makes glibc look for locales in the tests' own directory, so results don't depend on
    // the locales installed on the machine. The first entry is joined from two adjacent literals,
    // so VORTELIX_TEST_LOCALES must expand to a string literal. With a "/fim" part in relogio,
    // `agora --watch` ends with exit code 0 once its clock gets there.
    return {"LOCPATH=" VORTELIX_TEST_LOCALES, locale, "TZ=UTC", "VORTELIX_TEST_RELOGIO=" + relogio};
}

// Runs with the clock at noon on 4 February 2024, in pt-BR and UTC. Expected texts of tests that
// use this helper assume decimal commas, grouping points and DD/MM/AAAA dates; a test that needs
// another clock, locale or time zone calls Executar with its own environment.
Execucao Cli(const std::vector<std::string>& argumentos, const std::string& entrada = {})
{
    return Executar(argumentos, Ambiente(), entrada);
}

// Builds the line the program prints for a result of several texts: {"a", "b"} becomes "a\tb",
// with no tab at the end. The line break is left to the caller, which adds it before comparing
// with the whole output.
std::string Juntar(const std::vector<std::string>& textos)
{
    std::string linha;
    for (const std::string& t : textos)
        linha += (linha.empty() ? "" : "\t") + t;
    return linha;
}

// The command line for a row of the shared table.
std::vector<std::string> Argumentos(const LinhaDaTabela& l, std::string& relogio)
{
    // What e[0], e[1] and so on mean depends on l.tipo: a date and an hour for "civil", a date and
    // a day number for "juliano", a date, an hour and a stardate for "estelar". The branches index
    // without checking the size, so a row must have as many entries as its kind uses.
    const std::vector<std::string>& e = l.entradas;
    // Built before the kind is known, hence the size checks: a row with fewer than five entries
    // would otherwise be read past its end. The kinds that use this list, ftd and dtf, hold the
    // factor or distance in e[0] and years, days, hours and minutes in e[1] to e[4].
    const std::vector<std::string> tempo{
        "--anos",  e.size() > 4 ? e[1] : "", "--dias",    e.size() > 4 ? e[2] : "",
        "--horas", e.size() > 4 ? e[3] : "", "--minutos", e.size() > 4 ? e[4] : ""};
    if (l.tipo == "civil")
        return {"data", e[0], e[1]};
    if (l.tipo == "ficcional")
        return {"data", e[0], e[1], "--ficcional"};
    if (l.tipo == "juliano") {
        // dia-juliano takes no reference date, so the row's date goes in as the clock, through the
        // relogio output parameter. The pieces are cut by position: "04/02/2024" gives "2024",
        // "02" and "04", hence 2024-02-04T00:00:00. The date must therefore have two-digit days
        // and months.
        relogio =
            e[0].substr(6, 4) + "-" + e[0].substr(3, 2) + "-" + e[0].substr(0, 2) + "T00:00:00";
        return {"dia-juliano", e[1]};
    }
    if (l.tipo == "estelar") {
        // The hour has no option on the command line either and travels in the clock, while the
        // date goes in --referencia. The day 2024-06-01 just carries the hour: a result computed
        // from the clock's date instead of --referencia would disagree with the table.
        relogio = "2024-06-01T" + e[1];
        return {"estelar", e[2], "--referencia", e[0]};
    }
    if (l.tipo == "fdt")
        return {"dobra", "fdt", "--fator", e[0], "--distancia", e[1]};
    // ftd and dtf differ in their first option and share the eight time arguments appended below.
    // Any kind not named before ends in the distancia branch, so a new kind in the table needs a
    // branch of its own here, or a skip in the caller as "tf" has.
    std::vector<std::string> a;
    if (l.tipo == "ftd")
        a = {"dobra", "ftd", "--fator", e[0]};
    else if (l.tipo == "dtf")
        a = {"dobra", "dtf", "--distancia", e[0]};
    else
        return {"distancia", e[0]};
    a.insert(a.end(), tempo.begin(), tempo.end());
    return a;
}

// Where the command line answers otherwise than the window: the window's
// dialog refuses entries by its text box's rules, and its arithmetic errors
// name no input. Keyed by kind and inputs; the texts, or "!" and the
// refusal's message.
const std::map<std::vector<std::string>, std::string> kMotivosDaLinhaDeComando{
    {{"juliano", "04/02/2024", "2.361.221"},
     "!Data fora do intervalo do calendário (14/09/1752 a 31/12/9999)."},
    {{"estelar", "01/01/1753", "12:00:00", "00000,000"},
     "!Data fora do intervalo do calendário (14/09/1752 a 31/12/9999)."},
    {{"estelar", "04/02/2024", "12:00:00", "6034,5"}, "25/05/1875\t12:00:00"},
    {{"fdt", "0,1", "1"},
     "!--fator '0,1': a velocidade desse fator fica abaixo de 0,001·c, pequena demais para "
     "viajar."},
    // The last factor whose speed is cut to 0,000·c (the next, 0,1167, travels).
    {{"fdt", "0,1166", "1"},
     "!--fator '0,1166': a velocidade desse fator fica abaixo de 0,001·c, pequena demais para "
     "viajar."},
    {{"dtf", "-1", "1", "0", "0", "0"},
     "!--distancia '-1': uma distância negativa num tempo positivo não dá um fator de dobra."},
    {{"distancia", "1e4930"}, "!AL '1e4930': a distância é grande demais para ser convertida."},
};

// Each row is turned into a command line, run, and judged in one of three ways: by its own entry
// in kMotivosDaLinhaDeComando, as a refusal with the window's message, or as an answer with the
// window's texts. The map is looked up first because its rows are refusals in the window too, and
// would otherwise be held to the window's wording.
TEST(LinhaDeComando, GivesTheWindowTextsOfTheSharedTable)
{
    for (const LinhaDaTabela& linha : LerTabelaDaJanela(VORTELIX_WINDOW_TEXTS)) {
        SCOPED_TRACE(testing::Message() << "window_texts.tsv:" << linha.numero);
        // The command line reads fictional stardates back as data --ficcional
        // gives them, where the window reads some otherwise (time_test.cpp).
        if (linha.tipo == "tf")
            continue;
        // Argumentos overwrites this for the kinds that need the row's date or hour in the clock,
        // so it must run before Ambiente(relogio) is built. The other kinds keep this noon.
        std::string relogio = "2024-02-04T12:00:00";
        const std::vector<std::string> argumentos = Argumentos(linha, relogio);
        const Execucao e = Executar(argumentos, Ambiente(relogio));
        // The key is the kind followed by the entries exactly as the table spells them, as in
        // {"fdt", "0,1", "1"}. The match is on text, not on value: if the table wrote "0,10"
        // instead, the entry would no longer be found and the row would be held to the window's
        // message.
        std::vector<std::string> chave{linha.tipo};
        chave.insert(chave.end(), linha.entradas.begin(), linha.entradas.end());
        if (const auto proprio = kMotivosDaLinhaDeComando.find(chave);
            proprio != kMotivosDaLinhaDeComando.end()) {
            // The map may replace a refusal of the window but not an answer. If the window starts
            // to answer one of these rows, this check fails and the entry has to be reconsidered.
            EXPECT_TRUE(linha.Recusa()) << "the window refuses it";
            // A leading "!" marks a refusal and is dropped by substr(1) before the message is
            // compared. Without it the text is a normal result, as for the stardate 6034,5, which
            // the window refuses and the command line converts to 25/05/1875 at 12:00:00.
            if (proprio->second.starts_with('!')) {
                EXPECT_EQ(e.codigo, 1);
                EXPECT_EQ(e.erros, "vortelix-cli: " + proprio->second.substr(1) + "\n");
            } else {
                EXPECT_EQ(e.codigo, 0) << e.erros;
                EXPECT_EQ(e.saida, proprio->second + "\n");
            }
        } else if (linha.Recusa()) {
            EXPECT_EQ(e.codigo, 1);
            EXPECT_EQ(e.saida, "");
            // The table's messages carry a line break as '\r', while the program writes '\n', so
            // the copy is converted before the comparison.
            std::string motivo = linha.Motivo();
            for (char& c : motivo)
                if (c == '\r')
                    c = '\n';
            EXPECT_EQ(e.erros, "vortelix-cli: " + motivo + "\n");
        } else {
            EXPECT_EQ(e.codigo, 0) << e.erros;
            EXPECT_EQ(e.saida, Juntar(linha.textos) + "\n");
        }
    }
}

TEST(LinhaDeComando, AgoraShowsThePageInAutomaticMode)
{
    // One second before midnight the day's fraction is 86399/86400 = 0.99998. The expected
    // 60375,999 shows that the thousandths are cut, not rounded; rounding would already give
    // 60376,000 with the date still on 5 March.
    Execucao e = Executar({"agora"}, Ambiente("2024-03-05T23:59:59"));
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.saida, "2.460.375\t60375,999\tTerça-feira, 05 de março de 2024.\n");
    // `agora` alone, answered without the parser, is `agora` with its defaults.
    EXPECT_EQ(Executar({"agora", "--formato", "texto"}, Ambiente("2024-03-05T23:59:59")).saida,
              e.saida);
    // The fictional clock runs 350 years ahead; 29 February shows the 28th.
    e = Executar({"agora", "--ficcional"}, Ambiente("2024-02-29T12:00:00"));
    EXPECT_EQ(e.saida, Cli({"data", "28/02/2374", "12:00", "--ficcional"}).saida);
    e = Executar({"agora", "--formato", "curto"}, Ambiente("2024-03-05T23:59:59"));
    EXPECT_EQ(e.saida, "60375,999\n");
}

TEST(LinhaDeComando, InformationGoesToStandardErrorBesideTheResult)
{
    // A notice is not a failure: the exit code stays 0 and the figure stands alone on standard
    // output, so a pipe receives nothing but the result. The notice about the year goes to
    // standard error with the program's name before it.
    Execucao e = Cli({"data", "15/06/2024", "10:30", "--ficcional"});
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.saida, "-299457,6\n");
    EXPECT_EQ(e.erros, "vortelix-cli: Ano inferior ao de referência (2324)!\n");
    e = Cli({"dobra", "dtf", "--distancia", "1881", "--anos", "1"});
    EXPECT_EQ(e.erros,
              "vortelix-cli: O fator de dobra calculado está próximo do limite teórico.\n");
}

// Exit code 2 is for a command line that can't be understood, before anything is computed. Input
// that reads well but can't be answered, such as a date outside the calendar, exits with 1 and is
// tested in EveryRefusalSaysInPlainWordsWhatIsWrongWithWhichInput.
TEST(LinhaDeComando, UsageErrorsNameTheArgumentAndExitWithTwo)
{
    struct Caso {
        std::vector<std::string> argumentos;
        std::string trecho;
    };
    // Each fragment holds the argument's name, its value or both, so the message must point at the
    // culprit even when other arguments are good. In the second --partida row the date is valid
    // and the hour after it is not, so the message has to quote '25:00' and not the date.
    const Caso casos[] = {
        {{}, "falta o subcomando"},
        {{"calcular"}, "'calcular'"},
        {{"data"}, "falta DATA"},
        {{"data", "2024-02-30"}, "DATA '2024-02-30' não é uma data ISO 8601 válida"},
        {{"data", "01/01/2024", "--formato", "curto"}, "--formato 'curto' não existe"},
        {{"agora", "--watch", "--formato", "astro"}, "--formato astro não vai com --watch"},
        {{"dobra", "fdt", "--fator", "9", "--distancia", "1", "--partida", "amanhã"},
         "--partida 'amanhã' não é uma data"},
        {{"dobra", "fdt", "--fator", "9", "--distancia", "1", "--partida", "01/01/2024", "25:00"},
         "--partida '25:00' não é uma hora"},
        {{"data", "01/01/2000", "25:00"}, "HORA '25:00' não é uma hora"},
        {{"data", "-", "12:00"}, "a hora vem em cada linha"},
        {{"dia-juliano", "dois"}, "N 'dois' não é um dia juliano"},
        {{"dia-juliano", "2460346,5"}, "N '2460346,5' não é um dia juliano"},
        {{"estelar", "60346,2,5"}, "S '60346,2,5' não é uma data estelar"},
        // Numbers the integer reader would take for 0, moving the date back.
        {{"estelar", "1e300"}, "S '1e300' não é uma data estelar"},
        {{"estelar", "9e999", "--ficcional"}, "S '9e999' não é uma data estelar"},
        {{"estelar", "+1e10"}, "S '+1e10' não é uma data estelar"},
        {{"estelar", "-1e10", "--ficcional"}, "S '-1e10' não é uma data estelar"},
        {{"estelar", "60.34,250"}, "S '60.34,250' não é uma data estelar"},
        {{"estelar", "60346,250", "--referencia", "amanhã"}, "--referencia 'amanhã'"},
        {{"dobra"}, "falta o modo: fdt, ftd, dtf, velocidade ou fator"},
        {{"dobra", "fdt", "--distancia", "1"}, "falta --fator: o fator de dobra"},
        {{"dobra", "fdt", "--fator"}, "falta o valor de --fator"},
        {{"dobra", "fdt", "--fator", "9.5", "--distancia", "1"},
         "--fator '9.5' não é um número; espera um fator de dobra como 9,5"},
        {{"dobra", "ftd", "--fator", "5", "--dias", "x"}, "--dias 'x' não é um número"},
        {{"dobra", "dtf", "--anos", "1"}, "falta --distancia: a distância"},
        {{"distancia", "1.5"}, "AL '1.5' não é um número"},
        {{"agora", "--formato", "xml"}, "--formato 'xml' não existe"},
        {{"agora", "--formato", "waybar", "--json"}, "não vão juntos"},
        {{"agora", "--fictional"}, "argumento inesperado: '--fictional'"},
        {{"data", "01/01/2000", "12:00", "extra"}, "argumento inesperado: 'extra'"},
        {{"dobra", "fdt", "--fator", "9", "--distancia", "1", "--escala", "tmp"},
         "--escala 'tmp' não existe; espera tng ou tos."},
        {{"dobra", "fator", "--velocidade", "729"},
         "--velocidade '729' não é uma velocidade; espera um número com c ou km/s"},
        {{"dobra", "fator", "--velocidade", "7.29c"}, "--velocidade '7.29c'"},
        {{"dobra", "fator"}, "falta --velocidade"},
        {{"dobra", "velocidade", "--fator", "x"}, "--fator 'x' não é um número"},
        {{"distancia", "1", "--de", "mi"}, "--de 'mi' não existe; espera al, pc, ua ou km."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        const Execucao e = Cli(c.argumentos);
        EXPECT_EQ(e.codigo, 2);
        // Nothing may reach standard output on a usage error, or a script reading it would take
        // the message for a result. The error text also has to mention --help, whatever the
        // argument at fault.
        EXPECT_EQ(e.saida, "");
        EXPECT_THAT(e.erros, HasSubstr(c.trecho));
        EXPECT_THAT(e.erros, HasSubstr("--help"));
    }
}

TEST(LinhaDeComando, HelpIsInPortugueseWithExamples)
{
    // The empty first entry asks for the help of the program itself; the others ask for the help
    // of a subcommand or of a mode of `dobra`. A new subcommand isn't covered until it is added
    // here.
    const std::vector<std::vector<std::string>> comandos{{},
                                                         {"agora"},
                                                         {"data"},
                                                         {"dia-juliano"},
                                                         {"estelar"},
                                                         {"dobra"},
                                                         {"dobra", "fdt"},
                                                         {"dobra", "ftd"},
                                                         {"dobra", "dtf"},
                                                         {"distancia"},
                                                         {"dobra", "velocidade"},
                                                         {"dobra", "fator"}};
    // Taken by value because "--help" is appended to it, and the list is const.
    for (std::vector<std::string> argumentos : comandos) {
        SCOPED_TRACE(testing::PrintToString(argumentos));
        argumentos.push_back("--help");
        const Execucao e = Cli(argumentos);
        EXPECT_EQ(e.codigo, 0);
        EXPECT_THAT(e.saida, HasSubstr("Uso:"));
        EXPECT_THAT(e.saida, HasSubstr("Exemplos:"));
        EXPECT_THAT(e.saida, HasSubstr("Mostra esta ajuda"));
        // These words would show up if a heading or an option's description were left
        // untranslated. The search is case-sensitive and covers the whole help text, so examples
        // must avoid them as well.
        for (const char* ingles : {"Usage", "OPTIONS", "Print this help", "REQUIRED"})
            EXPECT_THAT(e.saida, Not(HasSubstr(ingles)));
        // No validator's description glued to a type name ("texto|curto|waybar:{...}").
        EXPECT_THAT(e.saida, Not(HasSubstr(":{")));
    }
    EXPECT_EQ(Cli({"--version"}).saida, "vortelix-cli " VORTELIX_VERSION "\n");
}

TEST(LinhaDeComando, JsonGivesNumbersBesideTheTextsAndNullWithTheReason)
{
    json j = json::parse(Cli({"data", "25/12/2004", "18:30", "--json"}).saida);
    EXPECT_EQ(j["sistema"], "civil");
    EXPECT_EQ(j["iso"], "2004-12-25T18:30:00+00:00"); // the zone is UTC
    EXPECT_EQ(j["diaJuliano"]["valor"], 2453365);
    EXPECT_EQ(j["diaJuliano"]["texto"], "2.453.365");
    // 18:30 is 0.7708 of a day, yet the number is 53365.77: the JSON value carries the figure as
    // shown, cut to three decimals, and not a finer one. EXPECT_DOUBLE_EQ allows for the last bits
    // lost in reading the decimal back.
    EXPECT_DOUBLE_EQ(j["dataEstelar"]["valor"].get<double>(), 53365.77);
    EXPECT_EQ(j["dataEstelar"]["texto"], "53365,770");
    EXPECT_EQ(j["dataPorExtenso"], "Sábado, 25 de dezembro de 2004.");

    // With --json the notice that the plain form sends to standard error is a field of the object,
    // "aviso", beside the figure it concerns.
    j = json::parse(Cli({"data", "01/01/2323", "00:00", "--ficcional", "--json"}).saida);
    EXPECT_DOUBLE_EQ(j["dataEstelar"]["valor"].get<double>(), -3.1);
    EXPECT_EQ(j["aviso"], "Ano inferior ao de referência (2324)!");

    j = json::parse(Cli({"dobra", "fdt", "--fator", "2", "--distancia", "10", "--json"}).saida);
    // The time follows from the speed as shown: 10 light-years / 10,079 = 0.992162 years of 365.25
    // days = 362.3871 days, which is 362 days, 9 h, 17 min and 29 s. Computing with more decimals
    // of the speed would move the minutes and even the hours, so the cut at three decimals has to
    // come first.
    EXPECT_EQ(j["tempo"]["valor"],
              (json{{"anos", 0}, {"dias", 362}, {"horas", 9}, {"minutos", 17}, {"segundos", 29}}));
    EXPECT_DOUBLE_EQ(j["velocidade"]["valor"].get<double>(), 10.079);
    // Also taken from the shown speed: 10,079 × 299.792,458 = 3.021.608,18, shown in whole km/s.
    EXPECT_EQ(j["velocidadeKmS"]["texto"], "3.021.608 km/s");

    // Placeholders, "Infinito" and "9,6+" carry no number, but the reason.
    struct Caso {
        std::vector<std::string> argumentos;
        const char* figura;
        const char* texto;
    };
    // The figura column names the key that has no number in that run. These are results and not
    // refusals: the exit code is 0 and "texto" still holds what the plain output would show, while
    // "motivo" says why "valor" is null.
    const Caso casos[] = {
        {{"dobra", "fdt", "--fator", "0", "--distancia", "1"}, "velocidade", "<Velocidade>"},
        {{"dobra", "fdt", "--fator", "10", "--distancia", "1"}, "velocidadeKmS", "Infinito"},
        {{"dobra", "ftd", "--fator", "5"}, "distancia", "<Distância>"},
        {{"dobra", "ftd", "--fator", "10", "--anos", "1"}, "distancia", "Infinito"},
        {{"dobra", "dtf", "--distancia", "1881", "--anos", "1"}, "fator", "9,6+"},
        {{"dobra", "dtf", "--distancia", "0", "--anos", "1"}, "fator", "<Fator de Dobra>"},
    };
    for (Caso c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        c.argumentos.push_back("--json");
        const Execucao e = Cli(c.argumentos);
        EXPECT_EQ(e.codigo, 0);
        const json figura = json::parse(e.saida)[c.figura];
        EXPECT_TRUE(figura["valor"].is_null());
        EXPECT_EQ(figura["texto"], c.texto);
        EXPECT_FALSE(figura["motivo"].get<std::string>().empty());
    }

    // A refusal under --json keeps exit code 1 but arrives on standard output as an object, so a
    // reader that parses the output needs no second channel. "resultado": null tells it apart from
    // a result.
    const Execucao recusa = Cli({"dobra", "fdt", "--fator", "11", "--distancia", "1", "--json"});
    EXPECT_EQ(recusa.codigo, 1);
    EXPECT_EQ(
        json::parse(recusa.saida),
        (json{{"resultado", nullptr}, {"motivo", "Entre com um valor no intervalo: 1..10."}}));
}

TEST(LinhaDeComando, BulkConvertsLineByLineAndReportsBadLinesByNumber)
{
    // One line for each way in which input varies: a date without an hour (read as midnight), a
    // CRLF ending, a tab between the fields, an empty line, a date outside the calendar, a third
    // field, and a last line without a line break, which must still be answered.
    const std::string entrada = "01/01/2000\n"
                                "25/12/2004 18:30\r\n"
                                "32/01/2024\n"
                                "\n"
                                "05/03/2024\t23:59:59\n"
                                "01/01/1700 00:00\n"
                                "01/01/2000 12:00 extra\n"
                                "31/12/1999 12:00"; // no line break at the end
    Execucao e = Cli({"data", "-"}, entrada);
    EXPECT_EQ(e.codigo, 1);
    EXPECT_EQ(Linhas(e.saida),
              (std::vector<std::string>{
                  "2.451.545\t51545,000\tSábado, 01 de janeiro de 2000.",
                  "2.453.365\t53365,770\tSábado, 25 de dezembro de 2004.",
                  "linha 3: '32/01/2024' não é uma data válida.",
                  "linha 4: linha vazia; espera DATA [HORA].",
                  "2.460.375\t60375,999\tTerça-feira, 05 de março de 2024.",
                  "linha 6: Data fora do intervalo do calendário (14/09/1752 a 31/12/9999).",
                  "linha 7: espera DATA [HORA], mas há mais de dois campos.",
                  "2.451.544\t51544,500\tSexta-feira, 31 de dezembro de 1999.",
              }));
    EXPECT_EQ(e.erros, "vortelix-cli: 4 de 8 linhas com erro.\n");

    e = Cli({"data", "-", "--json"}, "01/01/2000\nnada\n");
    const std::vector<std::string> linhas = Linhas(e.saida);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(json::parse(linhas[0])["diaJuliano"]["valor"], 2451545);
    // In bulk the refusal object has one more key than for a single command, "linha", counted from
    // 1. The comparison is of the whole object, so another extra key would fail it.
    EXPECT_EQ(
        json::parse(linhas[1]),
        (json{{"resultado", nullptr}, {"motivo", "'nada' não é uma data válida."}, {"linha", 2}}));

    e = Cli({"data", "-", "--ficcional"}, "01/01/2364 00:00\n01/01/2364 21:36\n");
    EXPECT_EQ(e.codigo, 0);
    // A whole fictional stardate is shown without its decimal, "41004" and not "41004,0". The
    // patterns in WatchWakesWhenTheLocalOffsetChanges make the decimal optional for the same
    // reason.
    EXPECT_EQ(e.saida, "41003,1\n41004\n");
    EXPECT_EQ(Cli({"data", "-"}, "").saida, "");
}

TEST(LinhaDeComando, BulkAnswersEachLineWithoutWaitingForTheEndOfInput)
{
    Conversa conversa({"data", "-"}, Ambiente());
    // The input is still open when the first answer is read. A program that read to the end of the
    // input first, or held its output in a buffer, would have nothing to give here and the read
    // would run into its limit.
    conversa.Escrever("01/01/2000 12:00\n");
    EXPECT_EQ(conversa.LerLinha(30), "2.451.545\t51545,500\tSábado, 01 de janeiro de 2000.");
    conversa.Escrever("25/12/2004 18:30\n");
    EXPECT_EQ(conversa.LerLinha(30), "2.453.365\t53365,770\tSábado, 25 de dezembro de 2004.");
    EXPECT_EQ(conversa.Terminar(), 0);
}

// The stardate of each printed line, with the time it was printed for.
std::vector<std::pair<std::string, std::string>> Mudancas(const std::string& saida)
{
    // Expects one JSON object per printed line, with "hora" and "dataEstelar" in it; a line of
    // plain text would throw in json::parse and fail the test. The order of printing is kept, so
    // the result can be compared as a sequence.
    std::vector<std::pair<std::string, std::string>> mudancas;
    for (const std::string& linha : Linhas(saida)) {
        const json j = json::parse(linha);
        mudancas.emplace_back(j["hora"], j["dataEstelar"]["texto"]);
    }
    return mudancas;
}

TEST(LinhaDeComando, WatchPrintsAtEachChangeOfTheShownFigureOnly)
{
    // Thousandths change at whole seconds: 999 at 86313.6 s, so 23:58:34;
    // then midnight; 001 at 86.4 s (00:01:27), 002 at 172.8 s (00:02:53).
    Execucao e = Executar({"agora", "--watch", "--json"},
                          Ambiente("2024-03-05T23:58:00/2024-03-06T00:04:00"));
    EXPECT_EQ(e.codigo, 0) << e.erros;
    using M = std::pair<std::string, std::string>;
    // The first pair is the figure at the start of the watch, printed at once and not at a change.
    // Comparing the whole list also catches a line too many: a repeated figure would fail the test
    // as a missed change does.
    EXPECT_EQ(Mudancas(e.saida), (std::vector<M>{{"23:58:00", "60375,998"},
                                                 {"23:58:34", "60375,999"},
                                                 {"00:00:00", "60376,000"},
                                                 {"00:01:27", "60376,001"},
                                                 {"00:02:53", "60376,002"}}));

    // The fictional tenth moves at 00:01, 02:25 and 04:49.
    e = Executar({"agora", "--watch", "--ficcional", "--json"},
                 Ambiente("2024-03-05T00:00:00/2024-03-05T05:00:00"));
    // After 00:01 the steps are 2 h 24 min apart, a tenth of a day. The next would come at 07:13,
    // after the clock's end at 05:00, so four lines are the full answer.
    EXPECT_EQ(Mudancas(e.saida), (std::vector<M>{{"00:00:00", "51176,1"},
                                                 {"00:01:00", "51176,2"},
                                                 {"02:25:00", "51176,3"},
                                                 {"04:49:00", "51176,4"}}));

    // Midnight lies inside this span of 90 seconds, and the next thousandth comes at 00:01:27,
    // after the end. That leaves the starting figure and one change, without a line for each
    // second that passes.
    e = Executar({"agora", "--watch", "--formato", "curto"},
                 Ambiente("2024-03-05T23:59:00/2024-03-06T00:00:30"));
    EXPECT_EQ(e.saida, "60375,999\n60376,000\n");
}

TEST(LinhaDeComando, WatchOnTheSystemClockPrintsNowAndSleeps)
{
    // The environment is written out because Ambiente would add a test clock; without that
    // variable the watch follows the system clock. The figure can't be known in advance, so its
    // shape is what gets checked.
    Conversa conversa({"agora", "--watch", "--formato", "curto"},
                      {"LOCPATH=" VORTELIX_TEST_LOCALES, kLocale, "TZ=UTC"});
    const std::string primeira = conversa.LerLinha(30);
    EXPECT_THAT(primeira, testing::MatchesRegex("[0-9]{5},[0-9]{3}"));
    // After the line it sleeps on a timer until the figure can change.
    EXPECT_TRUE(conversa.DormeNumTemporizador(30));
}

TEST(LinhaDeComando, WatchWakesWhenTheLocalOffsetChanges)
{
    // A zone (POSIX TZ rule) whose clocks go forward twelve hours a few
    // seconds from now, and back more than a day later. The fictional
    // stardate, whose next change lies hours away, moves with the jump.
    const time_t mudanca = time(nullptr) + 4;
    // The TZ rule gives the moment of the change in the zone's standard time. AAA has offset 0, so
    // standard time is UTC and gmtime_r yields the fields the rule needs, whatever zone the
    // machine is in.
    tm utc{};
    gmtime_r(&mudanca, &utc);
    char tz[64];
    std::snprintf(tz, sizeof tz, "TZ=AAA0BBB-12,%d/%02d:%02d:%02d,%d/0", utc.tm_yday, utc.tm_hour,
                  utc.tm_min, utc.tm_sec, (utc.tm_yday + 2) % 365);
    // The watch must start and print its first line before the change, for which the rule leaves
    // four seconds. At 14:30:09 on 5 March 2024 the variable reads
    // "TZ=AAA0BBB-12,64/14:30:09,66/0": days are counted from 0, as in tm_yday, and a POSIX offset
    // of -12 means twelve hours ahead of UTC.
    Conversa conversa({"agora", "--watch", "--ficcional", "--formato", "curto"},
                      {"LOCPATH=" VORTELIX_TEST_LOCALES, kLocale, tz});
    const std::string antes = conversa.LerLinha(30);
    // An assertion, because without a good first line there is nothing to compare the second with,
    // and going on would just wait for it.
    ASSERT_THAT(antes, testing::MatchesRegex("[0-9]+(,[0-9])?"));
    const std::string depois = conversa.LerLinha(20);
    EXPECT_THAT(depois, testing::MatchesRegex("[0-9]+(,[0-9])?"));
    // A jump of twelve hours is five steps of the fictional tenth, so the two figures must differ.
    // A watch that slept until the next change it had computed at the start would stay silent for
    // hours, and the read above would reach its limit.
    EXPECT_NE(depois, antes);
}

TEST(LinhaDeComando, WaybarGetsItsCustomModuleObject)
{
    // The tenth changes at 02:25, in the middle of this span of two minutes, so the watch prints
    // two objects: the figure at the start and the one after the change.
    const Execucao e = Executar({"agora", "--watch", "--ficcional", "--formato", "waybar"},
                                Ambiente("2024-03-05T02:24:00/2024-03-05T02:26:00"));
    EXPECT_EQ(e.codigo, 0);
    const std::vector<std::string> linhas = Linhas(e.saida);
    ASSERT_EQ(linhas.size(), 2u);
    // The same tooltip serves both calendars below: even with --ficcional it carries the real date
    // and Julian day, and "class" tells the two apart. The line break inside it must survive as
    // part of the JSON string, since the output is split into lines before it is parsed.
    const std::string dica = "Terça-feira, 05 de março de 2024.\nDia Juliano: 2.460.375";
    EXPECT_EQ(json::parse(linhas[0]),
              (json{{"text", "51176,2"}, {"tooltip", dica}, {"class", "ficcional"}}));
    EXPECT_EQ(json::parse(linhas[1])["text"], "51176,3");
    const json civil = json::parse(
        Executar({"agora", "--formato", "waybar"}, Ambiente("2024-03-05T12:00:00")).saida);
    EXPECT_EQ(civil, (json{{"text", "60375,500"}, {"tooltip", dica}, {"class", "civil"}}));
}

TEST(LinhaDeComando, SeparatorsFollowTheLocale)
{
    // The C locale groups with "," as the window's toolkit does there.
    Execucao e =
        Executar({"data", "01/01/2000", "12:00"}, Ambiente("2024-02-04T12:00:00", "LC_ALL=C"));
    // The locale governs what is read as well as what is written. In the next call, under C,
    // "32,767" is thirty-two thousand light-years, not 32 and a fraction: 32767 × 63,239 =
    // 2,072,152,313 astronomical units.
    EXPECT_EQ(e.saida, "2,451,545\t51545.500\tSábado, 01 de janeiro de 2000.\n");
    e = Executar({"distancia", "32,767"}, Ambiente("2024-02-04T12:00:00", "LC_ALL=C"));
    EXPECT_EQ(e.saida, "10,049.638\t2,072,152,313.000\t3.0999318651E17\n");

    // de_DE writes dates with full stops; LC_NUMERIC and LC_TIME are read apart.
    e = Executar({"estelar", "60346,250", "--referencia", "04.02.2024"},
                 Ambiente("2024-02-04T12:00:00", "LC_ALL=de_DE.UTF-8"));
    // The reference day is 60345, so 60346 is one day later, and ,250 of a day is 06:00. The date
    // comes back with full stops, in the form in which --referencia was given.
    EXPECT_EQ(e.saida, "05.02.2024\t06:00:00\n");
    // Dates follow LC_TIME and numbers LC_NUMERIC: the date is typed with the slashes of the C
    // locale and the figures come out with German separators. LC_ALL has to be absent, as it would
    // override both.
    e = Executar({"data", "01/01/2000"}, {"LOCPATH=" VORTELIX_TEST_LOCALES,
                                          "LC_NUMERIC=de_DE.UTF-8", "LC_TIME=C", "TZ=UTC"});
    EXPECT_EQ(e.saida, "2.451.545\t51545,000\tSábado, 01 de janeiro de 2000.\n");

    // A locale the C library does not have: C conventions and a warning.
    e = Executar({"distancia", "1"}, Ambiente("2024-02-04T12:00:00", "LC_ALL=xx_XX.UTF-8"));
    // The figures are still given in full, and the missing locale is mentioned on standard error
    // alone, so the result stays usable.
    EXPECT_EQ(e.saida, "0.306\t63,239.000\t9,460,530,000,000.000\n");
    EXPECT_THAT(e.erros, HasSubstr("não está instalado"));
}

// Compared as a whole message in several tests below. The same sentence is written out in
// kMotivosDaLinhaDeComando and in the bulk test, so a change of wording has to be made there too.
const std::string kForaDoCalendario =
    "Data fora do intervalo do calendário (14/09/1752 a 31/12/9999).";

TEST(LinhaDeComando, EstelarReadsAStardateWhateverTheHour)
{
    // At 20:00 today's fictional stardate is a whole number; the entry is
    // still a stardate.
    for (const char* hora : {"12:00:00", "20:00:00"}) {
        SCOPED_TRACE(hora);
        const Execucao e = Executar({"estelar", "41153,7", "--ficcional"},
                                    Ambiente(std::string("2024-03-05T") + hora));
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(e.saida, "24/02/2364\t23:31:24\n");
    }
}

TEST(LinhaDeComando, EveryStardateAndJulianDayInsideTheCalendarIsConverted)
{
    struct Caso {
        std::vector<std::string> argumentos;
        std::string saida; // empty: refused as outside the calendar
    };
    // In the civil rows the day counts from the reference: 160346,250 is 100001 days after
    // 04/02/2024, at 06:00. For a negative stardate the sign covers the day and the fraction still
    // runs forward: -38778,5 is noon of day -38778, the first day of the calendar. Taken as one
    // number it would be noon of the day before, which is refused. The limits appear in pairs, the
    // last value accepted and the first refused.
    const Caso casos[] = {
        // Fictional: the first moment that data --ficcional gives the stardate
        // at, or the straight line between two such moments.
        {{"estelar", "5603,45", "--ficcional"}, "07/08/2328\t22:27:03"},
        {{"estelar", "7108", "--ficcional"}, "08/02/2330\t19:13:00"},
        {{"estelar", "-87677", "--ficcional"}, "03/09/2236\t22:41:21"},
        {{"estelar", "123456,5", "--ficcional"}, "15/06/2446\t22:05:36"},
        {{"estelar", "7676999,9", "--ficcional"}, "30/12/9999\t23:31:24"},
        {{"estelar", "7677000", "--ficcional"}, "30/12/9999\t23:45:42"},
        {{"estelar", "7677003,1", "--ficcional"}, ""},
        {{"estelar", "-571000", "--ficcional"}, "30/12/1753\t23:45:42"},
        {{"estelar", "-571705", "--ficcional"}, ""},
        {{"estelar", "99999999999", "--ficcional"}, ""},
        // Civil: the date moves by the difference to 60345 (04/02/2024).
        {{"estelar", "6034,5", "--referencia", "04/02/2024"}, "25/05/1875\t12:00:00"},
        {{"estelar", "160346,250", "--referencia", "04/02/2024"}, "20/11/2297\t06:00:00"},
        {{"estelar", "-38778,5", "--referencia", "04/02/2024"}, "14/09/1752\t12:00:00"},
        {{"estelar", "-38779", "--referencia", "04/02/2024"}, ""},
        {{"estelar", "2973484", "--referencia", "04/02/2024"}, "31/12/9999\t00:00:00"},
        {{"estelar", "2.973.485", "--referencia", "04/02/2024"}, ""},
        {{"dia-juliano", "2361222"}, "14/09/1752"},
        {{"dia-juliano", "5.373.484"}, "31/12/9999"},
        {{"dia-juliano", "5.373.485"}, ""},
        {{"dia-juliano", "-2460346"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        const Execucao e = Cli(c.argumentos);
        // An empty expected text stands for the refusal. It can't be confused with a result,
        // because a converted stardate or day prints a date.
        if (c.saida.empty()) {
            EXPECT_EQ(e.codigo, 1);
            EXPECT_EQ(e.erros, "vortelix-cli: " + kForaDoCalendario + "\n");
        } else {
            EXPECT_EQ(e.codigo, 0) << e.erros;
            EXPECT_EQ(e.saida, c.saida + "\n");
        }
    }
}

TEST(LinhaDeComando, EveryRefusalSaysInPlainWordsWhatIsWrongWithWhichInput)
{
    struct Caso {
        std::vector<std::string> argumentos;
        std::string trecho; // names the input
    };
    // As a whole number this is far beyond 64 bits. At factor 1 the travel time in years is about
    // as large as the distance, so the refusal has to come as a sentence about --distancia and not
    // as a failed conversion.
    const std::string trintaDigitos(30, '9');
    const Caso casos[] = {
        {{"dobra", "fdt", "--fator", "0,1", "--distancia", "1"}, "--fator '0,1'"},
        {{"dobra", "fdt", "--fator", "1", "--distancia", trintaDigitos}, "--distancia"},
        {{"dobra", "fdt", "--fator", "11", "--distancia", "1"}, "intervalo: 1..10"},
        {{"dobra", "fdt", "--fator", "1", "--distancia", "-3"}, "valor positivo"},
        {{"dobra", "ftd", "--fator", "11"}, "intervalo: 1..10"},
        {{"dobra", "ftd", "--fator", "5", "--anos", "1e4930", "--dias", "1e4930"}, "--anos"},
        {{"dobra", "dtf", "--distancia", "-5", "--anos", "1"}, "--distancia '-5'"},
        {{"dobra", "dtf", "--distancia", "5", "--anos", "-1"}, "--anos"},
        {{"dobra", "dtf", "--distancia", "1e4930", "--minutos", "1e-4000"}, "--distancia"},
        {{"distancia", "1e4930"}, "AL '1e4930'"},
        {{"data", "13/09/1752"}, "14/09/1752 a 31/12/9999"},
        {{"dia-juliano", "1"}, "14/09/1752 a 31/12/9999"},
        {{"estelar", "99999999999"}, "14/09/1752 a 31/12/9999"},
        {{"estelar", "60346,5", "--referencia", "01/01/1700"}, "14/09/1752 a 31/12/9999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        // Runs each command twice, as text and with --json, because the reason is taken from a
        // different place in each: standard error or the "motivo" field. Both have to name the
        // input.
        for (const bool json : {false, true}) {
            std::vector<std::string> argumentos = c.argumentos;
            if (json)
                argumentos.push_back("--json");
            const Execucao e = Cli(argumentos);
            EXPECT_EQ(e.codigo, 1);
            // The loop variable hides the alias json, but a name followed by :: is looked up among
            // types and namespaces, so json::parse still means the library's class.
            const std::string motivo =
                json ? json::parse(e.saida)["motivo"].get<std::string>() : e.erros;
            EXPECT_THAT(motivo, HasSubstr(c.trecho));
            // Words of the implementation rather than of the user's input. They would show that an
            // internal error message had been passed on as the reason.
            for (const char* interno :
                 {"ponto flutuante", "inteiro", "64 bits", "Calculo", "inesperado", "Falha"})
                EXPECT_THAT(motivo, Not(HasSubstr(interno)));
        }
    }
}

TEST(LinhaDeComando, AWriteErrorHasItsOwnExitCodeAndAClosedPipeEndsQuietly)
{
    // The list covers different ways of printing: plain results, JSON, the help and version texts,
    // and the watch. Each has to notice a failed write, including the ones that print and leave
    // without computing anything.
    const std::vector<std::vector<std::string>> comandos{
        {"distancia", "1"},
        {"data", "01/01/2000"},
        {"agora"},
        {"distancia", "1", "--json"},
        {"--help"},
        {"--version"},
        {"agora", "--watch"},
        {"estelar", "--help"},
    };
    for (const std::vector<std::string>& argumentos : comandos) {
        SCOPED_TRACE(testing::PrintToString(argumentos));
        const std::vector<std::string> ambiente = Ambiente();
        // Writing to /dev/full fails with "no space left", which makes a full disk easy to
        // reproduce. Exit code 3 keeps trouble with input and output apart from a refusal (1) and
        // a usage error (2).
        const Execucao cheia = ExecutarSaindoEm("/dev/full", argumentos, ambiente);
        EXPECT_EQ(cheia.codigo, 3);
        EXPECT_EQ(cheia.erros, "vortelix-cli: erro ao escrever a saída padrão: não há espaço no "
                               "dispositivo.\n");
        const Execucao fechada = ExecutarSaindoEm("", argumentos, ambiente);
        // The closed pipe ends the process by its signal, so sinal is checked and not an exit
        // code. Nothing may be written to standard error: a reader that stops early, as head does,
        // is no error.
        EXPECT_EQ(fechada.sinal, SIGPIPE);
        EXPECT_EQ(fechada.erros, "");
        // With SIGPIPE ignored the closed pipe is a failed write: exit 3,
        // never without its line.
        const Execucao ignorado = ExecutarSaindoEm("", argumentos, ambiente, true);
        EXPECT_EQ(ignorado.codigo, 3);
        // The cause differs from the full device although the exit code is the same, so the
        // message must follow the error of the write and not be one fixed sentence.
        EXPECT_EQ(ignorado.erros,
                  "vortelix-cli: erro ao escrever a saída padrão: quem lia a saída a fechou.\n");
    }
}

TEST(LinhaDeComando, AReadErrorIsToldInPortuguese)
{
    const std::vector<std::string> ambiente = Ambiente();
    // A directory can be opened for reading, but the read itself fails, so this reaches the error
    // in the middle of reading. The second call, with an empty path, covers an input that is
    // closed from the start. Neither may pass for an empty input, which gives no output.
    Execucao e = ExecutarLendoDe("/", {"data", "-"}, ambiente);
    EXPECT_EQ(e.codigo, 3);
    EXPECT_EQ(e.erros, "vortelix-cli: erro ao ler a entrada padrão: a entrada é um diretório.\n");
    e = ExecutarLendoDe("", {"data", "-"}, ambiente);
    EXPECT_EQ(e.codigo, 3);
    EXPECT_EQ(e.erros, "vortelix-cli: erro ao ler a entrada padrão: a entrada está fechada.\n");
}

TEST(LinhaDeComando, TheInstalledProgramReadsNoClockVariable)
{
    // Written out instead of calling Ambiente, which would set the test clock under another name,
    // VORTELIX_TEST_RELOGIO. The clock variable has to stay last in the list, because the copy
    // made below replaces it through back().
    const std::vector<std::string> ambiente{"LOCPATH=" VORTELIX_TEST_LOCALES, kLocale, "TZ=UTC",
                                            "VORTELIX_CLI_RELOGIO=ontem"};
    Execucao e = Executar({"distancia", "1"}, ambiente);
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.erros, "");
    std::vector<std::string> congelado = ambiente;
    congelado.back() = "VORTELIX_CLI_RELOGIO=2000-01-01T00:00:00";
    e = Executar({"agora", "--formato", "curto"}, congelado);
    EXPECT_EQ(e.codigo, 0);
    EXPECT_NE(e.saida, "51544,000\n");
}

TEST(LinhaDeComando, AClockOutsideTheCalendarGetsTheSameRefusalOnBothSides)
{
    // One clock before the calendar's first day and two after its last, with years of five and six
    // digits. The clock has to accept such years, so that the refusal comes from the calendar and
    // not from reading the variable.
    for (const char* relogio :
         {"1700-06-01T12:00:00", "10000-01-01T00:00:00", "101960-07-25T12:00:00"}) {
        SCOPED_TRACE(relogio);
        Execucao e = Executar({"agora"}, Ambiente(relogio));
        EXPECT_EQ(e.codigo, 1);
        EXPECT_EQ(e.erros, "vortelix-cli: " + kForaDoCalendario + "\n");
        e = Executar({"agora", "--formato", "waybar"}, Ambiente(relogio));
        // The waybar form answers a refusal with an object too, so the bar has something to draw:
        // "!" as the text, the reason in the tooltip and a class of its own for the style.
        EXPECT_EQ(json::parse(e.saida),
                  (json{{"text", "!"}, {"tooltip", kForaDoCalendario}, {"class", "erro"}}));
    }
    // The watch goes on through the refusal, a day at a time, and resumes
    // when the clock is back in the calendar.
    const Execucao e = Executar({"agora", "--watch", "--formato", "curto"},
                                Ambiente("9999-12-31T23:59:30/10000-01-03T00:00:10"));
    EXPECT_EQ(e.codigo, 0) << e.erros;
    // The span crosses two midnights beyond the calendar and the refusal still appears once, since
    // a line equal to the last isn't printed again. The shown figure has five digits before the
    // comma: the Julian day of 31/12/9999 is 5.373.484, and 73484 is its end.
    EXPECT_EQ(Linhas(e.saida), (std::vector<std::string>{"73484,999", kForaDoCalendario}));
}

TEST(LinhaDeComando, BulkGivesOneLinePerInputLineWhateverTheBytes)
{
    using namespace std::string_literals;
    // A quoted value is cut after 32 characters and gets "…", so this string is the part that
    // remains visible. Two of them and one more "x" make a field of 65 characters, refused for its
    // length before it is read as a date.
    const std::string x32(32, 'x');
    // One mebibyte in a single line, far above the limit of 4096 bytes. It must give one short
    // line of output and leave the reading at the start of the next line, which the valid date
    // after it checks.
    const std::string longa(1 << 20, 'x');
    // The s suffix keeps what follows the zero byte: as a plain literal "ab\0cd\n" would end at
    // "ab" when turned into a string. In the second line just one '\r' belongs to the line ending;
    // the other stays in the field and is quoted as \r.
    const std::string entrada = "25/12\r/2004 18:30\n"s + "01/01/2000\r\r\n" + "ab\0cd\n"s +
                                "\x1b[2J\n" + x32 + x32 + "x\n" + longa + " 12:00\n" +
                                "01/01/2000\n";
    Execucao e = Cli({"data", "-"}, entrada);
    EXPECT_EQ(e.codigo, 1);
    EXPECT_EQ(Linhas(e.saida),
              (std::vector<std::string>{
                  "linha 1: '25/12\\r/2004' não é uma data válida.",
                  "linha 2: '01/01/2000\\r' não é uma data válida.",
                  "linha 3: 'ab\\x00cd' não é uma data válida.",
                  "linha 4: '\\x1B[2J' não é uma data válida.",
                  "linha 5: '" + x32 + "…' é longo demais para uma data ou uma hora.",
                  "linha 6: linha longa demais (mais de 4096 bytes), começando com '" + x32 + "…'.",
                  "2.451.545\t51545,000\tSábado, 01 de janeiro de 2000.",
              }));
    e = Cli({"data", "-", "--json"}, "ab\0cd\n"s);
    // In JSON the reason holds the zero byte itself, since the format has its own escape for it.
    // Putting the visible \x00 of the text form there would make the reader see four characters
    // that were not in the input.
    EXPECT_EQ(json::parse(e.saida)["motivo"], "'ab\0cd' não é uma data válida."s);

    // What a terminal does not show as itself is escaped too: bytes that are
    // no UTF-8, format characters (a right-to-left override, a zero-width
    // space, a byte-order mark inside the input), the C1 controls; other
    // characters stay as typed.
    e = Cli({"data", "-"}, "1\x80\xFB\xFF/1/2000\n"
                           "\u202E0002/10/10\n"
                           "01/01\u200B/2000\n"
                           "\uFEFF01/01/2000\n"
                           "\u008501/01/2000\n"
                           "\xE2\x80/01/2000 \xF0\x9F\x98\x80\n"
                           "01/01/2000 1\U000E0041:00\n"
                           "ação/01/2000\n");
    EXPECT_EQ(Linhas(e.saida), (std::vector<std::string>{
                                   "linha 1: '1\\x80\\xFB\\xFF/1/2000' não é uma data válida.",
                                   "linha 2: '\\u202E0002/10/10' não é uma data válida.",
                                   "linha 3: '01/01\\u200B/2000' não é uma data válida.",
                                   "linha 4: '\\uFEFF01/01/2000' não é uma data válida.",
                                   "linha 5: '\\u008501/01/2000' não é uma data válida.",
                                   "linha 6: '\\xE2\\x80/01/2000' não é uma data válida.",
                                   "linha 7: '1\\U000E0041:00' não é uma hora válida.",
                                   "linha 8: 'ação/01/2000' não é uma data válida.",
                               }));
}

TEST(LinhaDeComando, BulkSkipsAByteOrderMarkAtTheStart)
{
    // The mark and the date are separate literals because a hexadecimal escape takes as many
    // digits as follow: "\xBF01" would be read as one escape. Here the mark opens the input and is
    // skipped, so the first date is valid.
    const Execucao e = Cli({"data", "-"}, "\xEF\xBB\xBF"
                                          "01/01/2000\n02/01/2000\n");
    EXPECT_EQ(e.codigo, 0) << e.saida;
    EXPECT_EQ(Linhas(e.saida),
              (std::vector<std::string>{"2.451.545\t51545,000\tSábado, 01 de janeiro de 2000.",
                                        "2.451.546\t51546,000\tDomingo, 02 de janeiro de 2000."}));
}

TEST(LinhaDeComando, AValueOnTheCommandLineIsQuotedAsInBulk)
{
    // Five thousand digits exceed even an 80-bit long double, which ends near 1E4932. The value is
    // well formed, so the message says it is too large to be read and not that it is no number.
    const std::string noves(5000, '9');
    const std::string inicio = "'" + std::string(32, '9') + "…'";
    struct Caso {
        std::vector<std::string> argumentos;
        std::string mensagem;
    };
    // The cut counts characters of the input: "1.000.000" is nine, so 23 zeros follow it before
    // "…". That row is refused as no number, since its last group has more than three digits,
    // while 1e5000 is well formed and too large. Escapes are written after the cut and don't count
    // towards it.
    const Caso casos[] = {
        {{"distancia", noves},
         "distancia: AL " + inicio +
             " é um número grande demais para ser lido; espera uma distância em anos-luz "
             "como 4,3."},
        {{"dobra", "fdt", "--fator", noves, "--distancia", "1"},
         "dobra fdt: --fator " + inicio +
             " é um número grande demais para ser lido; espera um fator de dobra como 9,5."},
        {{"dobra", "ftd", "--fator", "9", "--anos", "1e5000"},
         "dobra ftd: --anos '1e5000' é um número grande demais para ser lido; espera um "
         "número como 1,5."},
        {{"dobra", "dtf", "--distancia", "1.000.000" + std::string(5000, '0'), "--anos", "1"},
         "dobra dtf: --distancia '1.000.000" + std::string(23, '0') +
             "…' não é um número; espera uma distância em anos-luz como 4,3."},
        {{"dobra", "ftd", "--fator", "9", "--dias", "1e5x"},
         "dobra ftd: --dias '1e5x' não é um número; espera um número como 1,5."},
        {{"estelar", std::string(100, 'x')},
         "estelar: S '" + std::string(32, 'x') +
             "…' não é uma data estelar; espera algo como 60346,250."},
        {{"data", "\u202E01/01/2000"},
         "data: DATA '\\u202E01/01/2000' não é uma data; espera DD/MM/AAAA, como 25/12/2004."},

        // A text that begins like an ISO date is quoted the same way.
        {{"data", "2004-\x1b]0;x\a"},
         "data: DATA '2004-\\x1B]0;x\\x07' não é uma data ISO 8601 válida "
         "(AAAA-MM-DD[THH:MM[:SS]][Z|±HH:MM])."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const Execucao e = Cli(c.argumentos);
        EXPECT_EQ(e.codigo, 2);
        // Compares just the first line, break included, so the message has to end there. What
        // comes after it, such as the pointer to --help, is left to the usage test.
        EXPECT_THAT(e.erros, testing::StartsWith("vortelix-cli: " + c.mensagem + "\n"));
    }
}

TEST(LinhaDeComando, HelpExamplesFollowTheLocale)
{
    for (const char* locale : {"LC_ALL=C", "LC_ALL=pt_BR.UTF-8", "LC_ALL=de_DE.UTF-8"}) {
        SCOPED_TRACE(locale);
        const std::vector<std::string> ambiente = Ambiente("2024-02-04T12:00:00", locale);
        // The answer is asked of the program under the same locale and then looked for in the
        // help, indented by six spaces. Help with fixed separators would pass under one locale and
        // fail under another.
        const std::string resultado = Executar({"distancia", "1"}, ambiente).saida;
        EXPECT_THAT(Executar({"distancia", "--help"}, ambiente).saida,
                    HasSubstr("      " + resultado));
        const std::string data = Executar({"dia-juliano", "2460346"}, ambiente).saida;
        EXPECT_THAT(Executar({"dia-juliano", "--help"}, ambiente).saida,
                    HasSubstr("      " + data));
        // Every example with its answer beside it gives that answer.
        for (const std::vector<std::string>& sub :
             {std::vector<std::string>{"distancia"}, {"dobra", "velocidade"}, {"dobra", "fator"}}) {
            std::vector<std::string> ajuda = sub;
            ajuda.push_back("--help");
            const std::vector<std::string> linhas = Linhas(Executar(ajuda, ambiente).saida);
            // Counts the examples that were really run. Without it, a change in the indentation of
            // the help would make the loop skip every line and the test pass without checking
            // anything.
            int respondidos = 0;
            for (std::size_t i = 0; i + 1 < linhas.size(); ++i) {
                if (!linhas[i].starts_with("  vortelix-cli ") ||
                    !linhas[i + 1].starts_with("      "))
                    continue;
                std::vector<std::string> argumentos;
                // The prefix "  vortelix-cli " is 15 characters long; what follows is split at
                // blanks, with no shell quoting. An example with its answer below must therefore
                // be written without quotes or arguments that contain spaces.
                std::istringstream palavras(linhas[i].substr(15));
                for (std::string palavra; palavras >> palavra;)
                    argumentos.push_back(palavra);
                SCOPED_TRACE(linhas[i]);
                // The whole output has to equal the one indented line, so an example whose answer
                // takes more than a line doesn't fit this form.
                EXPECT_EQ(Executar(argumentos, ambiente).saida, linhas[i + 1].substr(6) + "\n");
                ++respondidos;
            }
            EXPECT_GE(respondidos, 2);
        }
    }
}

// Hand-checked rows (the scale worked out to 40 digits): the speed of a
// factor and the factor of a speed, on both scales, in text and in --json.
TEST(LinhaDeComando, WarpSpeedBothWaysOnBothScales)
{
    struct Caso {
        std::vector<std::string> argumentos;
        std::string saida;
    };
    // On the tos scale the speed is the cube of the factor: 9 gives 729, 12 gives 1728, and the
    // cube root of 2 is 1,260. The travel modes agree with it: 729 light-years at factor 9 take
    // one year. A speed may have its unit attached, after a space or after the middle dot, so that
    // shown text can be typed back.
    const Caso casos[] = {
        {{"dobra", "velocidade", "--fator", "9"}, "1.517,381·c\t454.899.380 km/s"},
        {{"dobra", "velocidade", "--fator", "2", "--escala", "tng"}, "10,079·c\t3.021.608 km/s"},
        {{"dobra", "velocidade", "--fator", "9", "--escala", "tos"}, "729,000·c\t218.548.702 km/s"},
        {{"dobra", "velocidade", "--fator", "12", "--escala", "tos"},
         "1.728,000·c\t518.041.367 km/s"},
        {{"dobra", "velocidade", "--fator", "9,999"}, "Infinito\tInfinito"},
        {{"dobra", "velocidade", "--fator", "0"}, "<Velocidade>\t<Velocidade>"},
        {{"dobra", "fator", "--velocidade", "1.517,381c"}, "9,000"},
        {{"dobra", "fator", "--velocidade", "1.517,381·c"}, "9,000"},
        {{"dobra", "fator", "--velocidade", "729 c", "--escala", "tos"}, "9,000"},
        {{"dobra", "fator", "--velocidade", "218.548.701,882km/s", "--escala", "tos"}, "9,000"},
        {{"dobra", "fator", "--velocidade", "299.792,458 km/s"}, "1,000"},
        {{"dobra", "fator", "--velocidade", "20000000c"}, "9,9897947718695"},
        {{"dobra", "fator", "--velocidade", "2c", "--escala", "tos"}, "1,260"},
        // The older scale in the travel modes.
        {{"dobra", "fdt", "--fator", "9", "--distancia", "729", "--escala", "tos"},
         "1 ano(s).\t729,000·c\t218.548.702 km/s"},
        {{"dobra", "ftd", "--fator", "9", "--anos", "1", "--escala", "tos"}, "729,000"},
        {{"dobra", "dtf", "--distancia", "1728", "--anos", "1", "--escala", "tos"}, "12,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        const Execucao e = Cli(c.argumentos);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(e.saida, c.saida + "\n");
    }

    // A speed no factor reaches, and factors the scale does not take.
    const Caso recusas[] = {
        {{"dobra", "fator", "--velocidade", "0,0001c"},
         "--velocidade '0,0001c': nenhum fator de dobra chega a essa velocidade na escala tng (ela "
         "vai de 0,000215443469003188·c, a do fator 0, a 273.598.302,314·c, a do fator 9,995)."},
        {{"dobra", "fator", "--velocidade", "3e8c"}, "nenhum fator de dobra chega"},
        {{"dobra", "fator", "--velocidade", "-1km/s", "--escala", "tos"},
         "na escala tos (ela começa em 0·c, a do fator 0)."},
        {{"dobra", "velocidade", "--fator", "11"}, "Entre com um valor no intervalo: 1..10."},
        {{"dobra", "velocidade", "--fator", "-1", "--escala", "tos"},
         "Entre com um fator de dobra de 0 para cima."},
        {{"dobra", "fdt", "--fator", "0,09", "--distancia", "1", "--escala", "tos"},
         "a velocidade desse fator fica abaixo de 0,001·c"},
    };
    // In these rows the saida column holds a fragment of the message on standard error, not the
    // output. The last row is refused because 0,09 cubed is 0,000729, under the smallest speed for
    // travel, though the factor itself is on the scale.
    for (const Caso& c : recusas) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        const Execucao e = Cli(c.argumentos);
        EXPECT_EQ(e.codigo, 1);
        EXPECT_EQ(e.saida, "");
        EXPECT_THAT(e.erros, HasSubstr(c.saida));
    }
}

// Factor -> speed as shown -> factor, through the program, where each factor
// of three decimals shows a speed of its own.
TEST(LinhaDeComando, FactorSpeedFactorRoundTrip)
{
    // The factor as typed and as the program shows it, with three decimals. A factor with more
    // decimals would not come back, since the shown speed and factor can't hold them.
    const std::pair<const char*, const char*> fatores[] = {
        {"1", "1,000"},     {"1,5", "1,500"}, {"2,718", "2,718"}, {"5", "5,000"},
        {"7,777", "7,777"}, {"9", "9,000"},   {"9,5", "9,500"},   {"9,99", "9,990"},
    };
    for (const char* escala : {"tng", "tos"}) {
        for (const auto& [fator, mostrado] : fatores) {
            SCOPED_TRACE(testing::Message() << escala << " " << fator);
            const std::string velocidade =
                Cli({"dobra", "velocidade", "--fator", fator, "--escala", escala}).saida;
            // Takes the text before the tab, for example "1.517,381·c", and gives it back
            // unchanged. The test thus covers the reading of grouping points and of the middle dot
            // along with the arithmetic.
            const std::string multiplo = velocidade.substr(0, velocidade.find('\t'));
            const Execucao volta =
                Cli({"dobra", "fator", "--velocidade", multiplo, "--escala", escala});
            EXPECT_EQ(volta.codigo, 0) << volta.erros;
            EXPECT_EQ(volta.saida, std::string(mostrado) + "\n");
        }
    }
}

TEST(LinhaDeComando, DistancesFromEachUnitWithEitherConstants)
{
    struct Caso {
        std::vector<std::string> argumentos;
        std::string saida;
    };
    // Texts are cut at three decimals: a parsec is 3,26156 light-years with the --iau constants
    // and shows as 3,261. Values too small for that form, as in the last row, switch to scientific
    // notation instead of showing 0,000.
    const Caso casos[] = {
        // From light-years, the window's three texts; from another unit all four.
        {{"distancia", "1", "--de", "al"}, "0,306\t63.239,000\t9.460.530.000.000,000"},
        {{"distancia", "1", "--iau"}, "0,306\t63.241,077\t9.460.730.472.580,800"},
        {{"distancia", "1", "--de", "pc"}, "3,260\t1,000\t206.191,718\t30.846.201.499.837,000"},
        {{"distancia", "1", "--de", "pc", "--iau"},
         "3,261\t1,000\t206.264,806\t30.856.775.814.913,700"},
        {{"distancia", "63.239", "--de", "ua"}, "1,000\t0,306\t63.239,000\t9.460.530.000.000,000"},
        {{"distancia", "149.597.870,7", "--de", "km", "--iau"},
         "1,58125074098207E-5\t4,84813681109536E-6\t1,000\t149.597.870,700"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.argumentos));
        const Execucao e = Cli(c.argumentos);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(e.saida, c.saida + "\n");
    }
    // The input itself can still be read; the conversion is what fails. At about 3,08E13 km to the
    // parsec the result would be near 3E4943, so the message names the value together with its
    // unit.
    const Execucao grande = Cli({"distancia", "1e4930", "--de", "pc"});
    EXPECT_EQ(grande.codigo, 1);
    EXPECT_EQ(grande.erros, "vortelix-cli: AL '1e4930' em pc: a distância é grande demais para "
                            "ser convertida.\n");

    // pc -> al -> pc and the others, through the numbers --json gives.
    const std::map<std::string, std::string> chaves{{"al", "anosLuz"},
                                                    {"pc", "parsecs"},
                                                    {"ua", "unidadesAstronomicas"},
                                                    {"km", "quilometros"}};
    // The empty string stands for the default constants. Both directions of a pair must use the
    // same set, hence the same check before each run; mixing them would shift the distance by the
    // difference between the two.
    for (const char* constantes : {"", "--iau"}) {
        for (const auto& [de, chaveDe] : chaves) {
            for (const auto& [por, chavePor] : chaves) {
                SCOPED_TRACE(testing::Message() << de << " -> " << por << " " << constantes);
                std::vector<std::string> ida{"distancia", "4,3", "--de", de, "--json"};
                if (*constantes != '\0')
                    ida.push_back(constantes);
                const json j = json::parse(Cli(ida).saida);
                // dump() writes the shortest decimal that reads back as the same double, so no
                // precision is lost between the two runs. It uses a point, which pt-BR takes for a
                // grouping mark, and the loop below turns it into a comma.
                std::string numero = json(j[chavePor]["valor"].get<double>()).dump();
                for (char& ch : numero)
                    if (ch == '.')
                        ch = ',';
                std::vector<std::string> volta{"distancia", numero, "--de", por, "--json"};
                if (*constantes != '\0')
                    volta.push_back(constantes);
                // Compares the shown texts and not the doubles: a conversion there and back may
                // change the last bits, which the display doesn't reach.
                EXPECT_EQ(json::parse(Cli(volta).saida)[chaveDe]["texto"], j[chaveDe]["texto"]);
            }
        }
    }
}

// The shape of every new JSON output: numbers as JSON numbers beside the
// texts, the unit, constants and scale named.
TEST(LinhaDeComando, JsonOfTheNewOutputs)
{
    json j = json::parse(Cli({"distancia", "1", "--de", "pc", "--iau", "--json"}).saida);
    EXPECT_EQ(j["de"], "pc");
    EXPECT_EQ(j["constantes"], "iau");
    for (const char* chave : {"anosLuz", "parsecs", "unidadesAstronomicas", "quilometros"}) {
        SCOPED_TRACE(chave);
        // A whole value counts too: the single parsec asked for must be written as 1.0, or a
        // reader that tells integers from floats would see the type of the field change with the
        // value.
        EXPECT_TRUE(j[chave]["valor"].is_number_float());
        EXPECT_TRUE(j[chave]["texto"].is_string());
    }
    // Neighbouring doubles near 3.26 lie 4.4e-16 apart, so this tolerance allows an error of two
    // steps and no more. The JSON number thus has to carry full precision, while the text shows
    // 3,261.
    EXPECT_NEAR(j["anosLuz"]["valor"].get<double>(), 3.2615637771674337, 1e-15);
    EXPECT_EQ(j["quilometros"]["texto"], "30.856.775.814.913,700");
    EXPECT_EQ(json::parse(Cli({"distancia", "1", "--json"}).saida)["constantes"], "janela");

    j = json::parse(
        Cli({"dobra", "velocidade", "--fator", "9", "--escala", "tos", "--json"}).saida);
    // Compares the whole object, so a new key has to be added here as well. The km/s number keeps
    // the decimals that the text rounds away: 218548701.882 beside "218.548.702 km/s".
    EXPECT_EQ(j,
              (json{{"escala", "tos"},
                    {"velocidade", {{"valor", 729.0}, {"texto", "729,000·c"}}},
                    {"velocidadeKmS", {{"valor", 218548701.882}, {"texto", "218.548.702 km/s"}}}}));

    j = json::parse(Cli({"dobra", "fator", "--velocidade", "1.517,381c", "--json"}).saida);
    EXPECT_EQ(j["escala"], "tng");
    EXPECT_EQ(j["fator"], (json{{"valor", 9.0}, {"texto", "9,000"}}));
    // The speed given is part of the answer, read with its pt-BR separators into a plain number,
    // so the object makes sense without the command line that produced it.
    EXPECT_DOUBLE_EQ(j["velocidade"]["valor"].get<double>(), 1517.381);
    EXPECT_EQ(j["velocidadeKmS"]["texto"], "454.899.380 km/s");

    // A placeholder and "Infinito" carry no number, but the reason.
    for (const char* fator : {"0", "9,999"}) {
        SCOPED_TRACE(fator);
        j = json::parse(Cli({"dobra", "velocidade", "--fator", fator, "--json"}).saida);
        EXPECT_TRUE(j["velocidade"]["valor"].is_null());
        EXPECT_FALSE(j["velocidadeKmS"]["motivo"].get<std::string>().empty());
    }
    // Zero lies below the lowest speed of the tng scale, 0,000215443469003188·c at factor 0, so it
    // is refused. On the tos scale, which begins at 0·c, the same speed would be in range.
    const Execucao recusa = Cli({"dobra", "fator", "--velocidade", "0c", "--json"});
    EXPECT_EQ(recusa.codigo, 1);
    j = json::parse(recusa.saida);
    EXPECT_TRUE(j["resultado"].is_null());
    EXPECT_THAT(j["motivo"].get<std::string>(), HasSubstr("nenhum fator de dobra chega"));
}

} // namespace
