// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/program.h"

#include "cli/arguments.h"
#include "cli/locale_reading.h"
#include "cli/output.h"
#include "cli/standard_output.h"
#include "cli/subcommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

namespace Cli {

namespace {

void Mensagem(const std::string& texto)
{
    std::fprintf(stderr, "%s: %s\n", kPrograma, TextoDaMensagem(texto).c_str());
}

int Pedir(int argc, char** argv, Relogio& relogio)
{
    if (const auto aviso = AplicarConvencoesDoLocale())
        Mensagem(*aviso);
    const Analise analise = AnalisarArgumentos(argc, argv, relogio);
    if (!analise.pedido)
        return analise.codigo;
    const int codigo = analise.pedido->subcomando->calcular(*analise.pedido, relogio);
    Descarregar();
    return codigo;
}

std::string MotivoDaEscrita(int erro)
{
    switch (erro) {
    case ENOSPC:
        return "não há espaço no dispositivo";
    case EBADF:
        return "a saída está fechada";
    case EIO:
        return "erro de entrada e saída no dispositivo";
    default:
        return std::strerror(erro);
    }
}

} // namespace

int Executar(int argc, char** argv, Relogio& relogio)
{
    try {
        return Pedir(argc, argv, relogio);
    } catch (const ErroDeEscrita& e) {
        // A reader that has gone away wants no more: end quietly.
        if (e.erro != EPIPE)
            Mensagem("erro ao escrever a saída padrão: " + MotivoDaEscrita(e.erro) + ".");
        return kErroDeEscrita;
    } catch (const std::exception& e) {
        Mensagem(std::string("erro inesperado: ") + e.what());
    } catch (...) {
        Mensagem("erro inesperado.");
    }
    return kRecusado;
}

} // namespace Cli
