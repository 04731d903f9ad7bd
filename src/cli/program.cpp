// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/program.h"

#include "cli/arguments.h"
#include "cli/locale_reading.h"
#include "cli/output.h"
#include "cli/standard_output.h"
#include "cli/subcommands.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace Cli {

namespace {

void Mensagem(const std::string& texto)
{
    std::fprintf(stderr, "%s: %s\n", kPrograma, TextoDaMensagem(texto).c_str());
}

// `agora` alone, the call a shell prompt or a status bar repeats, asks for
// a request's defaults: it is answered without building the parser, which
// would otherwise be the greater part of the program's own start-up.
std::optional<Pedido> SoAgora(int argc, char** argv)
{
    if (argc != 2 || std::string_view(argv[1]) != "agora")
        return std::nullopt;
    for (const Subcomando& subcomando : Subcomandos()) {
        if (subcomando.nome == "agora") {
            Pedido pedido;
            pedido.subcomando = &subcomando;
            return pedido;
        }
    }
    return std::nullopt;
}

int Pedir(int argc, char** argv, Relogio& relogio)
{
    if (const auto aviso = AplicarConvencoesDoLocale())
        Mensagem(*aviso);
    std::optional<Pedido> agora = SoAgora(argc, argv);
    const Analise analise =
        agora ? Analise{std::move(agora), kPronto} : AnalisarArgumentos(argc, argv, relogio);
    if (!analise.pedido)
        return analise.codigo;
    const int codigo = analise.pedido->subcomando->calcular(*analise.pedido, relogio);
    Descarregar();
    return codigo;
}

} // namespace

int Executar(int argc, char** argv, Relogio& relogio)
{
    try {
        return Pedir(argc, argv, relogio);
    } catch (const ErroDeEscrita& e) {
        Mensagem("erro ao escrever a saída padrão: " + MotivoDaFalha(e.erro, "a saída") + ".");
        return kErroDeEscrita;
    } catch (const std::exception& e) {
        Mensagem(std::string("erro inesperado: ") + e.what());
    } catch (...) {
        Mensagem("erro inesperado.");
    }
    return kRecusado;
}

} // namespace Cli
