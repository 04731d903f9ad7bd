// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The floor of vortelix-cli's start-up: the least a C++ program does that
// prints one line, built with the same compiler, flags and C++ runtime
// (bench/cli_throughput.sh).
#include <iostream>

int main()
{
    std::cout << "2.460.375\t60375,999\tTerça-feira, 05 de março de 2024.\n";
}
