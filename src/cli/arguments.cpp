// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/arguments.h"

#include "cli/program.h"
#include "cli/standard_output.h"
#include "util/format_settings.h"
#include "version.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace Cli {

namespace {

// Turns the command line into a filled request or an exit code. Each declaring function hangs one
// subcommand on the CLI11 parser and binds its options straight to fields of a shared Leitura, so
// parsing is what fills the request. Completar then checks what the parser was not told and
// settles the output format. Failures go the other way: the deepest subcommand reached gives the
// context, CLI11's English message is taken apart and rebuilt in Portuguese, and the text goes to
// standard error with the help command to run. The Leitura must stay in place until parsing ends,
// since options and callbacks hold references into it.
const char* const kGrupoOpcoes = "Opções";

// Where the options are read to: the request, and what is turned into it
// once the whole line is read.
struct Leitura {
    // Options write directly into its fields, so an option left out keeps the default given in
    // Pedido.
    Pedido pedido;
    bool json = false;
    // Completar has no branch for "texto", so this default leaves the request's own format
    // untouched.
    std::string formato = "texto";
    // A plain string to bind to; Completar copies it into the request's optional field only when
    // the option was given.
    std::string referencia;
};

// CLI11's help in Portuguese.
std::shared_ptr<CLI::Formatter> Formatador()
{
    auto formatador = std::make_shared<CLI::Formatter>();
    // The first string of each pair is the key CLI11's formatter looks up; a key it does not ask
    // for has no effect and the English word stays.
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
    // std::isdigit is undefined for negative values, which the bytes of accented UTF-8 letters are
    // where char is signed; hence the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// An example written in pt-BR, in the locale's separators: a full stop, a
// comma, a slash or a colon between two digits becomes the thousands,
// decimal, date or time separator, as the program writes and reads them.
std::string NoLocale(std::string_view exemplo)
{
    const Util::Formatos& f = Util::Configuracao();
    std::string texto;
    for (std::size_t i = 0; i < exemplo.size(); ++i) {
        const char c = exemplo[i];
        // The bounds are tested before the neighbours are read, so the first and last characters
        // are never separators. In "2.460.375" both stops are replaced, while the stop after
        // "2024." or the comma in "Terça-feira, 05" stays, having a digit on one side at most.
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

// Works at both levels: the parent is the program for a main subcommand and `dobra` for its modes.
// The parent owns the App returned, so callers keep the bare pointer without freeing it.
CLI::App* Subcomando(CLI::App& pai, const std::string& nome, const std::string& descricao,
                     std::string_view exemplos)
{
    CLI::App* sub = pai.add_subcommand(nome, descricao);
    sub->group("Subcomandos");
    sub->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    // Must follow set_help_flag, which creates the option anew; a group set on an earlier one
    // would be lost.
    sub->get_option("--help")->group(kGrupoOpcoes);
    // Only the examples pass through NoLocale. The description is used as written, so a caller
    // with figures in it converts them itself.
    sub->footer("Exemplos:\n" + NoLocale(exemplos));
    return sub;
}

CLI::Option* Bandeira(CLI::App* sub, const std::string& nome, bool& destino,
                      const std::string& descricao)
{
    // CLI11 keeps a reference to `destino` and writes it during the parse, so the variable must
    // outlive the parser's work.
    return sub->add_flag(nome, destino, descricao)->group(kGrupoOpcoes);
}

// Returns the option so that a subcommand with another way to choose the format can exclude it, as
// `agora` does.
CLI::Option* Json(CLI::App* sub, Leitura& l)
{
    return Bandeira(sub, "--json", l.json,
                    "Escreve um objeto JSON por resultado: números como números, os textos "
                    "mostrados ao lado, null com o motivo para marcadores e recusas");
}

CLI::Option* Opcao(CLI::App* sub, const std::string& nome, std::string& destino,
                   const std::string& descricao, const std::string& tipo)
{
    // The type name replaces CLI11's generic one in the help. For an option with a fixed set of
    // values, ValorRecusado also reads it back to say what was expected.
    return sub->add_option(nome, destino, descricao)->type_name(tipo)->group(kGrupoOpcoes);
}

CLI::Option* Argumento(CLI::App* sub, const std::string& nome, std::string& destino,
                       const std::string& descricao)
{
    // A name without dashes makes this a positional argument; the empty type name keeps CLI11's
    // generic type out of the help.
    return sub->add_option(nome, destino, descricao)->type_name("")->group("Argumentos");
}

void Escolher(CLI::App* sub, Leitura& l, Comando comando)
{
    // CLI11 runs the callback only for a subcommand that was parsed, so declaring several does not
    // disturb the choice. `comando` is captured by value because the parameter is gone by then;
    // `l` is captured by reference and must still exist.
    sub->callback([&l, comando] { l.pedido.comando = comando; });
}

void DeclararAgora(CLI::App& app, Leitura& l)
{
    CLI::App* agora = Subcomando(
        app, "agora",
        "O dia juliano, a data estelar civil e a data por extenso de agora, pelo relógio local, "
        "como a página Data Estelar os mostra no modo automático; com --ficcional, a data "
        "estelar ficcional de hoje daqui a 350 anos.",
        "  vortelix-cli agora\n"
        "      2.460.375\t60375,999\tTerça-feira, 05 de março de 2024.\n"
        "  vortelix-cli agora --ficcional\n"
        "  vortelix-cli agora --watch --formato curto\n"
        "  vortelix-cli agora --watch --formato waybar");
    Escolher(agora, l, Comando::Agora);
    Bandeira(agora, "--ficcional", l.pedido.ficcional, "Calcular data ficcional");
    Bandeira(agora, "--watch", l.pedido.vigiar,
             "Escreve uma linha nova só quando a figura mostrada muda, dormindo até esse "
             "momento");
    // The accepted words appear in the type name, in the IsMember set and in Completar's
    // comparisons, and the three must change together. The empty description stops CLI11 from
    // appending the set to the type name, which would show it twice in the help.
    CLI::Option* formato =
        Opcao(agora, "--formato", l.formato,
              "texto: os textos da janela (padrão); curto: só a data estelar; waybar: o JSON do "
              "módulo custom do waybar (text, tooltip, class)",
              "texto|curto|waybar")
            ->check(CLI::IsMember({"texto", "curto", "waybar"}).description(""));
    // The two options choose the same thing, so giving both is a usage error instead of one
    // silently winning.
    Json(agora, l)->excludes(formato);
}

void DeclararData(CLI::App& app, Leitura& l)
{
    CLI::App* data = Subcomando(
        app, "data",
        "As figuras da página Data Estelar para uma data (DD/MM/AAAA, com o separador de datas "
        "do locale) e uma hora (HH:MM[:SS], meia-noite se omitida). Com DATA igual a -, lê uma "
        "data (e uma hora) por linha da entrada padrão e escreve um resultado por linha; uma "
        "linha ruim dá uma linha de erro com o seu número e as outras seguem.",
        "  vortelix-cli data 01/01/2000\n"
        "      2.451.545\t51545,000\tSábado, 01 de janeiro de 2000.\n"
        "  vortelix-cli data 01/01/2364 00:00 --ficcional\n"
        "      41003,1\n"
        "  printf '25/12/2004 18:30\\n05/03/2024 23:59:59\\n' | vortelix-cli data -");
    Escolher(data, l, Comando::Data);
    // A lone "-" is an ordinary positional value to CLI11, not an option, so it arrives here as
    // text.
    Argumento(data, "DATA", l.pedido.data, "A data, DD/MM/AAAA; - para ler da entrada padrão")
        ->required();
    // Optional. Completar looks this argument up by the name "HORA", so the two strings must stay
    // equal.
    Argumento(data, "HORA", l.pedido.hora, "A hora, HH:MM[:SS]");
    Bandeira(data, "--ficcional", l.pedido.ficcional, "Calcular data ficcional");
    Json(data, l);
}

void DeclararDiaJuliano(CLI::App& app, Leitura& l)
{
    // The range stands in the description, which Subcomando does not convert, hence the NoLocale
    // calls here.
    CLI::App* diaJuliano = Subcomando(
        app, "dia-juliano",
        "A data de um dia juliano, de " + NoLocale("2.361.222 (14/09/1752) a 5.373.484") +
            NoLocale(" (31/12/9999), como o botão \"Calcular data convencional a partir do dia "
                     "juliano\" a define."),
        "  vortelix-cli dia-juliano 2.460.346\n"
        "      05/02/2024");
    Escolher(diaJuliano, l, Comando::DiaJuliano);
    Argumento(diaJuliano, "N", l.pedido.valor, "O dia juliano, com ou sem separador de milhares")
        ->required();
    Json(diaJuliano, l);
}

void DeclararEstelar(CLI::App& app, Leitura& l)
{
    // In the first example the fraction is the time of day: 0,250 of 24 hours is 06:00:00. The
    // reference there is the day before the answer.
    CLI::App* estelar = Subcomando(
        app, "estelar",
        "A data e a hora que a janela define a partir de uma data estelar, como o botão "
        "\"Calcular data convencional a partir da data estelar\", para qualquer data estelar "
        "cuja data caia no calendário (" +
            NoLocale("14/09/1752 a 31/12/9999") +
            "). A data estelar civil conta a partir da data mostrada: a de hoje, ou a de "
            "--referencia.",
        "  vortelix-cli estelar 60346,250 --referencia 04/02/2024\n"
        "      05/02/2024\t06:00:00\n"
        "  vortelix-cli estelar 41153,7 --ficcional\n"
        "      25/02/2364\t14:24:00\n"
        "  vortelix-cli estelar -1003,1 --ficcional\n"
        "      01/01/2322\t04:48:00");
    Escolher(estelar, l, Comando::Estelar);
    Argumento(estelar, "S", l.pedido.valor, "A data estelar")->required();
    Bandeira(estelar, "--ficcional", l.pedido.ficcional, "Calcular data ficcional");
    // Bound to the Leitura, not the request; Completar asks for it by this exact name to learn
    // whether it was given.
    Opcao(estelar, "--referencia", l.referencia,
          "A data mostrada na página, DD/MM/AAAA (padrão: hoje)", "DATA");
    Json(estelar, l);
}

// Shared by the two modes that take a duration. The values stay text here, and none is required: a
// part left out keeps the "0" from Pedido.
void DeclararTempo(CLI::App* sub, Leitura& l)
{
    Opcao(sub, "--anos", l.pedido.anos, "Anos (padrão 0)", "A");
    Opcao(sub, "--dias", l.pedido.dias, "Dias (padrão 0)", "D");
    Opcao(sub, "--horas", l.pedido.horas, "Horas (padrão 0)", "H");
    Opcao(sub, "--minutos", l.pedido.minutos, "Minutos (padrão 0)", "M");
}

CLI::Option* Fator(CLI::App* sub, Leitura& l)
{
    return Opcao(sub, "--fator", l.pedido.fator, "O fator de dobra, de 0 a 10", "F")->required();
}

CLI::Option* Distancia(CLI::App* sub, Leitura& l)
{
    return Opcao(sub, "--distancia", l.pedido.distancia, "A distância em anos-luz", "D")
        ->required();
}

void DeclararDobra(CLI::App& app, Leitura& l)
{
    // The formula sits in the description, outside NoLocale, so the slash in 10/3 is not taken for
    // a date separator.
    CLI::App* dobra = Subcomando(
        app, "dobra",
        "Viagem na escala de dobra v = f^(10/3) + (10 - f)^(-11/3), em múltiplos da "
        "velocidade da luz: fdt (fator e distância dão o tempo), ftd (fator e tempo dão a "
        "distância) e dtf (distância e tempo dão o fator).",
        "  vortelix-cli dobra fdt --fator 9 --distancia 4,3\n"
        "  vortelix-cli dobra ftd --fator 5 --anos 1\n"
        "  vortelix-cli dobra dtf --distancia 1000 --anos 1");
    // Exactly one mode is needed. `dobra` alone raises a RequiredError, which FaltaDe turns into
    // the list of modes; `dobra` itself sets no Comando, only its modes do.
    dobra->require_subcommand(1);

    CLI::App* fdt = Subcomando(
        *dobra, "fdt",
        "Fator e distância (anos-luz) dão o tempo total do percurso, a velocidade em múltiplos "
        "de c e em km/s.",
        "  vortelix-cli dobra fdt --fator 2 --distancia 10\n"
        "      362 dia(s), 9 hora(s), 17 min(s), 29 seg(s).\t10,079·c\t3.021.608 km/s\n"
        "  vortelix-cli dobra fdt --fator 10 --distancia 1\n"
        "      0 seg.\tInfinito\tInfinito");
    Escolher(fdt, l, Comando::DobraFDT);
    Fator(fdt, l);
    Distancia(fdt, l);
    Json(fdt, l);

    // The example follows the formula given for `dobra`: at factor 9 the first term is about
    // 1516,381 and the second is 1, so 1,5 years at 1517,381 times light give 2276,071
    // light-years.
    CLI::App* ftd =
        Subcomando(*dobra, "ftd", "Fator e tempo dão a distância percorrida, em anos-luz.",
                   "  vortelix-cli dobra ftd --fator 9 --anos 1,5\n"
                   "      2.276,071");
    Escolher(ftd, l, Comando::DobraFTD);
    Fator(ftd, l);
    DeclararTempo(ftd, l);
    Json(ftd, l);

    CLI::App* dtf =
        Subcomando(*dobra, "dtf",
                   "Distância e tempo dão o fator de dobra (aproximado; acima de 9,6 mostra 9,6+).",
                   "  vortelix-cli dobra dtf --distancia 1517 --anos 1\n"
                   "      9,001");
    Escolher(dtf, l, Comando::DobraDTF);
    Distancia(dtf, l);
    DeclararTempo(dtf, l);
    Json(dtf, l);
}

void DeclararDistancia(CLI::App& app, Leitura& l)
{
    CLI::App* distancia =
        Subcomando(app, "distancia", "Anos-luz em parsecs, unidades astronômicas e quilômetros.",
                   "  vortelix-cli distancia 1\n"
                   "      0,306\t63.239,000\t9.460.530.000.000,000");
    Escolher(distancia, l, Comando::Distancia);
    Argumento(distancia, "AL", l.pedido.valor, "A distância em anos-luz")->required();
    Json(distancia, l);
}

// Pairs a name with the function that declares it, so that a name can be tested before its
// subcommand is built.
struct Declaracao {
    std::string_view nome;
    void (*declarar)(CLI::App&, Leitura&);
};

// Each name must equal the one its function passes to Subcomando, because the command line is
// matched against this table first and by CLI11 afterwards. A new subcommand needs an entry here
// to be reachable.
constexpr Declaracao kSubcomandos[] = {
    {"agora", DeclararAgora},     {"data", DeclararData},   {"dia-juliano", DeclararDiaJuliano},
    {"estelar", DeclararEstelar}, {"dobra", DeclararDobra}, {"distancia", DeclararDistancia},
};

// The program with the subcommand the command line names, or with all of
// them when it names none (for the general help) or one that does not exist.
void DeclararPrograma(CLI::App& app, Leitura& l, int argc, char** argv)
{
    // Must come before any subcommand is declared: a CLI11 subcommand copies its parent's
    // formatter when it is created, and would otherwise show English labels.
    app.formatter(Formatador());
    app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    app.set_version_flag("--version", std::string(kPrograma) + " " + kVersaoDoPrograma,
                         "Mostra a versão e termina");
    app.get_option("--help")->group(kGrupoOpcoes);
    app.get_option("--version")->group(kGrupoOpcoes);
    app.require_subcommand(1);
    app.footer("Cada subcomando tem a sua ajuda: vortelix-cli SUBCOMANDO --help.\n"
               "Saída: os textos da janela numa linha, separados por tabulação. Códigos de "
               "saída: 0 feito; 1 valor recusado (com o texto da janela); 2 erro de uso; 3 erro "
               "de leitura ou escrita.\n\n"
               "Exemplos:\n" +
               NoLocale("  vortelix-cli agora\n"
                        "  vortelix-cli agora --ficcional --watch --formato waybar\n"
                        "  vortelix-cli data 25/12/2004 18:30\n"
                        "  vortelix-cli data - < datas.txt\n"
                        "  vortelix-cli estelar 60346,250 --referencia 04/02/2024\n"
                        "  vortelix-cli dobra fdt --fator 9 --distancia 4,3\n"
                        "  vortelix-cli distancia 1 --json"));
    std::string_view nomeado;
    // Takes the first word that does not begin with a dash. An empty argument leaves `nomeado`
    // empty, so the search goes on past it; with `--help data` the word found is "data".
    for (int i = 1; i < argc && nomeado.empty(); ++i)
        if (argv[i][0] != '-')
            nomeado = argv[i];
    const auto conhecido = [&](const Declaracao& d) { return d.nome == nomeado; };
    // False for no name as well as for a mistyped one such as "dat". Both cases declare the whole
    // table: the first to list it in the help, the second so that the parser reports the word.
    const bool existe = std::any_of(std::begin(kSubcomandos), std::end(kSubcomandos), conhecido);
    for (const Declaracao& d : kSubcomandos)
        if (!existe || d.nome == nomeado)
            d.declarar(app, l);
}

std::string Citado(const std::string& texto)
{
    return "'" + texto + "'";
}

// The deepest subcommand that was named, the program itself when none was.
const CLI::App* Escolhido(const CLI::App& app)
{
    // get_subcommands without arguments returns those parsed, not those declared. At most one is
    // accepted per level, so the front is the whole choice: for `dobra fdt` the walk goes program,
    // dobra, fdt.
    const CLI::App* atual = &app;
    while (!atual->get_subcommands().empty())
        atual = atual->get_subcommands().front();
    return atual;
}

// Climbs from the subcommand to the program, putting each name before those gathered so far:
// "fdt", then "dobra fdt". The program has no parent and is left out, so it gives an empty string.
std::string NomeDoApp(const CLI::App* app)
{
    std::string nome;
    for (; app != nullptr && app->get_parent() != nullptr; app = app->get_parent())
        nome = nome.empty() ? app->get_name() : app->get_name() + " " + nome;
    return nome;
}

// The text up to the first occurrence of `fim` in a CLI11 message.
std::string Antes(const std::string& mensagem, std::string_view fim)
{
    // When `fim` is absent, find returns npos and the whole message comes back.
    return mensagem.substr(0, mensagem.find(fim));
}

std::string FaltaDe(const CLI::App* app, const std::string& nome)
{
    // CLI11 says "A subcommand is required" here, with the ending already cut by the caller. The
    // program and `dobra` are the two that require one, so having a parent tells which list to
    // show. The lists are written by hand and must follow the declarations.
    if (nome.starts_with("A subcommand"))
        return app->get_parent() == nullptr
                   ? "falta o subcomando: agora, data, dia-juliano, estelar, dobra ou distancia."
                   : "falta o modo: fdt, ftd ou dtf.";
    const CLI::Option* opcao = app->get_option_no_throw(nome);
    if (opcao == nullptr)
        return "falta " + nome + ".";
    std::string descricao = opcao->get_description();
    // The description continues a sentence, so its first letter is lowered: "O fator de dobra, de
    // 0 a 10" gives "falta --fator: o fator de dobra, de 0 a 10."
    if (!descricao.empty())
        descricao[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(descricao[0])));
    return "falta " + nome + ": " + descricao + ".";
}

// "texto|curto|waybar" as "texto, curto ou waybar".
std::string Alternativas(std::string tipo)
{
    // CLI11 joins validator descriptions to the type name after a colon; what follows the colon is
    // dropped.
    tipo = tipo.substr(0, tipo.find(':'));
    // The last bar has to be replaced first, while it can still be told from the others:
    // "texto|curto|waybar" becomes "texto|curto ou waybar", and the loop then turns the remaining
    // bar into a comma. Text without a bar is returned unchanged.
    const std::size_t ultima = tipo.rfind('|');
    if (ultima != std::string::npos)
        tipo.replace(ultima, 1, " ou ");
    for (std::size_t i = 0; (i = tipo.find('|', i)) != std::string::npos;)
        tipo.replace(i, 1, ", ");
    return tipo;
}

std::string ValorRecusado(const std::string& mensagem, const CLI::App* app)
{
    // CLI11 begins a validation message with the option's name and a colon, which is enough to
    // find the option again.
    const std::string nome = Antes(mensagem, ":");
    const CLI::Option* opcao = app->get_option_no_throw(nome);
    // Without the option or a value to quote, CLI11's message is shown as it came rather than
    // lost.
    if (opcao == nullptr || opcao->results().empty())
        return "argumentos inválidos (" + mensagem + ").";
    return nome + " " + Citado(opcao->results().back()) + " não existe; espera " +
           Alternativas(opcao->get_type_name()) + ".";
}

// CLI11's errors in Portuguese, naming the argument.
std::string Traduzido(const CLI::ParseError& e, const CLI::App* app)
{
    using Codigo = CLI::ExitCodes;
    const std::string mensagem = e.what();
    // The exit code identifies the kind of error, which spares one catch clause per CLI11
    // exception type.
    const auto codigo = static_cast<Codigo>(e.get_exit_code());
    // An unknown word where a subcommand should be is no missing subcommand.
    if (codigo == Codigo::ExtrasError ||
        (codigo == Codigo::RequiredError && app->remaining_size() > 0)) {
        // A mistyped subcommand such as "dat" leaves a word over and a subcommand missing; naming
        // the word says more than listing what is missing. When this App holds no leftover, the
        // word is taken from the message, after its colon.
        const std::vector<std::string> sobras = app->remaining();
        const std::string sobra =
            sobras.empty() ? mensagem.substr(mensagem.find(": ") + 2) : sobras.front();
        return "argumento inesperado: " + Citado(sobra) + ".";
    }
    switch (codigo) {
    case Codigo::RequiredError:
        return FaltaDe(app, Antes(mensagem, " is required"));
    case Codigo::ArgumentMismatch:
        return "falta o valor de " + Antes(mensagem, ":") + ".";
    case Codigo::ExcludesError:
        // Takes the first name from before " excludes" and the second from after the last space:
        // "--json excludes --formato" gives "--json e --formato não vão juntos."
        return Antes(mensagem, " excludes") + " e " + mensagem.substr(mensagem.rfind(' ') + 1) +
               " não vão juntos.";
    case Codigo::ValidationError:
        return ValorRecusado(mensagem, app);
    default:
        // Kinds of error without a translation still show CLI11's own text in the parentheses.
        return "argumentos inválidos (" + mensagem + ").";
    }
}

// The request once the whole line is read, or the usage error's message.
std::optional<std::string> Completar(Leitura& l, const CLI::App& escolhido)
{
    Pedido& p = l.pedido;
    // The command must be tested before count, which throws for an option the App does not have:
    // HORA is declared only for `data`, and --referencia in the next test only for `estelar`.
    if (p.comando == Comando::Data && p.data == "-" && escolhido.count("HORA") != 0)
        return "com DATA igual a -, a hora vem em cada linha da entrada.";
    if (p.comando == Comando::Estelar && escolhido.count("--referencia") != 0)
        p.referencia = l.referencia;
    if (l.formato == "curto")
        p.formato = Formato::Curto;
    else if (l.formato == "waybar")
        p.formato = Formato::Waybar;
    // Applied last, so --json decides the format whatever `formato` holds.
    if (l.json)
        p.formato = Formato::Json;
    return std::nullopt;
}

} // namespace

std::string NomeDoComando(Comando comando)
{
    // There is no default: a Comando added without its case would reach the empty string at the
    // end. The names for the modes have the form NomeDoApp builds, such as "dobra fdt".
    switch (comando) {
    case Comando::Agora:
        return "agora";
    case Comando::Data:
        return "data";
    case Comando::DiaJuliano:
        return "dia-juliano";
    case Comando::Estelar:
        return "estelar";
    case Comando::DobraFDT:
        return "dobra fdt";
    case Comando::DobraFTD:
        return "dobra ftd";
    case Comando::DobraDTF:
        return "dobra dtf";
    case Comando::Distancia:
        return "distancia";
    }
    return {};
}

// With "dobra fdt" the name goes both into the prefix and into the suggested help command; an
// empty name drops out of both along with its separator. The text ends in a line break, so callers
// write it with fputs, which adds none.
std::string MensagemDeUso(const std::string& subcomando, const std::string& mensagem)
{
    const std::string prefixo =
        std::string(kPrograma) + ": " + (subcomando.empty() ? "" : subcomando + ": ");
    const std::string ajuda =
        std::string(kPrograma) + (subcomando.empty() ? "" : " " + subcomando) + " --help";
    return prefixo + mensagem + "\nVeja '" + ajuda + "'.\n";
}

Analise AnalisarArgumentos(int argc, char** argv)
{
    CLI::App app("Calculadora Zendralítica na linha de comando: datas estelares civil e "
                 "ficcional, dia juliano, viagens na escala de dobra e distâncias, com os mesmos "
                 "textos da janela, nos separadores do seu locale (LC_NUMERIC, LC_TIME).",
                 kPrograma);
    // Holds what the parser writes to; it lives in this function because the bindings made next
    // refer to it by address.
    Leitura l;
    DeclararPrograma(app, l, argc, argv);
    try {
        // Help and version requests also arrive as exceptions, and CLI11 derives them from
        // ParseError. Their handlers must stay ahead of the general one, or asking for help would
        // be reported as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CLI11 passes the request down to the parsed subcommand, so `dobra fdt --help` gives the
        // help of fdt though it is asked of the program.
        const std::string ajuda = app.help();
        Escrever(ajuda);
        if (!ajuda.ends_with('\n'))
            Escrever("\n");
        Descarregar();
        return {std::nullopt, kPronto};
    } catch (const CLI::CallForVersion& e) {
        // For a version request, the exception's text is the version line itself.
        EscreverLinha(e.what());
        return {std::nullopt, kPronto};
    } catch (const CLI::ParseError& e) {
        // Subcommands reached before the failure remain recorded in the parser, so the message and
        // the help hint can name the right one.
        const CLI::App* escolhido = Escolhido(app);
        std::fputs(MensagemDeUso(NomeDoApp(escolhido), Traduzido(e, escolhido)).c_str(), stderr);
        return {std::nullopt, kErroDeUso};
    }
    const CLI::App* escolhido = Escolhido(app);
    // Runs after a successful parse because it looks at combinations of arguments; its errors take
    // the same form and exit code as the parser's.
    if (const auto erro = Completar(l, *escolhido)) {
        std::fputs(MensagemDeUso(NomeDoApp(escolhido), *erro).c_str(), stderr);
        return {std::nullopt, kErroDeUso};
    }
    return {l.pedido, kPronto};
}

} // namespace Cli
