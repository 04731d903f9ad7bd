// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/usage_errors.h"

#include "cli/program.h"
#include "cli/subcommands.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <string_view>
#include <vector>

namespace Cli {

namespace {

// Builds the Portuguese usage messages from CLI11's exceptions and the subcommand table. Escolhido
// finds the app the error belongs to, NomeDoApp spells its full name, Traduzido rewords the error
// and MensagemDeUso frames the result with the program name and the help hint. Traduzido recovers
// names by cutting CLI11's English messages at fixed words, so those cuts depend on the library's
// wording and must be checked when it changes.
std::string Citado(const std::string& texto)
{
    return "'" + texto + "'";
}

// The text up to the first occurrence of `fim` in a CLI11 message.
std::string Antes(const std::string& mensagem, std::string_view fim)
{
    return mensagem.substr(0, mensagem.find(fim));
}

// "a, b ou c": the subcommands or modes directly under `grupo` ("" for the
// program itself), as the table lists them.
std::string Escolhas(std::string_view grupo)
{
    std::vector<std::string_view> nomes;
    for (const Subcomando& s : Subcomandos())
        if (s.Grupo() == grupo)
            nomes.push_back(s.Palavra());
    std::string lista;
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        // With three names, i = 1 adds ", " and i = 2, the last, adds " ou "; a single name gets
        // neither.
        if (i > 0)
            lista += i + 1 == nomes.size() ? " ou " : ", ";
        lista += nomes[i];
    }
    return lista;
}

std::string FaltaDe(const CLI::App* app, const std::string& nome)
{
    // The name was cut from "A subcommand is required", so it is no option's name. An app without
    // a parent is the program; for "dobra" the list becomes "fdt, ftd, dtf, velocidade ou fator".
    if (nome.starts_with("A subcommand"))
        return app->get_parent() == nullptr ? "falta o subcomando: " + Escolhas("") + "."
                                            : "falta o modo: " + Escolhas(NomeDoApp(app)) + ".";
    // The lookup that does not throw is needed because this already runs while an error is being
    // reported; an unknown name still gets a short message.
    const CLI::Option* opcao = app->get_option_no_throw(nome);
    if (opcao == nullptr)
        return "falta " + nome + ".";
    std::string descricao = opcao->get_description();
    // The description follows a colon, so it starts in lower case. The cast to unsigned char keeps
    // a byte above 127 within the range tolower accepts.
    if (!descricao.empty())
        descricao[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(descricao[0])));
    return "falta " + nome + ": " + descricao + ".";
}

} // namespace

// For "dobra fdt" the lines start with "vortelix-cli: dobra fdt: " and end with "Veja
// 'vortelix-cli dobra fdt --help'."; an empty name leaves both at the program itself.
std::string MensagemDeUso(const std::string& subcomando, const std::string& mensagem)
{
    const std::string prefixo =
        std::string(kPrograma) + ": " + (subcomando.empty() ? "" : subcomando + ": ");
    const std::string ajuda =
        std::string(kPrograma) + (subcomando.empty() ? "" : " " + subcomando) + " --help";
    return prefixo + mensagem + "\nVeja '" + ajuda + "'.\n";
}

const CLI::App* Escolhido(const CLI::App& app)
{
    const CLI::App* atual = &app;
    // Called without a filter, get_subcommands gives the subcommands that were parsed, not those
    // declared, so the walk follows what the user typed.
    while (!atual->get_subcommands().empty())
        atual = atual->get_subcommands().front();
    return atual;
}

// Climbs from the app to the root, putting each parent's name in front: "fdt", then "dobra fdt".
// The root's own name is left out, so the result matches the names in the subcommand table. A null
// app gives an empty name.
std::string NomeDoApp(const CLI::App* app)
{
    std::string nome;
    for (; app != nullptr && app->get_parent() != nullptr; app = app->get_parent())
        nome = nome.empty() ? app->get_name() : app->get_name() + " " + nome;
    return nome;
}

std::string Traduzido(const CLI::ParseError& e, const CLI::App* app)
{
    using Codigo = CLI::ExitCodes;
    const std::string mensagem = e.what();
    const auto codigo = static_cast<Codigo>(e.get_exit_code());
    // An unknown word where a subcommand should be is no missing subcommand.
    if (codigo == Codigo::ExtrasError ||
        (codigo == Codigo::RequiredError && app->remaining_size() > 0)) {
        // The words left over are read from the app itself; the exception's message is cut only
        // when the app holds none.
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
        // The message has the form "--a excludes --b": the first name stands before " excludes"
        // and the second after the last space.
        return Antes(mensagem, " excludes") + " e " + mensagem.substr(mensagem.rfind(' ') + 1) +
               " não vão juntos.";
    case Codigo::ValidationError:
        // "NAME: " and the check's own message, which names the argument.
        return mensagem.substr(mensagem.find(": ") + 2);
    default:
        return "argumentos inválidos (" + mensagem + ").";
    }
}

} // namespace Cli
