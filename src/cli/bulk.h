#pragma once
// `data -`: one date and optional time per line of standard input, one result
// per line of standard output, in the same order. A line that cannot be
// converted gives "linha N: <message>" in its place (with --json an object
// with "linha"), and the rest go on.

#include <cstdio>

namespace Cli {

struct Lote {
    long long linhas = 0;
    long long erros = 0;
    bool erroDeLeitura = false;
};

// Reads `entrada` to its end (or a read error); false when writing failed.
bool ConverterEmLote(std::FILE* entrada, std::FILE* saida, bool ficcional, bool json, Lote& lote);

} // namespace Cli
