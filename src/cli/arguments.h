// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The command line read: subcommands in the window's words, each with its
// help in Portuguese, parsed by CLI11. Only the subcommand the command line
// names is declared. Usage errors are told in Portuguese, naming the
// argument and what it expects.

#include <optional>
#include <string>

namespace Cli {

class Relogio;
struct Subcomando;

enum class Formato {
    Texto,  // the window's texts, tab-separated
    Curto,  // the stardate alone
    Waybar, // waybar's custom-module JSON
    Json,   // one JSON object per result
};

struct Pedido {
    const Subcomando* subcomando = nullptr;
    Formato formato = Formato::Texto;
    bool ficcional = false;
    bool vigiar = false;
    std::string data;       // data: DATA, or "-" for standard input
    std::string hora = "0"; // data: HORA
    std::string valor;      // dia-juliano N, estelar S, distancia AL
    std::optional<std::string> referencia;
    std::string fator, distancia;
    std::string anos = "0", dias = "0", horas = "0", minutos = "0";
};

// What the command line asks for, or the exit code when it has been answered
// already: help or version written (0) or a usage error written to standard
// error (2). Writing the help may throw ErroDeEscrita. The clock is read
// only when a date is, for the century of two-digit years.
struct Analise {
    std::optional<Pedido> pedido;
    int codigo = 0;
};
Analise AnalisarArgumentos(int argc, char** argv, Relogio& relogio);

} // namespace Cli
