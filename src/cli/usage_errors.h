// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Usage errors in Portuguese: CLI11's errors told again, naming the argument
// and what it expects, with the hint to the subcommand's help.

#include <string>

namespace CLI {
class App;
class ParseError;
} // namespace CLI

namespace Cli {

// "vortelix-cli: <subcommand>: <message>" and the hint to the help.
std::string MensagemDeUso(const std::string& subcomando, const std::string& mensagem);

// The deepest subcommand that was named, the program itself when none was.
const CLI::App* Escolhido(const CLI::App& app);

// The subcommand as it is typed: "dobra fdt"; empty for the program.
std::string NomeDoApp(const CLI::App* app);

// A CLI11 error in Portuguese, for the subcommand it was raised in.
std::string Traduzido(const CLI::ParseError& e, const CLI::App* app);

} // namespace Cli
