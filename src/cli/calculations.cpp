// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/calculations.h"

#include "calc/calendar.h"
#include "cli/bulk.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/program.h"
#include "cli/standard_output.h"

#include <cstdio>
#include <string>

namespace Cli {

namespace {

// Carries out the commands: each Calcular function passes the request's text to a calculation,
// prints the outcome and returns the exit code. Results travel as Calc::Resultado, holding a value
// or the reason for a refusal, and Emitir or EmitirAstro turns that into output at the end.
// Answers go to standard output, while notices, batch totals and refusals outside JSON are sent by
// these functions to standard error. Commands that depend on the present take it from the Relogio
// they are given, and the watch mode of `agora` loops on it until its sleep is cut short.
void Mensagem(const std::string& texto)
{
    std::fprintf(stderr, "%s: %s\n", kPrograma, TextoDaMensagem(texto).c_str());
}

// One result: its line (or JSON object) on standard output and the window's
// information beside it on standard error; a refusal's message and exit 1.
template <class T> int Emitir(const Pedido& pedido, const Calc::Resultado<T>& resultado)
{
    // With JSON the refusal is itself an object on standard output, so a program reading it still
    // gets one object. Otherwise standard output stays empty and the reason goes to standard
    // error. The exit code is the same for both.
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
        // The notice goes apart from the result, so that the line on standard output holds nothing
        // but the figures.
        if (const auto aviso = Aviso(*resultado))
            Mensagem(*aviso);
    }
    EscreverLinha(linha);
    return kPronto;
}

// A reading of the clock as shown: local time, or with --utc the same
// moment in UTC.
MomentoMostrado MomentoDoRelogio(const Pedido& pedido, Relogio& relogio, Instante agora)
{
    // The UTC view is derived from this local one, so both describe one instant. The date can
    // change with it: 22:00 three hours behind UTC is 01:00 of the next day.
    const MomentoMostrado local{Calc::Momento{agora.data, agora.segundos},
                                relogio.Deslocamento(agora), false};
    return pedido.utc ? MostrarMomento(local.UT(), true) : local;
}

// The page in automatic mode at a reading of the clock, on the clock shown.
Calc::Resultado<Figuras> FigurasDaLeitura(const Pedido& pedido, Relogio& relogio, Instante agora,
                                          bool ficcional)
{
    const MomentoMostrado momento = MomentoDoRelogio(pedido, relogio, agora);
    // The figures come from the clock shown, not from `agora`: with --utc, a different day there
    // gives different figures.
    Calc::Resultado<Figuras> figuras =
        FigurasDoRelogio(Instante{momento.relogio.data, momento.relogio.segundos}, ficcional);
    if (!figuras)
        return figuras;
    // FigurasDoRelogio receives just a date and seconds, so the full moment with its offset is
    // attached afterwards. A refusal has already been returned unchanged.
    Figuras comMomento = *figuras;
    comMomento.momento = momento;
    return comMomento;
}

// The astronomical line of a moment of the calendar.
Calc::Resultado<std::string> Astro(const MomentoMostrado& momento)
{
    // The date is checked before the line is built, so a moment outside the calendar becomes a
    // refusal.
    if (!Calc::DiaDoCalendario(momento.relogio.data))
        return Calc::Recusa{Calc::kForaDoCalendario};
    return LinhaAstro(momento);
}

// Has no JSON branch because Astro and Json are values of the same Formato and cannot both be
// chosen.
int EmitirAstro(const Calc::Resultado<std::string>& linha)
{
    if (!linha) {
        Mensagem(linha.Motivo());
        return kRecusado;
    }
    EscreverLinha(*linha);
    return kPronto;
}

// What `agora` shows at an instant, in the chosen format.
std::string LinhaDoRelogio(const Pedido& pedido, Relogio& relogio, Instante agora)
{
    // The result is passed on unopened to the short and waybar forms, which therefore receive
    // refusals too.
    const Calc::Resultado<Figuras> figuras =
        FigurasDaLeitura(pedido, relogio, agora, pedido.ficcional);
    switch (pedido.formato) {
    case Formato::Curto:
        return EstelarSozinha(figuras);
    case Formato::Waybar:
        // Takes the chosen figures and the civil ones. In fictional mode the civil ones are worked
        // out for the same `agora`, so both halves belong to one moment.
        return LinhaWaybar(
            figuras, pedido.ficcional ? FigurasDaLeitura(pedido, relogio, agora, false) : figuras,
            pedido.ficcional);
    case Formato::Json:
        return LinhaJson(figuras ? Json(*figuras) : JsonDaRecusa(figuras.Motivo()));
    case Formato::Astro:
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
std::string FigurasMostradas(const Pedido& pedido, Relogio& relogio, Instante agora)
{
    if (pedido.formato == Formato::Waybar)
        return LinhaDoRelogio(pedido, relogio, agora);
    // Changes the format in a copy, leaving the caller's request alone. Two JSON readings with
    // equal figures and different times thus compare equal.
    Pedido texto = pedido;
    texto.formato = Formato::Texto;
    return LinhaDoRelogio(texto, relogio, agora);
}

// Prints what `agora` shows, then a new line only when the figures change,
// sleeping until the moment they can. Outside the calendar the refusal
// holds all day, so the watch sleeps from midnight to midnight until the
// clock is back.
int Vigiar(const Pedido& pedido, Relogio& relogio)
{
    // One function both predicts the next change and confirms it after waking, so the two cannot
    // disagree about what counts as a change.
    const auto mostradas = [&](Instante i) { return FigurasMostradas(pedido, relogio, i); };
    Instante agora = relogio.Agora();
    std::string ultimas = mostradas(agora);
    EscreverLinha(LinhaDoRelogio(pedido, relogio, agora));
    for (;;) {
        // A false return from the sleep is the loop's normal end and counts as success.
        if (!relogio.DormirAte(ProximaMudanca(agora, mostradas)))
            return kPronto;
        // The clock is read afresh instead of assuming the target time was met. After an early
        // waking or an adjusted clock, the comparison below prints nothing unless the figures
        // differ, and the next target starts from the true time.
        agora = relogio.Agora();
        std::string novas = mostradas(agora);
        if (novas != ultimas) {
            EscreverLinha(LinhaDoRelogio(pedido, relogio, agora));
            ultimas = std::move(novas);
        }
    }
}

int EmLote(const Pedido& pedido)
{
    Lote lote;
    ConverterEmLote(stdin, pedido, lote);
    // Tested before the line errors, since a failed read means the input was not seen to its end.
    // It shares the exit code of a failed write.
    if (lote.erroDeLeitura) {
        Mensagem("erro ao ler a entrada padrão: " + MotivoDaFalha(lote.erroDeLeitura, "a entrada") +
                 ".");
        return kErroDeEscrita;
    }
    // The answers and the error lines are already written; this adds the total. One bad line in a
    // hundred still gives the refusal code, though the other 99 were converted.
    if (lote.erros > 0) {
        std::fprintf(stderr, "%s: %lld de %lld linhas com erro.\n", kPrograma, lote.erros,
                     lote.linhas);
        return kRecusado;
    }
    return kPronto;
}

} // namespace

int CalcularAgora(const Pedido& pedido, Relogio& relogio)
{
    if (pedido.vigiar)
        return Vigiar(pedido, relogio);
    // Read once, so the line printed and the exit code worked out below refer to the same instant.
    const Instante agora = relogio.Agora();
    if (pedido.formato == Formato::Astro)
        return EmitirAstro(Astro(MomentoDoRelogio(pedido, relogio, agora)));
    if (pedido.formato == Formato::Curto || pedido.formato == Formato::Waybar) {
        EscreverLinha(LinhaDoRelogio(pedido, relogio, agora));
        // The line above already shows a refusal in its own format; the figures are computed again
        // just to choose the exit code.
        return FigurasDaLeitura(pedido, relogio, agora, pedido.ficcional) ? kPronto : kRecusado;
    }
    return Emitir(pedido, FigurasDaLeitura(pedido, relogio, agora, pedido.ficcional));
}

int CalcularData(const Pedido& p, Relogio&)
{
    if (p.data == "-")
        return EmLote(p);
    // `hora` holds "0" even when no time was given, so `comHora` is what tells an omitted time
    // from a typed one.
    const std::optional<std::string_view> hora =
        p.comHora ? std::optional<std::string_view>(p.hora) : std::nullopt;
    if (p.formato == Formato::Astro) {
        const Calc::Resultado<MomentoMostrado> momento = LerMomento(p.data, hora, p.utc);
        // The two results hold different types, so a refusal has to be wrapped again with its
        // reason to pass through.
        return EmitirAstro(momento ? Astro(*momento)
                                   : Calc::Resultado<std::string>(Calc::Recusa{momento.Motivo()}));
    }
    return Emitir(p, FigurasDaData(p.data, hora, p.ficcional, p.utc));
}

int CalcularDiaJuliano(const Pedido& p, Relogio&)
{
    return Emitir(p, DataDoDiaJuliano(p.valor));
}

int CalcularEstelar(const Pedido& p, Relogio& relogio)
{
    // The fictional conversion is given 0 as its base and returns before the clock or the
    // reference is looked at.
    if (p.ficcional)
        return Emitir(p, DataDaEstelar(p.valor, true, 0));
    Calc::Resultado<double> base = 0.0;
    if (p.referencia) {
        const Calc::Resultado<MomentoMostrado> referencia =
            LerMomento(*p.referencia, std::nullopt, false);
        base = referencia ? Calc::Resultado<double>(referencia->relogio.data)
                          : Calc::Recusa{referencia.Motivo()};
    } else {
        // Without a reference, the civil conversion starts from the clock's date.
        base = DataAutomatica(relogio.Agora(), false);
    }
    // A bad reference is reported through Emitir under this command's result type, so it follows
    // the chosen format like any other refusal.
    if (!base)
        return Emitir(p, Calc::Resultado<DataDefinida>(Calc::Recusa{base.Motivo()}));
    return Emitir(p, DataDaEstelar(p.valor, false, *base));
}

int CalcularDobraFDT(const Pedido& p, Relogio& relogio)
{
    if (!p.partida)
        return Emitir(p, DobraFDT(p.fator, p.distancia, p.escala));
    Calc::Resultado<MomentoMostrado> partida = MomentoMostrado{};
    // `partida` has three states: absent, handled above; present but empty, meaning now; or
    // holding a date and perhaps a time. Testing for empty first is what makes reading element 0
    // below valid.
    if (p.partida->empty()) {
        const Instante agora = relogio.Agora();
        partida = MomentoDoRelogio(p, relogio, agora);
    } else {
        partida = LerMomento(
            (*p.partida)[0],
            p.partida->size() > 1 ? std::optional<std::string_view>((*p.partida)[1]) : std::nullopt,
            false);
    }
    if (!partida)
        return Emitir(p, Calc::Resultado<ViagemComChegada>(Calc::Recusa{partida.Motivo()}));
    return Emitir(p, DobraFDTComChegada(p.fator, p.distancia, p.escala, *partida));
}

int CalcularDobraFTD(const Pedido& p, Relogio&)
{
    // The four parts are texts of the same type, so their order in the braces is all that
    // separates years from days, hours and minutes.
    return Emitir(p, DobraFTD(p.fator, {p.anos, p.dias, p.horas, p.minutos}, p.escala));
}

int CalcularDobraDTF(const Pedido& p, Relogio&)
{
    return Emitir(p, DobraDTF(p.distancia, {p.anos, p.dias, p.horas, p.minutos}, p.escala));
}

int CalcularDobraVelocidade(const Pedido& p, Relogio&)
{
    return Emitir(p, DobraVelocidade(p.fator, p.escala));
}

int CalcularDobraFator(const Pedido& p, Relogio&)
{
    return Emitir(p, DobraFator(p.velocidade, p.escala));
}

int CalcularDistancia(const Pedido& p, Relogio&)
{
    return Emitir(p, Distancias(p.valor, p.de, p.constantes));
}

} // namespace Cli
