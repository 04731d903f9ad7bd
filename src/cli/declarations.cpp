// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/declarations.h"

#include "cli/clock.h"
#include "cli/program.h"
#include "cli/subcommands.h"
#include "cli/value_checks.h"
#include "util/civil_day.h"
#include "util/date_text.h"
#include "util/format_settings.h"
#include "util/iso_date.h"
#include "version.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <vector>

namespace Cli {

namespace {

// Builds the CLI11 command tree: DeclararPrograma walks the table from Subcomandos(), adds the
// subcommands that match the command line and runs each one's setup, which binds arguments and
// options to the fields of one shared Leitura. Nothing is read here; the parse comes later, so the
// Leitura and the CLI::App objects that checks and callbacks hold by reference must outlive it.
// Checks go through Verificado, which gives way when the line calls for another answer. Examples
// are written in pt-BR and rewritten by NoLocale at declaration, so Util::Configuracao() must
// already hold the separators to show.
const char* const kGrupoOpcoes = "Opções";

// CLI11's help in Portuguese.
std::shared_ptr<CLI::Formatter> Formatador()
{
    // CLI11 looks these labels up by its own English words, so the left-hand texts must keep its
    // exact spelling; a key that does not match leaves the English word in the help.
    auto formatador = std::make_shared<CLI::Formatter>();
    formatador->label("Usage", "Uso");
    formatador->label("OPTIONS", "OPÇÕES");
    formatador->label("SUBCOMMAND", "SUBCOMANDO");
    formatador->label("SUBCOMMANDS", "SUBCOMANDOS");
    formatador->label("Positionals", "Argumentos");
    formatador->label("REQUIRED", "OBRIGATÓRIO");
    formatador->label("Needs", "Requer");
    formatador->label("Excludes", "Exclui");
    formatador->column_width(28);
    return formatador;
}

bool Digito(char c)
{
    // The cast is needed because isdigit is undefined for negative values other than EOF, and the
    // bytes of a character such as ç or · are negative where char is signed.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// An example written in pt-BR, in the locale's separators: a full stop, a
// comma, a slash or a colon between two digits becomes the thousands,
// decimal, date or time separator, as the program writes and reads them.
std::string NoLocale(std::string_view exemplo)
{
    // The separators are taken at the moment of the call; a text already handed to CLI11 does not
    // follow a later change of the settings.
    const Util::Formatos& f = Util::Configuracao();
    std::string texto;
    for (std::size_t i = 0; i < exemplo.size(); ++i) {
        const char c = exemplo[i];
        // An ISO 8601 date keeps its own separators, whatever the locale.
        if ((i == 0 || exemplo[i - 1] == ' ') && Util::PareceDataIso(exemplo.substr(i))) {
            // The copy runs to the next blank, line break or apostrophe, so a time joined to the
            // date stays as written too: 2004-12-25T18:30-02:00 is taken whole. When none follows,
            // find_first_of gives npos and min brings it down to the end of the text.
            const std::size_t fim = std::min(exemplo.find_first_of(" \t\n'", i), exemplo.size());
            texto += exemplo.substr(i, fim - i);
            // The loop's own ++i then lands on the character at fim, which is handled as ordinary
            // text. This needs fim to be past i, or the loop would not advance.
            i = fim - 1;
            continue;
        }
        // Both neighbours must be digits, so punctuation in prose is left alone, as is a sign at
        // either end of the text. With a comma for thousands and a full stop for decimals,
        // 1.517,381c becomes 1,517.381c; each sign is judged in the source text, so a replacement
        // is never replaced again.
        const bool entreDigitos =
            i > 0 && i + 1 < exemplo.size() && Digito(exemplo[i - 1]) && Digito(exemplo[i + 1]);
        if (entreDigitos && c == '.')
            texto += f.separadorMilhares;
        else if (entreDigitos && c == ',')
            texto += f.separadorDecimal;
        else if (entreDigitos && c == '/')
            texto += f.separadorData;
        else if (entreDigitos && c == ':')
            texto += f.separadorHora;
        else
            texto += c;
    }
    return texto;
}

// Only the examples are converted here. A description goes in as given, so a caller whose
// description holds figures passes it, or the part with the figures, through NoLocale first.
void Descrever(CLI::App& sub, const std::string& descricao, std::string_view exemplos)
{
    sub.description(descricao);
    sub.footer("Exemplos:\n" + NoLocale(exemplos));
}

// Whether the line gets another answer than a value's check: help asked
// for, a required argument missing or a word left over. CLI11 checks the
// values before it looks for these; they come first all the same.
bool OutraResposta(const CLI::App& sub)
{
    const CLI::App* raiz = &sub;
    for (const CLI::App* app = &sub; app != nullptr; app = app->get_parent()) {
        // Help counts at each level of the line, so the flag given to the program or to a group
        // silences the checks of the subcommand below it as well.
        if (app->get_help_ptr() != nullptr && app->get_help_ptr()->count() > 0)
            return true;
        raiz = app;
    }
    // The walk has left raiz at the topmost app; with true, CLI11 also counts the words left over
    // in its subcommands.
    if (raiz->remaining_size(true) > 0)
        return true;
    // The filter keeps required options that the line did not give, so a list that is not empty
    // means one is missing. It asks this subcommand alone, not its parents.
    return !sub.get_options(
                   [](const CLI::Option* o) { return o->get_required() && o->count() == 0; })
                .empty();
}

// A check of the value alone, as CLI11 runs it once the line is read; its
// message names the argument.
CLI::Validator Verificado(const CLI::App& sub,
                          std::function<Conferido(const std::string&)> conferir)
{
    // CLI11 reads an empty string as acceptance and other text as the error to report, while a
    // Conferido without a value means the text is good; value_or joins the two conventions. The
    // empty description adds nothing to the option's type in the help. The subcommand is held by
    // reference and looked at only when the check runs.
    return CLI::Validator(
        [&sub, conferir = std::move(conferir)](std::string& texto) {
            // Accepting the value here does not approve it: it lets CLI11 go on to the help, the
            // missing argument or the leftover word, which is then what the user sees.
            if (OutraResposta(sub))
                return std::string{};
            return conferir(texto).value_or(std::string{});
        },
        "");
}

// Date texts with a two-digit year fall into the century around this
// year: the clock is read once, when the first date is checked.
void JanelaDoAno(Leitura& l)
{
    // Several checks call this, each before it reads a date or lets one be read later; the flag
    // makes the calls after the first do nothing, so one run keeps one window. Without a clock the
    // configured window stays as it is.
    if (l.janelaDoAno || l.relogio == nullptr)
        return;
    l.janelaDoAno = true;
    // The window opens fifty years before the clock's year: in 2024 it starts at 1974, and a
    // hundred years from there end with 2073. The value goes into the shared settings, not into
    // the Leitura.
    Util::Configuracao().inicioJanelaDoisDigitos =
        Util::DiaCivilDaData(l.relogio->Agora().data).ano - 50;
}

// The option is returned so that callers can chain further rules on it, as is done with excludes
// on --json. The group lists it under the same heading as --help.
CLI::Option* Bandeira(CLI::App& sub, const std::string& nome, bool& destino,
                      const std::string& descricao)
{
    return sub.add_flag(nome, destino, descricao)->group(kGrupoOpcoes);
}

CLI::Option* Json(CLI::App& sub, Leitura& l)
{
    return Bandeira(sub, "--json", l.json,
                    "Escreve um objeto JSON por resultado: números como números, os textos "
                    "mostrados ao lado, null com o motivo para marcadores e recusas");
}

constexpr char kFormatoAstro[] =
    "astro: a data juliana astronômica e a data juliana modificada do instante em UT, e o "
    "instante em ISO 8601 com o seu deslocamento";

CLI::Option* Utc(CLI::App& sub, Leitura& l)
{
    return Bandeira(sub, "--utc", l.pedido.utc,
                    "Lê e mostra a data e a hora em UTC, não na hora local");
}

// The value is bound as text: CLI11 converts nothing, and a number such as 4,3 reaches the check
// and the Leitura in the user's own separators.
CLI::Option* Opcao(CLI::App& sub, const std::string& nome, std::string& destino,
                   const std::string& descricao, const std::string& tipo)
{
    return sub.add_option(nome, destino, descricao)->type_name(tipo)->group(kGrupoOpcoes);
}

// A name without dashes makes CLI11 treat the option as positional, filled in the order of
// declaration, so DATA has to be declared before HORA. The empty type name keeps CLI11's default
// type word out of the help.
CLI::Option* Argumento(CLI::App& sub, const std::string& nome, std::string& destino,
                       const std::string& descricao)
{
    return sub.add_option(nome, destino, descricao)->type_name("")->group("Argumentos");
}

void DeclararTempo(CLI::App& sub, Leitura& l)
{
    const std::string exemplo = "um número como " + Decimal("1", "5");
    // The three arrays run in parallel: position i must mean the same unit in the fields, the
    // descriptions and the type letters. None of the four options is required, so CLI11 alone does
    // not refuse a line that gives no time, and the fields not given keep their initial text.
    const std::pair<const char*, std::string*> campos[] = {
        {"--anos", &l.pedido.anos},
        {"--dias", &l.pedido.dias},
        {"--horas", &l.pedido.horas},
        {"--minutos", &l.pedido.minutos},
    };
    const char* const descricoes[] = {"Anos (padrão 0)", "Dias (padrão 0)", "Horas (padrão 0)",
                                      "Minutos (padrão 0)"};
    const char* const tipos[] = {"A", "D", "H", "M"};
    for (std::size_t i = 0; i < std::size(campos); ++i) {
        const std::string nome = campos[i].first;
        // The name and the example are captured by value because the check runs during the parse,
        // when the locals of this function are gone.
        Opcao(sub, nome, *campos[i].second, descricoes[i], tipos[i])
            ->check(Verificado(sub, [nome, exemplo](const std::string& texto) {
                return ConferirNumero(nome, texto, exemplo);
            }));
    }
}

CLI::Option* Fator(CLI::App& sub, Leitura& l)
{
    // The check is handed neither limits nor the scale, only the text, so it does not settle the
    // range named in the description, which depends on --escala.
    return Opcao(sub, "--fator", l.pedido.fator,
                 "O fator de dobra, de 0 a 10 (na escala tos, de 0 em diante)", "F")
        ->required()
        ->check(Verificado(sub, [](const std::string& texto) {
            return ConferirNumero("--fator", texto, "um fator de dobra como " + Decimal("9", "5"));
        }));
}

CLI::Option* Distancia(CLI::App& sub, Leitura& l)
{
    return Opcao(sub, "--distancia", l.pedido.distancia, "A distância em anos-luz", "D")
        ->required()
        ->check(Verificado(
            sub, [](const std::string& texto) { return ConferirDistancia("--distancia", texto); }));
}

CLI::Option* EscalaDaDobra(CLI::App& sub, Leitura& l)
{
    // The default is the initial value of Leitura::escala, not something set here. The choices
    // stand in the description, in the type name and in the check, and the three must change
    // together with that default.
    return Opcao(sub, "--escala", l.escala,
                 "tng: a escala da janela, v = f^(10/3) + (10 - f)^(-11/3) (padrão); tos: a da "
                 "série clássica, v = f^3 (fator 9 dá 729 c)",
                 "tng|tos")
        ->check(Verificado(sub, [](const std::string& texto) {
            return ConferirEscolha("--escala", texto, {"tng", "tos"});
        }));
}

} // namespace

void DeclararAgora(CLI::App& agora, Leitura& l)
{
    Descrever(agora,
              "O dia juliano, a data estelar civil e a data por extenso de agora, pelo relógio "
              "local, como a página Data Estelar os mostra no modo automático; com --ficcional, a "
              "data estelar ficcional de hoje daqui a 350 anos.",
              "  vortelix-cli agora\n"
              "      2.460.375\t60375,999\tTerça-feira, 05 de março de 2024.\n"
              "  vortelix-cli agora --ficcional\n"
              "  vortelix-cli agora --watch --formato curto\n"
              "  vortelix-cli agora --watch --formato waybar\n"
              "  vortelix-cli agora --utc --formato astro\n"
              "      2460375,49998843\t60374,99998843\t2024-03-05T23:59:59Z");
    Bandeira(agora, "--ficcional", l.pedido.ficcional, "Calcular data ficcional");
    Bandeira(agora, "--watch", l.pedido.vigiar,
             "Escreve uma linha nova só quando a figura mostrada muda, dormindo até esse "
             "momento");
    Utc(agora, l);
    CLI::Option* formato =
        Opcao(agora, "--formato", l.formato,
              "texto: os textos da janela (padrão); curto: só a data estelar; waybar: o JSON do "
              "módulo custom do waybar (text, tooltip, class); " +
                  std::string(kFormatoAstro),
              "texto|curto|waybar|astro")
            ->check(Verificado(agora, [](const std::string& texto) {
                return ConferirEscolha("--formato", texto, {"texto", "curto", "waybar", "astro"});
            }));
    // In CLI11 an exclusion holds both ways, so giving --json and --formato together is a usage
    // error in either order. The pointer is needed here, which is why --formato is declared first.
    Json(agora, l)->excludes(formato);
}

void DeclararData(CLI::App& data, Leitura& l)
{
    Descrever(data,
              "As figuras da página Data Estelar para uma data (DD/MM/AAAA, com o separador de "
              "datas do locale, ou AAAA-MM-DD[THH:MM[:SS]][Z|±HH:MM] da ISO 8601) e uma hora "
              "(HH:MM[:SS], meia-noite se omitida), na hora local ou, com --utc, em UTC; uma data "
              "ISO com Z ou deslocamento fixa o instante. Com DATA igual a -, lê uma data (e uma "
              "hora) por linha da entrada padrão e escreve um resultado por linha; uma linha ruim "
              "dá uma linha de erro com o seu número e as outras seguem.",
              "  vortelix-cli data 01/01/2000\n"
              "      2.451.545\t51545,000\tSábado, 01 de janeiro de 2000.\n"
              "  vortelix-cli data 01/01/2364 00:00 --ficcional\n"
              "      41003,1\n"
              "  vortelix-cli data 2004-12-25T18:30-02:00 --utc --formato astro\n"
              "      2453365,35416667\t53364,85416667\t2004-12-25T20:30:00Z\n"
              "  printf '25/12/2004 18:30\\n2024-03-05T23:59:59Z\\n' | vortelix-cli data -");
    Argumento(data, "DATA", l.pedido.data,
              "A data, DD/MM/AAAA ou AAAA-MM-DD[THH:MM[:SS]][Z|±HH:MM]; - para ler da entrada "
              "padrão")
        ->required()
        ->check(Verificado(data, [&l](const std::string& texto) -> Conferido {
            // The lines of standard input are read with the same century.
            JanelaDoAno(l);
            // The dash asks for standard input and is no date, so it has to be let through before
            // ConferirData sees it. The year window is already set by then, for the lines still to
            // come.
            if (texto == "-")
                return std::nullopt;
            return ConferirData("DATA", texto);
        }));
    // With DATA -, a HORA is a usage error of its own, whatever it holds.
    Argumento(data, "HORA", l.pedido.hora, "A hora, HH:MM[:SS]")
        ->check(Verificado(data, [&data](const std::string& texto) -> Conferido {
            // The raw words are asked of the option itself, so the answer does not depend on
            // whether CLI11 has filled l.pedido.data yet. The name must match the declaration
            // above, since get_option throws for an unknown one.
            const std::vector<std::string>& dada = data.get_option("DATA")->results();
            if (!dada.empty() && dada.back() == "-")
                return std::nullopt;
            return ConferirHora("HORA", texto);
        }));
    Bandeira(data, "--ficcional", l.pedido.ficcional, "Calcular data ficcional");
    Utc(data, l);
    CLI::Option* formato =
        Opcao(data, "--formato", l.formato,
              "texto: os textos da janela (padrão); " + std::string(kFormatoAstro), "texto|astro")
            ->check(Verificado(data, [](const std::string& texto) {
                // This list is shorter than the one for agora: curto and waybar are refused here,
                // though both subcommands write into the same Leitura::formato.
                return ConferirEscolha("--formato", texto, {"texto", "astro"});
            }));
    Json(data, l)->excludes(formato);
}

void DeclararDiaJuliano(CLI::App& diaJuliano, Leitura& l)
{
    // The limits are converted by hand because Descrever leaves descriptions alone; where the
    // comma groups thousands, the first one reads 2,361,222.
    Descrever(diaJuliano,
              "A data de um dia juliano, de " + NoLocale("2.361.222 (14/09/1752) a 5.373.484") +
                  NoLocale(" (31/12/9999), como o botão \"Calcular data convencional a partir do "
                           "dia juliano\" a define."),
              "  vortelix-cli dia-juliano 2.460.346\n"
              "      05/02/2024");
    // The field valor also serves estelar and distancia. They do not collide, because the program
    // takes exactly one subcommand per line.
    Argumento(diaJuliano, "N", l.pedido.valor, "O dia juliano, com ou sem separador de milhares")
        ->required()
        ->check(Verificado(
            diaJuliano, [](const std::string& texto) { return ConferirDiaJuliano("N", texto); }));
    Json(diaJuliano, l);
}

void DeclararEstelar(CLI::App& estelar, Leitura& l)
{
    // In the first example the day's fraction gives the hour: 0,250 of 24 hours is 06:00:00.
    Descrever(estelar,
              "A data e a hora que a janela define a partir de uma data estelar, como o botão "
              "\"Calcular data convencional a partir da data estelar\", para qualquer data "
              "estelar cuja data caia no calendário (" +
                  NoLocale("14/09/1752 a 31/12/9999") +
                  "). A data estelar civil conta a partir da data mostrada: a de hoje, ou a de "
                  "--referencia. A ficcional dá o primeiro instante em que data --ficcional a "
                  "mostra, e entre duas que um instante dá, o ponto da reta entre os dois "
                  "instantes: toda data estelar ficcional tem a sua data e hora.",
              "  vortelix-cli estelar 60346,250 --referencia 04/02/2024\n"
              "      05/02/2024\t06:00:00\n"
              "  vortelix-cli estelar 41153,7 --ficcional\n"
              "      24/02/2364\t23:31:24\n"
              "  vortelix-cli estelar -1003,9 --ficcional\n"
              "      01/01/2322\t16:49:00");
    // The example in the message follows --ficcional, which the whole line
    // has set by the time CLI11 checks the values.
    Argumento(estelar, "S", l.pedido.valor, "A data estelar")
        ->required()
        ->check(Verificado(estelar, [&estelar](const std::string& texto) {
            return ConferirEstelar("S", texto, estelar.count("--ficcional") > 0);
        }));
    // The check of S looks this flag up by name, so the two spellings must stay equal; count
    // throws for a name that was not declared.
    Bandeira(estelar, "--ficcional", l.pedido.ficcional, "Calcular data ficcional");
    Opcao(estelar, "--referencia", l.referencia,
          "A data mostrada na página, DD/MM/AAAA ou AAAA-MM-DD (padrão: hoje)", "DATA")
        ->check(Verificado(estelar, [&l](const std::string& texto) {
            // The window has to be set before the date is checked, since ConferirData is not given
            // the century and a two-digit year is read through the shared settings.
            JanelaDoAno(l);
            return ConferirData("--referencia", texto);
        }));
    Json(estelar, l);
}

// This entry only groups the others and binds no value, hence the unnamed Leitura; the parameter
// stays because DeclararPrograma calls each setup with the same arguments.
void DeclararDobra(CLI::App& dobra, Leitura&)
{
    // The description must not go through NoLocale: the slashes in 10/3 and 11/3 stand between
    // digits and would be turned into the date separator.
    Descrever(dobra,
              "Viagem na escala de dobra v = f^(10/3) + (10 - f)^(-11/3), em múltiplos da "
              "velocidade da luz: fdt (fator e distância dão o tempo), ftd (fator e tempo dão a "
              "distância) e dtf (distância e tempo dão o fator); velocidade (o fator dá a "
              "velocidade) e fator (a velocidade dá o fator). Com --escala tos, a escala da "
              "série clássica, v = f^3.",
              "  vortelix-cli dobra fdt --fator 9 --distancia 4,3\n"
              "  vortelix-cli dobra ftd --fator 5 --anos 1\n"
              "  vortelix-cli dobra dtf --distancia 1000 --anos 1\n"
              "  vortelix-cli dobra velocidade --fator 9 --escala tos\n"
              "  vortelix-cli dobra fator --velocidade 1.517,381c");
}

void DeclararDobraFDT(CLI::App& fdt, Leitura& l)
{
    // The speed in the first example is cut, not rounded: 2^(10/3) is about 10,0794 and 8^(-11/3)
    // about 0,0005, which add up to 10,0799 and show as 10,079.
    Descrever(fdt,
              "Fator e distância (anos-luz) dão o tempo total do percurso, a velocidade em "
              "múltiplos de c e em km/s; com --partida, também a data e a hora locais da chegada "
              "e as suas datas estelares civil e ficcional.",
              "  vortelix-cli dobra fdt --fator 2 --distancia 10\n"
              "      362 dia(s), 9 hora(s), 17 min(s), 29 seg(s).\t10,079·c\t3.021.608 km/s\n"
              "  vortelix-cli dobra fdt --fator 10 --distancia 1\n"
              "      0 seg.\tInfinito\tInfinito\n"
              "  vortelix-cli dobra fdt --fator 2 --distancia 10 --partida 05/02/2024 06:00\n"
              "      362 dia(s), 9 hora(s), 17 min(s), 29 seg(s).\t10,079·c\t3.021.608 km/s"
              "\t01/02/2025\t15:17:29\t60708,637\t-298088,8\n"
              "  vortelix-cli dobra fdt --fator 9 --distancia 4,3 --partida 2024-02-05T06:00Z");
    Fator(fdt, l);
    Distancia(fdt, l);
    EscalaDaDobra(fdt, l);
    // Declared without Opcao, whose target is a single string, because up to two words are kept in
    // a vector. The minimum of 0 is what lets --partida stand alone; with a minimum of 1, CLI11
    // would refuse it without a value.
    fdt.add_option(
           "--partida", l.partida,
           "Soma o tempo à partida, DATA [HORA] (sem valor: agora), e escreve a chegada: data, "
           "hora, data estelar civil e ficcional; uma chegada depois de 31/12/9999 é recusada")
        ->type_name("[DATA [HORA]]")
        ->group(kGrupoOpcoes)
        ->expected(0, 2)
        ->check(Verificado(fdt, [&l](const std::string&) -> Conferido {
            // The words are not judged here, and any text is accepted. The check serves only to
            // set the year window before the departure is turned into a date after the parse.
            JanelaDoAno(l);
            return std::nullopt;
        }));
    Json(fdt, l);
}

void DeclararDobraFTD(CLI::App& ftd, Leitura& l)
{
    // The example multiplies speed by time: factor 9 gives 1.517,3811 times c, and over 1,5 years
    // that is 2.276,0716 light-years, shown cut as 2.276,071.
    Descrever(ftd, "Fator e tempo dão a distância percorrida, em anos-luz.",
              "  vortelix-cli dobra ftd --fator 9 --anos 1,5\n"
              "      2.276,071");
    Fator(ftd, l);
    DeclararTempo(ftd, l);
    EscalaDaDobra(ftd, l);
    Json(ftd, l);
}

void DeclararDobraDTF(CLI::App& dtf, Leitura& l)
{
    Descrever(dtf,
              NoLocale("Distância e tempo dão o fator de dobra (aproximado; acima de 9,6 "
                       "mostra 9,6+)."),
              "  vortelix-cli dobra dtf --distancia 1517 --anos 1\n"
              "      9,001");
    Distancia(dtf, l);
    DeclararTempo(dtf, l);
    EscalaDaDobra(dtf, l);
    Json(dtf, l);
}

void DeclararDobraVelocidade(CLI::App& velocidade, Leitura& l)
{
    // For factor 9 the tng formula gives 9^(10/3), about 1.516,381, plus 1^(-11/3), which is 1, so
    // 1.517,381; on the tos scale 9^3 is 729.
    Descrever(velocidade,
              NoLocale("O fator dá a velocidade, em múltiplos de c e em km/s, como a página a "
                       "mostra no modo fdt: cortada em três casas, Infinito acima de 9,995 na "
                       "escala tng."),
              "  vortelix-cli dobra velocidade --fator 9\n"
              "      1.517,381·c\t454.899.380 km/s\n"
              "  vortelix-cli dobra velocidade --fator 9 --escala tos\n"
              "      729,000·c\t218.548.702 km/s");
    Fator(velocidade, l);
    EscalaDaDobra(velocidade, l);
    Json(velocidade, l);
}

void DeclararDobraFator(CLI::App& fator, Leitura& l)
{
    Descrever(fator,
              "A velocidade dá o fator: o fator mais próximo com três casas (ou mais, onde a "
              "escala sobe depressa) cuja velocidade, como dobra velocidade a mostra, é a pedida; "
              "recusa uma velocidade que nenhum fator alcança.",
              "  vortelix-cli dobra fator --velocidade 1.517,381c\n"
              "      9,000\n"
              "  vortelix-cli dobra fator --velocidade 729c --escala tos\n"
              "      9,000\n"
              "  vortelix-cli dobra fator --velocidade 299.792,458km/s\n"
              "      1,000");
    // Opcao passes its description on unchanged, so the figures in this one are converted here, as
    // those in the examples are by Descrever.
    Opcao(fator, "--velocidade", l.pedido.velocidade,
          NoLocale("A velocidade, em múltiplos de c (729c, 1.517,381·c) ou em km/s (300.000km/s)"),
          "V")
        ->required()
        ->check(Verificado(fator, [](const std::string& texto) {
            return ConferirVelocidade("--velocidade", texto);
        }));
    EscalaDaDobra(fator, l);
    Json(fator, l);
}

void DeclararDistancia(CLI::App& distancia, Leitura& l)
{
    // The whole description can be converted because its one slash beside a digit, in 648.000/π,
    // has no digit after it and stays. The results are cut to three places: 0,3067 pc shows as
    // 0,306.
    Descrever(
        distancia,
        NoLocale("Anos-luz em parsecs, unidades astronômicas e quilômetros, com as constantes da "
                 "janela (por ano-luz: 0,3067 pc, 63.239 UA, 9,46053·10^12 km). Com --de pc, ua ou "
                 "km, a distância nessa unidade dá as quatro: anos-luz, parsecs, unidades "
                 "astronômicas e quilômetros. Com --iau, as constantes da UAI: a unidade "
                 "astronômica de 149.597.870.700 m, o parsec de 648.000/π UA e o ano-luz juliano."),
        "  vortelix-cli distancia 1\n"
        "      0,306\t63.239,000\t9.460.530.000.000,000\n"
        "  vortelix-cli distancia 1 --iau\n"
        "      0,306\t63.241,077\t9.460.730.472.580,800\n"
        "  vortelix-cli distancia 1 --de pc --iau\n"
        "      3,261\t1,000\t206.264,806\t30.856.775.814.913,700");
    Argumento(distancia, "AL", l.pedido.valor, "A distância em anos-luz, ou na unidade de --de")
        ->required()
        ->check(Verificado(
            distancia, [](const std::string& texto) { return ConferirDistancia("AL", texto); }));
    // Leitura::de starts as al, so AL is in light-years when the option is absent. A new unit has
    // to be added to the description, the type name and the check alike.
    Opcao(distancia, "--de", l.de,
          "A unidade de AL: al, anos-luz (padrão); pc, parsecs; ua, unidades astronômicas; km, "
          "quilômetros",
          "al|pc|ua|km")
        ->check(Verificado(distancia, [](const std::string& texto) {
            return ConferirEscolha("--de", texto, {"al", "pc", "ua", "km"});
        }));
    Bandeira(distancia, "--iau", l.iau, "Converte com as constantes da UAI em vez das da janela");
    Json(distancia, l);
}

void DeclararPrograma(CLI::App& app, Leitura& l, int argc, char** argv)
{
    // This comes before the subcommands are added because in CLI11 a subcommand copies its
    // parent's formatter when it is created; set later, it would leave their help with the English
    // labels.
    app.formatter(Formatador());
    app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    app.set_version_flag("--version", std::string(kPrograma) + " " + kVersaoDoPrograma,
                         "Mostra a versão e termina");
    // The flags are looked up by name, so this must follow the two calls that create them; it
    // moves them out of CLI11's default group and under the Portuguese heading.
    app.get_option("--help")->group(kGrupoOpcoes);
    app.get_option("--version")->group(kGrupoOpcoes);
    app.require_subcommand(1);
    // A subcommand also starts with a copy of this footer, which Descrever then replaces with the
    // subcommand's own examples.
    app.footer("Cada subcomando tem a sua ajuda: vortelix-cli SUBCOMANDO --help.\n"
               "Saída: os textos da janela numa linha, separados por tabulação. Códigos de "
               "saída: 0 feito; 1 valor recusado (com o texto da janela); 2 erro de uso; 3 erro "
               "de leitura ou escrita.\n\n"
               "Exemplos:\n" +
               NoLocale("  vortelix-cli agora\n"
                        "  vortelix-cli agora --ficcional --watch --formato waybar\n"
                        "  vortelix-cli data 25/12/2004 18:30\n"
                        "  vortelix-cli data 2004-12-25T18:30Z --utc --formato astro\n"
                        "  vortelix-cli data - < datas.txt\n"
                        "  vortelix-cli estelar 60346,250 --referencia 04/02/2024\n"
                        "  vortelix-cli dobra fdt --fator 9 --distancia 4,3 --partida\n"
                        "  vortelix-cli dobra velocidade --fator 9 --escala tos\n"
                        "  vortelix-cli dobra fator --velocidade 1.517,381c\n"
                        "  vortelix-cli distancia 1 --json\n"
                        "  vortelix-cli distancia 1 --de pc --iau"));
    std::string_view nomeado;
    // The first word that does not begin with a dash is taken as the subcommand. An empty argument
    // leaves the view empty, so the search goes on to the next one. The view points into argv and
    // copies nothing.
    for (int i = 1; i < argc && nomeado.empty(); ++i)
        if (argv[i][0] != '-')
            nomeado = argv[i];
    // A grouped entry is matched by the first word of its name: "dobra fdt" gives dobra, so a line
    // that names dobra declares the group together with all of its members.
    const auto primeira = [](const Subcomando& s) {
        return s.Grupo().empty() ? s.nome : s.nome.substr(0, s.nome.find(' '));
    };
    const std::span<const Subcomando> todos = Subcomandos();
    // When no entry matches, because no word was given or the word is unknown, this is false and
    // the loop below skips nothing.
    const bool existe = std::any_of(todos.begin(), todos.end(),
                                    [&](const Subcomando& s) { return primeira(s) == nomeado; });
    for (const Subcomando& s : todos) {
        if (existe && primeira(s) != nomeado)
            continue;
        // A member is attached to its group's app, which must exist already: get_subcommand throws
        // otherwise, so the table has to list a group before its members.
        CLI::App& pai = s.Grupo().empty() ? app : *app.get_subcommand(std::string(s.Grupo()));
        CLI::App* sub = pai.add_subcommand(std::string(s.Palavra()));
        sub->group("Subcomandos");
        sub->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
        sub->get_option("--help")->group(kGrupoOpcoes);
        s.declarar(*sub, l);
        // An entry without a calcular is a group and needs one of its own subcommands on the line.
        // The others note themselves in the request when CLI11 has parsed them; s refers to the
        // table's element, not to a copy, so the pointer outlasts the loop for as long as the
        // table does.
        if (s.calcular == nullptr)
            sub->require_subcommand(1);
        else
            sub->callback([&l, &s] { l.pedido.subcomando = &s; });
    }
}

} // namespace Cli
