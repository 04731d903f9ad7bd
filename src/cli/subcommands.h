// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// One row per subcommand: the name it is typed by, its declaration (help,
// arguments, options and their checks) and what it calculates. The rows
// drive the parse, the usage errors and the run; a row without a
// calculation is a group whose modes are the rows named after it
// ("dobra fdt" under "dobra").

#include <span>
#include <string_view>

namespace CLI {
class App;
}

namespace Cli {

struct Leitura;
struct Pedido;
class Relogio;

struct Subcomando {
    std::string_view nome;                              // as typed: "dobra fdt"
    void (*declarar)(CLI::App& sub, Leitura& l);        // description, examples, options
    int (*calcular)(const Pedido& p, Relogio& relogio); // null for a group

    // The last word of the name: "fdt"; and what comes before it: "dobra".
    std::string_view Palavra() const;
    std::string_view Grupo() const;
};

std::span<const Subcomando> Subcomandos();

} // namespace Cli
