// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/arguments.h"

#include "cli/declarations.h"
#include "cli/program.h"
#include "cli/standard_output.h"
#include "cli/usage_errors.h"
#include "cli/value_checks.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string_view>

namespace Cli {

namespace {

// Whether the subcommand has the argument or option and the line gives it.
bool Dado(const CLI::App& escolhido, const std::string& nome)
{
    const CLI::Option* opcao = escolhido.get_option_no_throw(nome);
    return opcao != nullptr && opcao->count() != 0;
}

// The request once the whole line is read, or the usage error's message.
std::optional<std::string> Completar(Leitura& l, const CLI::App& escolhido)
{
    Pedido& p = l.pedido;
    if (Dado(escolhido, "DATA") && p.data == "-" && Dado(escolhido, "HORA"))
        return "com DATA igual a -, a hora vem em cada linha da entrada.";
    if (Dado(escolhido, "--referencia"))
        p.referencia = l.referencia;
    p.comHora = Dado(escolhido, "HORA");
    if (Dado(escolhido, "--partida")) {
        // Without a value CLI11 gives one empty text: the departure is now.
        if (l.partida.size() == 1 && l.partida[0].empty())
            l.partida.clear();
        // A date first, then a time: each value's kind by its place.
        if (!l.partida.empty())
            if (auto erro = ConferirData("--partida", l.partida[0]))
                return erro;
        if (l.partida.size() > 1)
            if (auto erro = ConferirHora("--partida", l.partida[1]))
                return erro;
        p.partida = l.partida;
    }
    if (l.formato == "curto")
        p.formato = Formato::Curto;
    else if (l.formato == "waybar")
        p.formato = Formato::Waybar;
    else if (l.formato == "astro")
        p.formato = Formato::Astro;
    if (p.formato == Formato::Astro && p.vigiar)
        return "--formato astro não vai com --watch: a data juliana muda a cada instante.";
    if (l.json)
        p.formato = Formato::Json;
    if (l.escala == "tos")
        p.escala = Calc::Escala::Tos;
    constexpr std::string_view kUnidades[] = {"al", "pc", "ua", "km"};
    for (std::size_t i = 0; i < std::size(kUnidades); ++i)
        if (l.de == kUnidades[i])
            p.de = static_cast<Calc::Unidade>(i);
    if (l.iau)
        p.constantes = Calc::Constantes::Iau;
    return std::nullopt;
}

} // namespace

Analise AnalisarArgumentos(int argc, char** argv, Relogio& relogio)
{
    CLI::App app("Calculadora Zendralítica na linha de comando: datas estelares civil e "
                 "ficcional, dia juliano, viagens na escala de dobra e distâncias, com os mesmos "
                 "textos da janela, nos separadores do seu locale (LC_NUMERIC, LC_TIME).",
                 kPrograma);
    Leitura l;
    l.relogio = &relogio;
    DeclararPrograma(app, l, argc, argv);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        const std::string ajuda = app.help();
        Escrever(ajuda);
        if (!ajuda.ends_with('\n'))
            Escrever("\n");
        Descarregar();
        return {std::nullopt, kPronto};
    } catch (const CLI::CallForVersion& e) {
        EscreverLinha(e.what());
        return {std::nullopt, kPronto};
    } catch (const CLI::ParseError& e) {
        const CLI::App* escolhido = Escolhido(app);
        std::fputs(MensagemDeUso(NomeDoApp(escolhido), Traduzido(e, escolhido)).c_str(), stderr);
        return {std::nullopt, kErroDeUso};
    }
    const CLI::App* escolhido = Escolhido(app);
    if (const auto erro = Completar(l, *escolhido)) {
        std::fputs(MensagemDeUso(NomeDoApp(escolhido), *erro).c_str(), stderr);
        return {std::nullopt, kErroDeUso};
    }
    return {l.pedido, kPronto};
}

} // namespace Cli
