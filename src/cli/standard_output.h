// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Standard output with every write checked. A failed write throws
// ErroDeEscrita, which the program turns into one line on standard error and
// its own exit code. A reader that has gone away (a closed pipe) ends the
// program by SIGPIPE, quietly, unless SIGPIPE is ignored: then the write
// fails with EPIPE, and that is a failed write like any other.

#include <string>
#include <string_view>

namespace Cli {

struct ErroDeEscrita {
    int erro = 0; // errno of the failed write
};

// Writes the text as it stands.
void Escrever(std::string_view texto);

// Writes the text and a line break, and sends it on at once, so that a
// status bar or a pipe sees each line as it is made.
void EscreverLinha(std::string_view linha);

// Sends on what is buffered.
void Descarregar();

// Why reading or writing `fluxo` ("a entrada", "a saída") failed, in words:
// "não há espaço no dispositivo", "a entrada é um diretório".
std::string MotivoDaFalha(int erro, std::string_view fluxo);

} // namespace Cli
