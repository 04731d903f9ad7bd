// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/commands.h"

#include "calc/back_conversion.h"
#include "calc/calendar.h"
#include "calc/distance_input.h"
#include "calc/iau_constants.h"
#include "cli/output.h"
#include "cli/typed_number.h"
#include "cli/value_checks.h"
#include "util/date_text.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <string>

namespace Cli {

namespace {

// Carries the text of a refusal from a result of one type into a result of another: a failed
// Resultado<Momento> cannot be returned as a Resultado<DataDefinida>, but a bare Recusa converts
// to either.
Calc::Recusa RecusaDe(const std::string& motivo)
{
    return Calc::Recusa{motivo};
}

// Whole parts beyond this many digits put any stardate or Julian day far
// outside the calendar.
constexpr std::size_t kDigitosPossiveis = 8;

// The number of the command line's kind; checked before the calculation.
NumeroDigitado Digitado(std::string_view texto, bool comFracao)
{
    // Text that cannot be read as a number becomes a default NumeroDigitado instead of an error,
    // so the caller must have checked the text beforehand.
    return LerNumeroDigitado(texto, comFracao).value_or(NumeroDigitado{});
}

// The whole part with its sign; a fraction is ignored. The caller must bound the number of digits
// first, because std::stoll throws when the value does not fit.
std::int64_t Inteiro(const NumeroDigitado& n)
{
    // std::stoll also throws on an empty string, so a number without a whole part counts as 0.
    const std::int64_t valor = n.inteiro.empty() ? 0 : std::stoll(n.inteiro);
    return n.negativo ? -valor : valor;
}

Calc::Resultado<DataDefinida> DataDaEstelarCivil(const NumeroDigitado& n, double base)
{
    // The window's differential move from the stardate the page shows at the
    // base date.
    const Calc::Resultado<Calc::DataHoraCivil> nova =
        Calc::DataHoraDaEstelarCivil(base, Calc::CalculoDataER(base, 0).dataEstelar, n.SemGrupos());
    // Two layers can fail separately: the conversion as a whole, and the date inside it. Both must
    // be tested before *nova->data is read.
    if (!nova)
        return RecusaDe(nova.Motivo());
    if (!nova->data)
        return RecusaDe(nova->data.Motivo());
    return DataDefinida{*nova->data, nova->hora};
}

Calc::Resultado<DataDefinida> DataDaEstelarFiccional(const NumeroDigitado& n)
{
    const Calc::Resultado<Calc::Momento> momento =
        Calc::MomentoDaDataEstelarFiccional(n.SemGrupos());
    if (!momento)
        return RecusaDe(momento.Motivo());
    // The moment counts whole seconds, while DataDefinida holds the time as a fraction of a day:
    // 43200 s gives 0.5, noon. The divisor is written as a double so that the quotient keeps its
    // fraction.
    return DataDefinida{momento->data, momento->segundos / 86400.0};
}

// Whether the scale's speed of a factor is cut to 0, below a thousandth of c.
bool VelocidadeAbaixoDoCorte(std::string_view fator, Calc::Escala escala)
{
    const Calc::Resultado<long double> v =
        Calc::VelocidadeNaEscala(Util::TextoParaReal(fator), escala);
    // A speed that could not be calculated gives false here, the same as a speed above 0, so false
    // does not prove that the factor has a usable speed.
    return v && *v == 0;
}

// The factor as each scale takes it: the window's 0..10, or from 0 on.
Calc::Resultado<void> FatorAceito(std::string_view fator, Calc::Escala escala)
{
    // The older scale has its own check, which already returns a refusal with its text. The other
    // scale's check returns only a verdict, so the text is added below.
    if (escala == Calc::Escala::Tos)
        return Calc::ValidarFatorTos(fator);
    if (Calc::ValidarFator(fator) != Calc::ValidacaoFator::Aceito)
        return Calc::Recusa{Calc::kMensagemFatorForaDoIntervalo};
    return {};
}

// The speeds the scale's factors reach, in words.
std::string FaixaEmPalavras(Calc::Escala escala)
{
    const Calc::FaixaDeVelocidades faixa = Calc::FaixaDaEscala(escala);
    // Only the lower end is named for this scale, since its factors have no upper limit;
    // faixa.maxima is left out of the sentence.
    if (escala == Calc::Escala::Tos)
        return "ela começa em 0\u00B7c, a do fator 0";
    return "ela vai de " + Util::RealParaTexto(faixa.minima) + "\u00B7c, a do fator 0, a " +
           Util::FormatarReal(faixa.maxima) + "\u00B7c, a do fator " + Decimal("9", "995");
}

// The four time inputs summed in years, for the sign of the time.
long double AnosDoTempo(const Tempo& tempo)
{
    using Calc::kDiasDoAnoJuliano;
    // Each input is divided by the number of its units in a Julian year, so 24 hours add exactly
    // as much as 1 day. Inputs of opposite sign offset each other: -1 day and 48 hours sum to a
    // positive time, and only the sign of the total matters to the caller.
    return Util::TextoParaReal(tempo[0]) + Util::TextoParaReal(tempo[1]) / kDiasDoAnoJuliano +
           Util::TextoParaReal(tempo[2]) / (kDiasDoAnoJuliano * 24) +
           Util::TextoParaReal(tempo[3]) / (kDiasDoAnoJuliano * 24 * 60);
}

std::string Valor(std::string_view nome, std::string_view texto)
{
    return std::string(nome) + " " + Citado(texto);
}

constexpr char kOpcoesDoTempo[] = "--anos, --dias, --horas e --minutos";

} // namespace

Calc::Resultado<double> DataAutomatica(Instante agora, bool ficcional)
{
    // The clock may stand anywhere; its day beyond the calendar on either
    // side gets the calendar's refusal.
    if (!Calc::DiaDoCalendario(agora.data))
        return Calc::Recusa{Calc::kForaDoCalendario};
    // With the fictional switch this moves the day 350 years ahead, so a day that passed the check
    // above can still leave the calendar: the year 9700 would become 10050. That is why the moved
    // date is checked again before it is returned.
    const Calc::Resultado<double> hoje = Calc::DataDoRelogio(agora.data, ficcional);
    if (!hoje)
        return Calc::Recusa{Calc::kForaDoCalendario};
    return Calc::DiaDoCalendario(*hoje);
}

// Fills exactly one of `civil` and `ficcional`, so a reader can tell the kind of page by which one
// is set. `momento` stays empty here; FigurasDoMomento adds it afterwards.
Calc::Resultado<Figuras> FigurasDaPagina(double data, double hora, bool ficcional)
{
    Figuras figuras;
    figuras.data = data;
    figuras.hora = hora;
    if (ficcional) {
        Calc::Resultado<Calc::DataFiccional> estelar = Calc::CalculoDataEF(data, hora);
        if (!estelar)
            return Calc::Recusa{Calc::kErroCalculoDataEstelar};
        figuras.ficcional = *estelar;
        return figuras;
    }
    Calc::DataCivil civil = Calc::CalculoDataER(data, hora);
    // The civil calculation has no single success flag: its Julian day and its written-out date
    // can each be absent. The page is refused unless both are there, so later code may rely on
    // them.
    if (!civil.diaJuliano || !civil.dataPorExtenso)
        return Calc::Recusa{Calc::kErroCalculoDataEstelar};
    figuras.civil = std::move(civil);
    return figuras;
}

Calc::Resultado<Figuras> FigurasDoRelogio(Instante agora, bool ficcional)
{
    const Calc::Resultado<double> data = DataAutomatica(agora, ficcional);
    if (!data)
        return RecusaDe(data.Motivo());
    // Only the date may be moved by the fictional switch; the time of day is the clock's own in
    // both modes.
    return FigurasDaPagina(*data, agora.Hora(), ficcional);
}

Calc::Resultado<Figuras> FigurasDoMomento(const MomentoMostrado& momento, bool ficcional)
{
    // The date and time are those shown on the moment's own clock, not its UT, so the stardate
    // agrees with the local time printed beside it.
    Calc::Resultado<Figuras> figuras =
        FigurasDaPagina(momento.relogio.data, momento.Hora(), ficcional);
    if (!figuras)
        return figuras;
    Figuras comMomento = *figuras;
    comMomento.momento = momento;
    return comMomento;
}

// Reads the text into a moment first and leaves the calculation to FigurasDoMomento, so the
// figures of a typed date and those of a ready moment cannot drift apart.
Calc::Resultado<Figuras> FigurasDaData(std::string_view data, std::optional<std::string_view> hora,
                                       bool ficcional, bool utc, bool comDeslocamento)
{
    const Calc::Resultado<MomentoMostrado> momento = LerMomento(data, hora, utc, comDeslocamento);
    if (!momento)
        return RecusaDe(momento.Motivo());
    return FigurasDoMomento(*momento, ficcional);
}

Calc::Resultado<DataDefinida> DataDoDiaJuliano(std::string_view texto)
{
    const NumeroDigitado n = Digitado(texto, false);
    // Must come before Inteiro: at most 8 significant digits keep the value below 100,000,000,
    // well within what std::stoll can read.
    if (n.DigitosSignificativos() > kDigitosPossiveis)
        return Calc::Recusa{Calc::kForaDoCalendario};
    const Calc::Resultado<double> data = Calc::DataDoDiaJuliano(Inteiro(n));
    if (!data)
        return RecusaDe(data.Motivo());
    // A Julian day typed as a whole number sets no time, which is told apart from midnight by an
    // empty `hora`.
    return DataDefinida{*data, std::nullopt};
}

Calc::Resultado<DataDefinida> DataDaEstelar(std::string_view texto, bool ficcional, double base)
{
    const NumeroDigitado n = Digitado(texto, true);
    if (n.DigitosSignificativos() > kDigitosPossiveis)
        return Calc::Recusa{Calc::kForaDoCalendario};
    // `base` matters only to the civil stardate, which is counted as a move from that date; the
    // fictional one is read on its own.
    return ficcional ? DataDaEstelarFiccional(n) : DataDaEstelarCivil(n, base);
}

Calc::Resultado<Calc::ResultadoFDT> DobraFDT(std::string_view fator, std::string_view distancia,
                                             Calc::Escala escala)
{
    // The factor is checked before the distance, so when both are wrong the refusal speaks of the
    // factor.
    if (const Calc::Resultado<void> aceito = FatorAceito(fator, escala); !aceito)
        return RecusaDe(aceito.Motivo());
    const Calc::Resultado<void> distanciaAceita = Calc::ValidarDistancia(distancia);
    if (!distanciaAceita)
        return RecusaDe(distanciaAceita.Motivo());
    Calc::Resultado<Calc::ResultadoFDT> fdt = Calc::CalculoDobra1(fator, distancia, escala);
    if (fdt)
        return fdt;
    // Both inputs have passed their checks by now, so the failure lies in the trip itself. A speed
    // cut to 0 is looked for first, because then no distance would help; otherwise the time is too
    // long to count.
    if (VelocidadeAbaixoDoCorte(fator, escala))
        return Calc::Recusa{Valor("--fator", fator) + ": a velocidade desse fator fica abaixo de " +
                            Decimal("0", "001") + "·c, pequena demais para viajar."};
    return Calc::Recusa{Valor("--distancia", distancia) +
                        ": a viagem leva tempo demais para ser contada."};
}

Calc::Resultado<Calc::ResultadoFTD> DobraFTD(std::string_view fator, const Tempo& tempo,
                                             Calc::Escala escala)
{
    if (const Calc::Resultado<void> aceito = FatorAceito(fator, escala); !aceito)
        return RecusaDe(aceito.Motivo());
    // The four times go in the order years, days, hours, minutes, the same order that AnosDoTempo
    // assumes.
    Calc::Resultado<Calc::ResultadoFTD> ftd =
        Calc::CalculoDobra2(fator, tempo[0], tempo[1], tempo[2], tempo[3], escala);
    if (ftd)
        return ftd;
    return Calc::Recusa{std::string("o tempo de ") + kOpcoesDoTempo +
                        " é longo demais: a distância percorrida não pode ser contada."};
}

Calc::Resultado<Calc::ResultadoDTF> DobraDTF(std::string_view distancia, const Tempo& tempo,
                                             Calc::Escala escala)
{
    Calc::Resultado<Calc::ResultadoDTF> dtf =
        Calc::CalculoDobra3(distancia, tempo[0], tempo[1], tempo[2], tempo[3], escala);
    if (dtf)
        return dtf;
    // The signs are looked at only after the calculation has failed, to choose the wording; a
    // negative input is not refused here by itself.
    if (Calc::LerDistancia(distancia) < 0)
        return Calc::Recusa{
            Valor("--distancia", distancia) +
            ": uma distância negativa num tempo positivo não dá um fator de dobra."};
    if (AnosDoTempo(tempo) < 0)
        return Calc::Recusa{std::string("o tempo de ") + kOpcoesDoTempo +
                            " é negativo: uma distância positiva não dá um fator de dobra."};
    return Calc::Recusa{Valor("--distancia", distancia) + " ou o tempo de " + kOpcoesDoTempo +
                        " é grande demais para calcular o fator."};
}

// Builds on DobraFDT, so its refusals come first and unchanged. The travel time is added in UT and
// the result is then shown as local time or UTC like the departure, so an offset that changes
// during the trip does not alter its length.
Calc::Resultado<ViagemComChegada> DobraFDTComChegada(std::string_view fator,
                                                     std::string_view distancia,
                                                     Calc::Escala escala,
                                                     const MomentoMostrado& partida)
{
    const Calc::Resultado<Calc::ResultadoFDT> fdt = DobraFDT(fator, distancia, escala);
    if (!fdt)
        return RecusaDe(fdt.Motivo());
    ViagemComChegada viagem{*fdt, partida, std::nullopt};
    // A placeholder figure has no time to add, so the trip is returned as a success with `chegada`
    // empty.
    if (fdt->figura == Calc::Figura::Marcador)
        return viagem;
    const Calc::Resultado<Calc::Momento> ut = Calc::MomentoDeChegada(partida.UT(), fdt->contagem);
    constexpr char kDepois[] = "a nave chega depois de 31/12/9999, fora do calendário.";
    // Days beyond the calendar are refused before the zone is asked.
    if (!ut || ut->data > Calc::kUltimaData + 1)
        return Calc::Recusa{kDepois};
    const MomentoMostrado chegada = MostrarMomento(*ut, partida.utc);
    // The limit above lets one extra UT day through, because local time may lag behind: 02:00 UT
    // on 1 January 10000 is still 23:00 on 31/12/9999 at three hours west of UTC. The shown date
    // decides here, and a date before the calendar gets the general refusal.
    if (!Calc::DiaDoCalendario(chegada.relogio.data))
        return Calc::Recusa{chegada.relogio.data > Calc::kUltimaData ? kDepois
                                                                     : Calc::kForaDoCalendario};
    // Uses the arrival date as it stands, without the 350 years that automatic mode adds, so both
    // stardates belong to the same day.
    const Calc::Resultado<Calc::DataFiccional> ficcional =
        Calc::CalculoDataEF(chegada.relogio.data, chegada.Hora());
    if (!ficcional)
        return Calc::Recusa{Calc::kErroCalculoDataEstelar};
    viagem.chegada =
        Chegada{chegada, Calc::CalculoDataER(chegada.relogio.data, chegada.Hora()).dataEstelar,
                ficcional->dataEstelar};
    return viagem;
}

Calc::Resultado<VelocidadeDaDobra> DobraVelocidade(std::string_view fator, Calc::Escala escala)
{
    if (const Calc::Resultado<void> aceito = FatorAceito(fator, escala); !aceito)
        return RecusaDe(aceito.Motivo());
    const Calc::Resultado<Calc::ResultadoVelocidade> velocidade =
        Calc::CalculoVelocidade(fator, escala);
    if (!velocidade)
        return Calc::Recusa{Valor("--fator", fator) +
                            ": a velocidade desse fator é grande demais para ser contada."};
    return VelocidadeDaDobra{*velocidade, escala};
}

std::optional<VelocidadeDigitada> LerVelocidade(std::string_view texto)
{
    VelocidadeDigitada v;
    // The order matters: "·c" also ends with "c", so trying "c" first on "5·c" would leave "5·",
    // which is not a number.
    for (const std::string_view unidade : {"\u00B7c", "c", "km/s"}) {
        if (!texto.ends_with(unidade))
            continue;
        std::string_view numero = texto.substr(0, texto.size() - unidade.size());
        // Only one blank is removed; with two, the second stays in the text given to
        // DistanciaLegivel.
        if (numero.ends_with(' '))
            numero.remove_suffix(1);
        // The first matching unit settles the outcome: a bare unit or an unreadable number ends
        // the reading without trying the others.
        if (numero.empty() || !Calc::DistanciaLegivel(numero))
            return std::nullopt;
        v.numero = std::string(numero);
        v.emKmS = unidade == "km/s";
        return v;
    }
    return std::nullopt;
}

Calc::Resultado<FatorDaDobra> DobraFator(std::string_view velocidade, Calc::Escala escala)
{
    // Checked before: a number and its unit.
    const VelocidadeDigitada v = LerVelocidade(velocidade).value_or(VelocidadeDigitada{});
    long double emC = Calc::LerDistancia(v.numero);
    // CalculoFator takes multiples of c, so km/s are divided by the speed of light in the same
    // unit: a speed equal to it becomes 1.
    if (v.emKmS)
        emC /= Calc::VelocidadeDaLuzKmS();
    const Calc::Resultado<Calc::ResultadoFator> fator = Calc::CalculoFator(emC, escala);
    if (!fator)
        return Calc::Recusa{Valor("--velocidade", velocidade) +
                            ": nenhum fator de dobra chega a essa velocidade na escala " +
                            std::string(NomeDaEscala(escala)) + " (" + FaixaEmPalavras(escala) +
                            ")."};
    return FatorDaDobra{*fator, escala};
}

Calc::Resultado<DistanciaPedida> Distancias(std::string_view texto, Calc::Unidade de,
                                            Calc::Constantes constantes)
{
    Calc::Resultado<Calc::DistanciaEmUnidades> distancia =
        Calc::ConverterDistancia(texto, de, constantes);
    if (distancia)
        return DistanciaPedida{*distancia, de, constantes};
    // Light years are the default unit and go unnamed in the refusal; for another unit the text
    // adds, for example, " em pc".
    const std::string unidade =
        de == Calc::Unidade::AnosLuz ? "" : " em " + std::string(NomeDaUnidade(de));
    return Calc::Recusa{Valor("AL", texto) + unidade +
                        ": a distância é grande demais para ser convertida."};
}

std::string_view NomeDaUnidade(Calc::Unidade unidade)
{
    constexpr std::string_view kNomes[] = {"al", "pc", "ua", "km"};
    // The enum value is the index, so the names must keep the order of Calc::Unidade, and a unit
    // added there needs a name here, or the read goes past the end of the table.
    return kNomes[static_cast<std::size_t>(unidade)];
}

std::string_view NomeDaEscala(Calc::Escala escala)
{
    // Any value other than Tos is named "tng", so a third scale would need its own case.
    return escala == Calc::Escala::Tos ? "tos" : "tng";
}

} // namespace Cli
