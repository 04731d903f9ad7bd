// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/subcommands.h"

#include "cli/calculations.h"
#include "cli/declarations.h"

namespace Cli {

namespace {

// In the order the help and the usage errors list them.
constexpr Subcomando kSubcomandos[] = {
    {"agora", DeclararAgora, CalcularAgora},
    {"data", DeclararData, CalcularData},
    {"dia-juliano", DeclararDiaJuliano, CalcularDiaJuliano},
    {"estelar", DeclararEstelar, CalcularEstelar},
    {"dobra", DeclararDobra, nullptr},
    {"dobra fdt", DeclararDobraFDT, CalcularDobraFDT},
    {"dobra ftd", DeclararDobraFTD, CalcularDobraFTD},
    {"dobra dtf", DeclararDobraDTF, CalcularDobraDTF},
    {"dobra velocidade", DeclararDobraVelocidade, CalcularDobraVelocidade},
    {"dobra fator", DeclararDobraFator, CalcularDobraFator},
    {"distancia", DeclararDistancia, CalcularDistancia},
};

} // namespace

// Cuts after the last space: in "dobra fdt" the space is at 5, so the word starts at 6. A name
// without a space is returned whole.
std::string_view Subcomando::Palavra() const
{
    const std::size_t espaco = nome.rfind(' ');
    return espaco == std::string_view::npos ? nome : nome.substr(espaco + 1);
}

// A one-word name has an empty group, which is how the top-level rows are found; "dobra" itself is
// one of them.
std::string_view Subcomando::Grupo() const
{
    const std::size_t espaco = nome.rfind(' ');
    return espaco == std::string_view::npos ? std::string_view{} : nome.substr(0, espaco);
}

// The span views a static array, so a pointer to a row, such as the one a Pedido keeps, stays
// valid for the whole run.
std::span<const Subcomando> Subcomandos()
{
    return kSubcomandos;
}

} // namespace Cli
