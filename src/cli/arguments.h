// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The command line read: subcommands in the window's words, each with its
// help in Portuguese, parsed by CLI11. Only the subcommand the command line
// names is declared. Usage errors are told in Portuguese, naming the
// argument and what it expects.

#include "calc/distances.h"
#include "calc/warp.h"

#include <optional>
#include <string>
#include <vector>

namespace Cli {

class Relogio;
struct Subcomando;

enum class Formato {
    Texto,  // the window's texts, tab-separated
    Curto,  // the stardate alone
    Waybar, // waybar's custom-module JSON
    Json,   // one JSON object per result
    Astro,  // the astronomical Julian Date, MJD and ISO 8601 of the moment
};

struct Pedido {
    const Subcomando* subcomando = nullptr;
    Formato formato = Formato::Texto;
    bool ficcional = false;
    bool vigiar = false;
    bool utc = false;       // data, agora: read and show the time in UTC
    std::string data;       // data: DATA, or "-" for standard input
    std::string hora = "0"; // data: HORA
    bool comHora = false;   // data: HORA given
    std::string valor;      // dia-juliano N, estelar S, distancia AL
    std::optional<std::string> referencia;
    std::string fator, distancia;
    // dobra fdt: --partida, with no value (now), DATA or DATA HORA
    std::optional<std::vector<std::string>> partida;
    std::string anos = "0", dias = "0", horas = "0", minutos = "0";
    std::string velocidade; // dobra fator --velocidade
    Calc::Escala escala = Calc::Escala::Tng;
    Calc::Unidade de = Calc::Unidade::AnosLuz;
    Calc::Constantes constantes = Calc::Constantes::DaJanela;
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
