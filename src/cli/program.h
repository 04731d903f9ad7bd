// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// vortelix-cli as a whole: the command line read, the locale's conventions
// applied, the subcommand run against a clock, every write checked. The
// installed program runs it on the system clock; tests run it on their own.

#include "cli/clock.h"

namespace Cli {

inline constexpr char kPrograma[] = "vortelix-cli";

// Exit codes.
inline constexpr int kPronto = 0;        // done
inline constexpr int kRecusado = 1;      // a value the calculators refuse, or bad lines of `data -`
inline constexpr int kErroDeUso = 2;     // a usage error, or a value not of its argument's kind
inline constexpr int kErroDeEscrita = 3; // standard output or input failed

// Runs the command line; the clock is read only by the subcommands that
// show or read a date.
int Executar(int argc, char** argv, Relogio& relogio);

} // namespace Cli
