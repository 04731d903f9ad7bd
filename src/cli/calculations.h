// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// What each subcommand does with its request: calculate, write the result
// (or the refusal) in the chosen format, and give the exit code.

#include "cli/arguments.h"
#include "cli/clock.h"

namespace Cli {

int CalcularAgora(const Pedido& p, Relogio& relogio);
int CalcularData(const Pedido& p, Relogio& relogio);
int CalcularDiaJuliano(const Pedido& p, Relogio& relogio);
int CalcularEstelar(const Pedido& p, Relogio& relogio);
int CalcularDobraFDT(const Pedido& p, Relogio& relogio);
int CalcularDobraFTD(const Pedido& p, Relogio& relogio);
int CalcularDobraDTF(const Pedido& p, Relogio& relogio);
int CalcularDobraVelocidade(const Pedido& p, Relogio& relogio);
int CalcularDobraFator(const Pedido& p, Relogio& relogio);
int CalcularDistancia(const Pedido& p, Relogio& relogio);

} // namespace Cli
