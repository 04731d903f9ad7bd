// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>

namespace Cli {

namespace {

[[noreturn]] void Falhou()
{
    throw ErroDeEscrita{errno};
}

} // namespace

void Escrever(std::string_view texto)
{
    if (!texto.empty() && std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size())
        Falhou();
}

void EscreverLinha(std::string_view linha)
{
    Escrever(linha);
    if (std::fputc('\n', stdout) == EOF)
        Falhou();
    Descarregar();
}

void Descarregar()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        Falhou();
}

} // namespace Cli
