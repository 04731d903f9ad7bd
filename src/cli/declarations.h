// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The command line as CLI11 declares it: the program's help and version,
// and one setup per subcommand with its description in Portuguese, its
// examples in the locale's separators, its arguments and options, and the
// checks of their values.

#include "cli/arguments.h"

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Cli {

class Relogio;

// Where the options are read to: the request, and what is turned into it
// once the whole line is read.
struct Leitura {
    Pedido pedido;
    bool json = false;
    std::string formato = "texto";
    std::string referencia;
    std::vector<std::string> partida;
    std::string escala = "tng";
    std::string de = "al";
    bool iau = false;
    Relogio* relogio = nullptr; // read once, for the century of two-digit years
    bool janelaDoAno = false;
};

// The program with the subcommand the command line names, or with all of
// them when it names none (for the general help) or one that does not exist.
void DeclararPrograma(CLI::App& app, Leitura& l, int argc, char** argv);

// Each subcommand's setup, on the subcommand already named.
void DeclararAgora(CLI::App& sub, Leitura& l);
void DeclararData(CLI::App& sub, Leitura& l);
void DeclararDiaJuliano(CLI::App& sub, Leitura& l);
void DeclararEstelar(CLI::App& sub, Leitura& l);
void DeclararDobra(CLI::App& sub, Leitura& l);
void DeclararDobraFDT(CLI::App& sub, Leitura& l);
void DeclararDobraFTD(CLI::App& sub, Leitura& l);
void DeclararDobraDTF(CLI::App& sub, Leitura& l);
void DeclararDobraVelocidade(CLI::App& sub, Leitura& l);
void DeclararDobraFator(CLI::App& sub, Leitura& l);
void DeclararDistancia(CLI::App& sub, Leitura& l);

} // namespace Cli
