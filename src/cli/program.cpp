// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/program.h"

#include "calc/calendar.h"
#include "cli/arguments.h"
#include "cli/bulk.h"
#include "cli/commands.h"
#include "cli/locale_reading.h"
#include "cli/output.h"
#include "cli/standard_output.h"
#include "cli/value_checks.h"
#include "util/date_text.h"
#include "util/format_settings.h"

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

// One result: its line (or JSON object) on standard output and the window's
// information beside it on standard error; a refusal's message and exit 1.
template <class T> int Emitir(const Pedido& pedido, const Calc::Resultado<T>& resultado)
{
    if (!resultado) {
        if (pedido.formato == Formato::Json)
            EscreverLinha(LinhaJson(JsonDaRecusa(resultado.Motivo())));
        else
            Mensagem(resultado.Motivo());
        return kRecusado;
    }
    std::string linha;
    if (pedido.formato == Formato::Json) {
        linha = LinhaJson(Json(*resultado));
    } else {
        AcrescentarTexto(linha, *resultado);
        if (const auto aviso = Aviso(*resultado))
            Mensagem(*aviso);
    }
    EscreverLinha(linha);
    return kPronto;
}

// What `agora` shows at an instant, in the chosen format.
std::string LinhaDoRelogio(const Pedido& pedido, Instante agora)
{
    const Calc::Resultado<Figuras> figuras = FigurasDoRelogio(agora, pedido.ficcional);
    switch (pedido.formato) {
    case Formato::Curto:
        return EstelarSozinha(figuras);
    case Formato::Waybar:
        return LinhaWaybar(figuras, pedido.ficcional ? FigurasDoRelogio(agora, false) : figuras,
                           pedido.ficcional);
    case Formato::Json:
        return LinhaJson(figuras ? Json(*figuras) : JsonDaRecusa(figuras.Motivo()));
    case Formato::Texto:
        break;
    }
    if (!figuras)
        return TextoDaMensagem(figuras.Motivo());
    std::string linha;
    AcrescentarTexto(linha, *figuras);
    return linha;
}

// What decides whether a new line is due: the figures shown, not the time
// of day that a JSON line carries beside them.
std::string FigurasMostradas(const Pedido& pedido, Instante agora)
{
    if (pedido.formato == Formato::Waybar)
        return LinhaDoRelogio(pedido, agora);
    Pedido texto = pedido;
    texto.formato = Formato::Texto;
    return LinhaDoRelogio(texto, agora);
}

// Prints what `agora` shows, then a new line only when the figures change,
// sleeping until the moment they can. Outside the calendar the refusal
// holds all day, so the watch sleeps from midnight to midnight until the
// clock is back.
int Vigiar(const Pedido& pedido, Relogio& relogio)
{
    const auto mostradas = [&](Instante i) { return FigurasMostradas(pedido, i); };
    Instante agora = relogio.Agora();
    std::string ultimas = mostradas(agora);
    EscreverLinha(LinhaDoRelogio(pedido, agora));
    for (;;) {
        if (!relogio.DormirAte(ProximaMudanca(agora, mostradas)))
            return kPronto;
        agora = relogio.Agora();
        std::string novas = mostradas(agora);
        if (novas != ultimas) {
            EscreverLinha(LinhaDoRelogio(pedido, agora));
            ultimas = std::move(novas);
        }
    }
}

int Agora(const Pedido& pedido, Relogio& relogio)
{
    if (pedido.vigiar)
        return Vigiar(pedido, relogio);
    const Instante agora = relogio.Agora();
    if (pedido.formato == Formato::Curto || pedido.formato == Formato::Waybar) {
        EscreverLinha(LinhaDoRelogio(pedido, agora));
        return FigurasDoRelogio(agora, pedido.ficcional) ? kPronto : kRecusado;
    }
    return Emitir(pedido, FigurasDoRelogio(agora, pedido.ficcional));
}

int EmLote(const Pedido& pedido)
{
    Lote lote;
    ConverterEmLote(stdin, pedido.ficcional, pedido.formato == Formato::Json, lote);
    if (lote.erroDeLeitura) {
        Mensagem(std::string("erro ao ler a entrada padrão: ") + std::strerror(lote.erroDeLeitura));
        return kErroDeEscrita;
    }
    if (lote.erros > 0) {
        std::fprintf(stderr, "%s: %lld de %lld linhas com erro.\n", kPrograma, lote.erros,
                     lote.linhas);
        return kRecusado;
    }
    return kPronto;
}

// Date texts with a two-digit year fall into the century around this year.
void JanelaDoAno(Relogio& relogio)
{
    Util::Configuracao().inicioJanelaDoisDigitos =
        Util::DiaCivilDaData(relogio.Agora().data).ano - 50;
}

int Calcular(const Pedido& p, Relogio& relogio)
{
    switch (p.comando) {
    case Comando::Agora:
        return Agora(p, relogio);
    case Comando::Data:
        if (p.data == "-")
            return EmLote(p);
        return Emitir(p, FigurasDaData(p.data, p.hora, p.ficcional));
    case Comando::DiaJuliano:
        return Emitir(p, DataDoDiaJuliano(p.valor));
    case Comando::Estelar: {
        if (p.ficcional)
            return Emitir(p, DataDaEstelar(p.valor, true, 0));
        Calc::Resultado<double> base = 0.0;
        if (p.referencia) {
            base = Calc::LerDataDoCalendario(*p.referencia);
        } else {
            base = DataAutomatica(relogio.Agora(), false);
        }
        if (!base)
            return Emitir(p, Calc::Resultado<DataDefinida>(Calc::Recusa{base.Motivo()}));
        return Emitir(p, DataDaEstelar(p.valor, false, *base));
    }
    case Comando::DobraFDT:
        return Emitir(p, DobraFDT(p.fator, p.distancia));
    case Comando::DobraFTD:
        return Emitir(p, DobraFTD(p.fator, {p.anos, p.dias, p.horas, p.minutos}));
    case Comando::DobraDTF:
        return Emitir(p, DobraDTF(p.distancia, {p.anos, p.dias, p.horas, p.minutos}));
    case Comando::Distancia:
        return Emitir(p, Distancias(p.valor));
    }
    return kRecusado;
}

// `agora` alone, the call a shell prompt or a status bar repeats, asks for
// a request's defaults: it is answered without building the parser, which
// would otherwise be the greater part of the program's own start-up.
bool SoAgora(int argc, char** argv)
{
    return argc == 2 && std::strcmp(argv[1], "agora") == 0;
}

int Pedir(int argc, char** argv, Relogio& relogio)
{
    if (const auto aviso = AplicarConvencoesDoLocale())
        Mensagem(*aviso);
    const Analise analise =
        SoAgora(argc, argv) ? Analise{Pedido{}, kPronto} : AnalisarArgumentos(argc, argv);
    if (!analise.pedido)
        return analise.codigo;
    const Pedido& pedido = *analise.pedido;
    if (pedido.comando == Comando::Data || pedido.referencia)
        JanelaDoAno(relogio);
    if (const auto erro = ConferirValores(pedido)) {
        std::fputs(MensagemDeUso(NomeDoComando(pedido.comando), *erro).c_str(), stderr);
        return kErroDeUso;
    }
    const int codigo = Calcular(pedido, relogio);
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
