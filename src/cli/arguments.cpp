#include "cli/arguments.h"

#include "calc/calendar.h"
#include "calc/distance_input.h"
#include "util/date_text.h"
#include "util/format_settings.h"
#include "util/number_text.h"
#include "version.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <vector>

namespace Cli {

namespace {

constexpr char kPrograma[] = "vortelix-cli";

// CLI11's help in Portuguese.
std::shared_ptr<CLI::Formatter> Formatador()
{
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

const char* const kGrupoOpcoes = "Opções";

CLI::App* Subcomando(CLI::App& pai, const std::string& nome, const std::string& descricao,
                     const std::string& exemplos)
{
    CLI::App* sub = pai.add_subcommand(nome, descricao);
    sub->group("Subcomandos");
    sub->set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    sub->get_option("--help")->group(kGrupoOpcoes);
    sub->allow_extras();
    sub->footer("Exemplos:\n" + exemplos);
    return sub;
}

void Json(CLI::App* sub, bool& json)
{
    sub->add_flag("--json", json,
                  "Escreve um objeto JSON por resultado: números como números, os textos "
                  "mostrados ao lado, null com o motivo para marcadores e recusas")
        ->group(kGrupoOpcoes);
}

CLI::Option* Opcao(CLI::App* sub, const std::string& nome, std::string& destino,
                   const std::string& descricao, const std::string& tipo)
{
    return sub->add_option(nome, destino, descricao)->type_name(tipo)->group(kGrupoOpcoes);
}

CLI::Option* Argumento(CLI::App* sub, const std::string& nome, std::string& destino,
                       const std::string& descricao)
{
    return sub->add_option(nome, destino, descricao)->type_name("")->group("Argumentos");
}

// The option a CLI11 message begins with ("--fator: 1 required TEXT missing").
std::string NomeNaMensagem(const std::string& mensagem)
{
    const std::size_t fim = mensagem.find(':');
    return fim == std::string::npos ? std::string() : mensagem.substr(0, fim);
}

std::string NomeDoApp(const CLI::App* app)
{
    std::string nome;
    for (; app != nullptr && app->get_parent() != nullptr; app = app->get_parent())
        nome = nome.empty() ? app->get_name() : app->get_name() + " " + nome;
    return nome;
}

// The deepest subcommand that was named, the program itself when none was.
const CLI::App* Escolhido(const CLI::App& app)
{
    const CLI::App* atual = &app;
    for (;;) {
        const auto subs = atual->get_subcommands();
        if (subs.empty())
            return atual;
        atual = subs.front();
    }
}

std::string Decimal(const char* inteiro, const char* fracao)
{
    return std::string(inteiro) + Util::Configuracao().separadorDecimal + fracao;
}

std::string ExemploDeData()
{
    const std::string& s = Util::Configuracao().separadorData;
    return "25" + s + "12" + s + "2004";
}

std::string ExemploDeHora()
{
    return "18" + Util::Configuracao().separadorHora + "30";
}

std::string Citado(const std::string& texto)
{
    return "'" + texto + "'";
}

std::optional<std::string> ConferirData(const std::string& nome, const std::string& texto)
{
    if (std::isfinite(Util::TextoParaData(texto)))
        return std::nullopt;
    return nome + " " + Citado(texto) + " não é uma data; espera DD" +
           Util::Configuracao().separadorData + "MM" + Util::Configuracao().separadorData +
           "AAAA, como " + ExemploDeData() + ".";
}

std::optional<std::string> ConferirHora(const std::string& nome, const std::string& texto)
{
    if (Calc::LerHoraDoDia(texto))
        return std::nullopt;
    const std::string& s = Util::Configuracao().separadorHora;
    return nome + " " + Citado(texto) + " não é uma hora; espera HH" + s + "MM[" + s +
           "SS], como " + ExemploDeHora() + ".";
}

// A number as the factor and time inputs read it.
std::optional<std::string> ConferirNumero(const std::string& nome, const std::string& texto,
                                          const std::string& exemplo)
{
    if (Util::EhNumero(texto))
        return std::nullopt;
    return nome + " " + Citado(texto) + " não é um número; espera " + exemplo + ".";
}

// A number as the distance inputs read it: thousands separators allowed
// where they group correctly.
std::optional<std::string> ConferirAgrupado(const std::string& nome, const std::string& texto,
                                            const std::string& exemplo)
{
    if (Calc::DistanciaLegivel(texto))
        return std::nullopt;
    return nome + " " + Citado(texto) + " não é um número; espera " + exemplo + ".";
}

std::optional<std::string> ConferirTempo(const Pedido& p)
{
    const std::pair<const char*, const std::string*> campos[] = {
        {"--anos", &p.anos}, {"--dias", &p.dias}, {"--horas", &p.horas}, {"--minutos", &p.minutos}};
    for (const auto& [nome, texto] : campos)
        if (auto erro = ConferirNumero(nome, *texto, "um número como " + Decimal("1", "5")))
            return erro;
    return std::nullopt;
}

} // namespace

std::string NomeDoComando(Comando comando)
{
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
    Pedido p;
    bool json = false;
    std::string formato = "texto";
    std::optional<std::string> referencia;
    std::string textoReferencia;

    CLI::App app("Calculadora Zendralítica na linha de comando: datas estelares civil e "
                 "ficcional, dia juliano, viagens na escala de dobra e distâncias, com os mesmos "
                 "textos da janela, nos separadores do seu locale (LC_NUMERIC, LC_TIME).",
                 kPrograma);
    app.formatter(Formatador());
    app.set_help_flag("-h,--help", "Mostra esta ajuda e termina");
    app.set_version_flag("--version", std::string(kPrograma) + " " + kVersaoDoPrograma,
                         "Mostra a versão e termina");
    app.get_option("--help")->group(kGrupoOpcoes);
    app.get_option("--version")->group(kGrupoOpcoes);
    app.allow_extras();
    app.require_subcommand(0, 1);
    app.footer("Cada subcomando tem a sua ajuda: vortelix-cli SUBCOMANDO --help.\n"
               "Saída: os textos da janela numa linha, separados por tabulação; erros de uso "
               "saem com código 2, valores recusados com código 1 e o texto da janela.\n\n"
               "Exemplos:\n"
               "  vortelix-cli agora\n"
               "  vortelix-cli agora --ficcional --watch --formato waybar\n"
               "  vortelix-cli data 25/12/2004 18:30\n"
               "  vortelix-cli data - < datas.txt\n"
               "  vortelix-cli estelar 60346,250 --referencia 04/02/2024\n"
               "  vortelix-cli dobra fdt --fator 9 --distancia 4,3\n"
               "  vortelix-cli distancia 1 --json");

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
    agora->add_flag("--ficcional", p.ficcional, "Calcular data ficcional")->group(kGrupoOpcoes);
    agora
        ->add_flag("--watch", p.vigiar,
                   "Escreve uma linha nova só quando a figura mostrada muda, dormindo até esse "
                   "momento")
        ->group(kGrupoOpcoes);
    Opcao(agora, "--formato", formato,
          "texto: os textos da janela (padrão); curto: só a data estelar; waybar: o JSON do "
          "módulo custom do waybar (text, tooltip, class)",
          "texto|curto|waybar");
    Json(agora, json);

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
    Argumento(data, "DATA", p.data, "A data, DD/MM/AAAA; - para ler da entrada padrão");
    Argumento(data, "HORA", p.hora, "A hora, HH:MM[:SS]");
    data->add_flag("--ficcional", p.ficcional, "Calcular data ficcional")->group(kGrupoOpcoes);
    Json(data, json);

    CLI::App* diaJuliano = Subcomando(
        app, "dia-juliano",
        "A data que a janela define a partir de um dia juliano (de 2.361.222 a 5.373.484), "
        "como o botão \"Calcular data convencional a partir do dia juliano\".",
        "  vortelix-cli dia-juliano 2.460.346\n"
        "      05/02/2024");
    Argumento(diaJuliano, "N", p.valor, "O dia juliano, com ou sem separador de milhares");
    Json(diaJuliano, json);

    CLI::App* estelar = Subcomando(
        app, "estelar",
        "A data e a hora que a janela define a partir de uma data estelar, como o botão "
        "\"Calcular data convencional a partir da data estelar\". A data estelar civil conta "
        "a partir da data mostrada: a de hoje, ou a de --referencia.",
        "  vortelix-cli estelar 60346,250 --referencia 04/02/2024\n"
        "      05/02/2024\t06:00:00\n"
        "  vortelix-cli estelar 41153,7 --ficcional\n"
        "      25/02/2364\t14:24:00\n"
        "  vortelix-cli estelar -1003,1 --ficcional\n"
        "      01/01/2322\t04:48:00");
    Argumento(estelar, "S", p.valor, "A data estelar");
    estelar->add_flag("--ficcional", p.ficcional, "Calcular data ficcional")->group(kGrupoOpcoes);
    Opcao(estelar, "--referencia", textoReferencia,
          "A data mostrada na página, DD/MM/AAAA (padrão: hoje)", "DATA");
    Json(estelar, json);

    CLI::App* dobra = Subcomando(
        app, "dobra",
        "Viagem na escala de dobra v = f^(10/3) + (10 - f)^(-11/3), em múltiplos da "
        "velocidade da luz: fdt (fator e distância dão o tempo), ftd (fator e tempo dão a "
        "distância) e dtf (distância e tempo dão o fator).",
        "  vortelix-cli dobra fdt --fator 9 --distancia 4,3\n"
        "  vortelix-cli dobra ftd --fator 5 --anos 1\n"
        "  vortelix-cli dobra dtf --distancia 1000 --anos 1");
    dobra->require_subcommand(0, 1);

    CLI::App* fdt = Subcomando(
        *dobra, "fdt",
        "Fator e distância (anos-luz) dão o tempo total do percurso, a velocidade em múltiplos "
        "de c e em km/s.",
        "  vortelix-cli dobra fdt --fator 2 --distancia 10\n"
        "      362 dia(s), 9 hora(s), 17 min(s), 29 seg(s).\t10,079·c\t3.021.608 km/s\n"
        "  vortelix-cli dobra fdt --fator 10 --distancia 1\n"
        "      0 seg.\tInfinito\tInfinito");
    Opcao(fdt, "--fator", p.fator, "O fator de dobra, de 0 a 10", "F");
    Opcao(fdt, "--distancia", p.distancia, "A distância em anos-luz", "D");
    Json(fdt, json);

    CLI::App* ftd =
        Subcomando(*dobra, "ftd", "Fator e tempo dão a distância percorrida, em anos-luz.",
                   "  vortelix-cli dobra ftd --fator 9 --anos 1,5\n"
                   "      2.276,071");
    CLI::App* dtf =
        Subcomando(*dobra, "dtf",
                   "Distância e tempo dão o fator de dobra (aproximado; acima de 9,6 mostra 9,6+).",
                   "  vortelix-cli dobra dtf --distancia 1517 --anos 1\n"
                   "      9,001");
    Opcao(ftd, "--fator", p.fator, "O fator de dobra, de 0 a 10", "F");
    Opcao(dtf, "--distancia", p.distancia, "A distância em anos-luz", "D");
    for (CLI::App* sub : {ftd, dtf}) {
        Opcao(sub, "--anos", p.anos, "Anos (padrão 0)", "A");
        Opcao(sub, "--dias", p.dias, "Dias (padrão 0)", "D");
        Opcao(sub, "--horas", p.horas, "Horas (padrão 0)", "H");
        Opcao(sub, "--minutos", p.minutos, "Minutos (padrão 0)", "M");
        Json(sub, json);
    }

    CLI::App* distancia =
        Subcomando(app, "distancia", "Anos-luz em parsecs, unidades astronômicas e quilômetros.",
                   "  vortelix-cli distancia 1\n"
                   "      0,306\t63.239,000\t9.460.530.000.000,000");
    Argumento(distancia, "AL", p.valor, "A distância em anos-luz");
    Json(distancia, json);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        std::printf("%s\n", e.what());
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        const std::string nome = NomeDoApp(Escolhido(app));
        std::string mensagem;
        if (e.get_name() == "ArgumentMismatch" && !NomeNaMensagem(e.what()).empty())
            mensagem = "falta o valor de " + NomeNaMensagem(e.what()) + ".";
        else
            mensagem = std::string("argumentos inválidos (") + e.what() + ").";
        std::fputs(MensagemDeUso(nome, mensagem).c_str(), stderr);
        return {std::nullopt, 2};
    }

    const CLI::App* escolhido = Escolhido(app);
    const std::string nome = NomeDoApp(escolhido);
    const auto erro = [&](const std::string& mensagem) {
        std::fputs(MensagemDeUso(nome, mensagem).c_str(), stderr);
        return Analise{std::nullopt, 2};
    };
    for (const CLI::App* a = escolhido; a != nullptr; a = a->get_parent()) {
        // "--" only ends the options: what follows it is an argument.
        for (const std::string& sobra : a->remaining())
            if (sobra != "--")
                return erro("argumento inesperado: " + Citado(sobra) + ".");
    }

    const auto falta = [&](const std::string& oQue) { return erro("falta " + oQue + "."); };
    if (escolhido == &app)
        return erro("falta o subcomando: agora, data, dia-juliano, estelar, dobra ou distancia.");
    if (escolhido == agora) {
        p.comando = Comando::Agora;
    } else if (escolhido == data) {
        p.comando = Comando::Data;
        if (data->count("DATA") == 0)
            return falta("a DATA (DD/MM/AAAA, ou - para ler da entrada padrão)");
        if (p.data == "-" && data->count("HORA") != 0)
            return erro("com DATA igual a -, a hora vem em cada linha da entrada.");
    } else if (escolhido == diaJuliano) {
        p.comando = Comando::DiaJuliano;
        if (diaJuliano->count("N") == 0)
            return falta("o dia juliano N");
    } else if (escolhido == estelar) {
        p.comando = Comando::Estelar;
        if (estelar->count("S") == 0)
            return falta("a data estelar S");
        if (estelar->count("--referencia") != 0)
            p.referencia = textoReferencia;
    } else if (escolhido == dobra) {
        return erro("falta o modo: fdt, ftd ou dtf.");
    } else if (escolhido == fdt) {
        p.comando = Comando::DobraFDT;
        if (fdt->count("--fator") == 0)
            return falta("--fator F");
        if (fdt->count("--distancia") == 0)
            return falta("--distancia D");
    } else if (escolhido == ftd) {
        p.comando = Comando::DobraFTD;
        if (ftd->count("--fator") == 0)
            return falta("--fator F");
    } else if (escolhido == dtf) {
        p.comando = Comando::DobraDTF;
        if (dtf->count("--distancia") == 0)
            return falta("--distancia D");
    } else if (escolhido == distancia) {
        p.comando = Comando::Distancia;
        if (distancia->count("AL") == 0)
            return falta("a distância AL em anos-luz");
    }

    if (formato == "texto")
        p.formato = Formato::Texto;
    else if (formato == "curto")
        p.formato = Formato::Curto;
    else if (formato == "waybar")
        p.formato = Formato::Waybar;
    else
        return erro("--formato " + Citado(formato) + " não existe; espera texto, curto ou waybar.");
    if (json) {
        if (p.formato != Formato::Texto)
            return erro("--json e --formato " + formato + " não vão juntos.");
        p.formato = Formato::Json;
    }
    return {p, 0};
}

std::optional<std::string> ConferirValores(const Pedido& p)
{
    switch (p.comando) {
    case Comando::Agora:
        return std::nullopt;
    case Comando::Data:
        if (p.data == "-")
            return std::nullopt;
        if (auto erro = ConferirData("DATA", p.data))
            return erro;
        return ConferirHora("HORA", p.hora);
    case Comando::DiaJuliano:
        return ConferirAgrupado("N", p.valor, "um dia juliano como 2.460.346");
    case Comando::Estelar:
        if (auto erro =
                ConferirAgrupado("S", p.valor, "uma data estelar como " + Decimal("60346", "250")))
            return erro;
        if (p.referencia)
            return ConferirData("--referencia", *p.referencia);
        return std::nullopt;
    case Comando::DobraFDT:
        if (auto erro =
                ConferirNumero("--fator", p.fator, "um fator de dobra como " + Decimal("9", "5")))
            return erro;
        return ConferirAgrupado("--distancia", p.distancia,
                                "uma distância em anos-luz como " + Decimal("4", "3"));
    case Comando::DobraFTD:
        if (auto erro =
                ConferirNumero("--fator", p.fator, "um fator de dobra como " + Decimal("9", "5")))
            return erro;
        return ConferirTempo(p);
    case Comando::DobraDTF:
        if (auto erro = ConferirAgrupado("--distancia", p.distancia,
                                         "uma distância em anos-luz como " + Decimal("4", "3")))
            return erro;
        return ConferirTempo(p);
    case Comando::Distancia:
        return ConferirAgrupado("AL", p.valor,
                                "uma distância em anos-luz como " + Decimal("4", "3"));
    }
    return std::nullopt;
}

} // namespace Cli
