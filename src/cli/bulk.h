// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// `data -`: one date and optional time per line of standard input, one result
// per line of standard output, in the same order. A line that cannot be
// converted gives "linha N: <message>" in its place (with --json an object
// with "linha"), and the rest go on. Whatever bytes a line holds, it gives
// exactly one line: control characters in a quoted input are shown escaped,
// and a long input is quoted by its beginning only.

#include <cstdio>

namespace Cli {

struct Pedido;

struct Lote {
    long long linhas = 0;
    long long erros = 0;
    int erroDeLeitura = 0; // errno of a failed read, or 0
};

// Reads `entrada` to its end (or a read error), writing through the checked
// standard output (which throws ErroDeEscrita).
// The request's switches and format hold for every line.
void ConverterEmLote(std::FILE* entrada, const Pedido& pedido, Lote& lote);

} // namespace Cli
