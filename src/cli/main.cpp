// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// vortelix-cli: the calculators of the window for shells, scripts and status
// bars, on the system clock.
#include "cli/program.h"

int main(int argc, char** argv)
{
    Cli::RelogioDoSistema relogio;
    return Cli::Executar(argc, argv, relogio);
}
