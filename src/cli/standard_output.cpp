// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>

namespace Cli {

namespace {

// Passes text to the C library's stdout buffer and turns a failed write or flush into a thrown
// ErroDeEscrita. The error carries errno as it stands at the throw, so no call that may change
// errno belongs between the failing stdio call and this helper.
[[noreturn]] void Falhou()
{
    throw ErroDeEscrita{errno};
}

} // namespace

void Escrever(std::string_view texto)
{
    // An empty view may hold a null pointer, so fwrite is not called for it. A count short of the
    // size is a failure even if part of the text was taken.
    if (!texto.empty() && std::fwrite(texto.data(), 1, texto.size(), stdout) != texto.size())
        Falhou();
}

void EscreverLinha(std::string_view linha)
{
    Escrever(linha);
    Escrever("\n");
    Descarregar();
}

void Descarregar()
{
    // ferror also reports a write that failed earlier and left the stream's error flag set, even
    // when this flush succeeds.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        Falhou();
}

// The wording agrees with a feminine `fluxo`: EBADF with "a saída" gives "a saída está fechada".
// No text ends in a full stop; the caller adds it.
std::string MotivoDaFalha(int erro, std::string_view fluxo)
{
    const std::string f(fluxo);
    switch (erro) {
    case ENOSPC:
        return "não há espaço no dispositivo";
    case EDQUOT:
        return "a cota de disco acabou";
    case EFBIG:
        return "o arquivo chegou ao tamanho máximo";
    case EIO:
        return "erro de entrada e saída no dispositivo";
    case EBADF:
        return f + " está fechada";
    case EISDIR:
        return f + " é um diretório";
    case EPIPE:
        return "quem lia " + f + " a fechou";
    case ECONNRESET:
        return "a conexão de " + f + " caiu";
    case EAGAIN:
        return f + " não aceita dados agora (modo não bloqueante)";
    case EACCES:
    case EPERM:
        return "sem permissão";
    case EROFS:
        return "o sistema de arquivos é só de leitura";
    case ENXIO:
    case ENODEV:
        return "o dispositivo não existe";
    case EINVAL:
        return f + " não pode ser usada assim";
    case ENOMEM:
        return "falta memória";
    default:
        return "erro do sistema número " + std::to_string(erro);
    }
}

} // namespace Cli
