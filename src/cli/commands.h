// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// What each subcommand calculates, through the same calculators and rules
// as the window: the figures of the stardate page for the clock or a given
// date, the date and time the back-conversions set, the three warp modes and
// the distances. Every refusal carries the text the window shows for it.

#include "calc/civil_stardate.h"
#include "calc/distances.h"
#include "calc/fictional_stardate.h"
#include "calc/result.h"
#include "calc/warp.h"
#include "cli/clock.h"
#include "cli/moments.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Cli {

// The stardate page for a date and time: the civil figures or the fictional
// stardate.
struct Figuras {
    double data = 0; // the calendar day
    double hora = 0; // the time of day, whole seconds
    std::optional<Calc::DataCivil> civil;
    std::optional<Calc::DataFiccional> ficcional;
    // The moment the figures are of, with its offset (data and agora).
    std::optional<MomentoMostrado> momento;
};

Calc::Resultado<Figuras> FigurasDaPagina(double data, double hora, bool ficcional);

// The page in automatic mode at the clock's time: with the fictional switch
// the date is today's, 350 years later.
Calc::Resultado<Figuras> FigurasDoRelogio(Instante agora, bool ficcional);

// The page with its pickers set to a moment's date and time, or (with the
// fictional switch in automatic mode) to `data` instead of its date.
Calc::Resultado<Figuras> FigurasDoMomento(const MomentoMostrado& momento, bool ficcional);

// The page for DATA [HORA] as the command line reads them (LerMomento).
Calc::Resultado<Figuras> FigurasDaData(std::string_view data, std::optional<std::string_view> hora,
                                       bool ficcional, bool utc, bool comDeslocamento = true);

// What a back-conversion sets: the date, and for a stardate also the time.
struct DataDefinida {
    double data = 0;
    std::optional<double> hora;
};

// The date of a Julian day (a whole number, maybe grouped): the day whose
// Julian day the page shows as that number. Any number is read; those whose
// day lies outside the calendar are refused.
Calc::Resultado<DataDefinida> DataDoDiaJuliano(std::string_view texto);

// A stardate (a number of the command line's kind), civil or fictional,
// whatever its number of digits. The civil one counts from the page showing
// `base` (a date value): the date moves by the difference of the whole
// numbers, as the window moves it. The fictional one is read back as the
// moment data --ficcional gives it (MomentoDaDataEstelarFiccional), so that
// every stardate of the calendar's years has its date and time.
Calc::Resultado<DataDefinida> DataDaEstelar(std::string_view texto, bool ficcional, double base);

// The page's date in automatic mode at `agora`: today, or with the
// fictional switch the same day 350 years later; outside the calendar refused.
Calc::Resultado<double> DataAutomatica(Instante agora, bool ficcional);

// Years, days, hours and minutes of FTD and DTF.
using Tempo = std::array<std::string_view, 4>;

// The warp modes, each after the checks its page makes before calculating
// (on the older scale, any factor from 0 on). A calculation that fails past
// those checks is refused with what is wrong with which input, in plain
// words.
Calc::Resultado<Calc::ResultadoFDT> DobraFDT(std::string_view fator, std::string_view distancia,
                                             Calc::Escala escala = Calc::Escala::Tng);
Calc::Resultado<Calc::ResultadoFTD> DobraFTD(std::string_view fator, const Tempo& tempo,
                                             Calc::Escala escala = Calc::Escala::Tng);
Calc::Resultado<Calc::ResultadoDTF> DobraDTF(std::string_view distancia, const Tempo& tempo,
                                             Calc::Escala escala = Calc::Escala::Tng);

// FDT with the arrival of a trip leaving at `partida`: the local date and
// time it arrives, and their civil and fictional stardates. No arrival for a
// placeholder (no time to add). Refused as DobraFDT refuses, and when the
// arrival falls after 31/12/9999.
struct Chegada {
    MomentoMostrado momento;
    std::string dataEstelar;          // civil
    std::string dataEstelarFiccional; // of the same date and time
};
struct ViagemComChegada {
    Calc::ResultadoFDT fdt;
    MomentoMostrado partida;
    std::optional<Chegada> chegada;
};
Calc::Resultado<ViagemComChegada> DobraFDTComChegada(std::string_view fator,
                                                     std::string_view distancia,
                                                     Calc::Escala escala,
                                                     const MomentoMostrado& partida);

// The speed of a factor, and the factor of a speed, on either scale.
struct VelocidadeDaDobra {
    Calc::ResultadoVelocidade velocidade;
    Calc::Escala escala = Calc::Escala::Tng;
};
struct FatorDaDobra {
    Calc::ResultadoFator fator;
    Calc::Escala escala = Calc::Escala::Tng;
};
Calc::Resultado<VelocidadeDaDobra> DobraVelocidade(std::string_view fator, Calc::Escala escala);
Calc::Resultado<FatorDaDobra> DobraFator(std::string_view velocidade, Calc::Escala escala);

// A speed as typed: a number (maybe grouped) and its unit, c (also "·c", as
// the speeds are written) or km/s, with or without a blank between.
struct VelocidadeDigitada {
    std::string numero;
    bool emKmS = false;
};
std::optional<VelocidadeDigitada> LerVelocidade(std::string_view texto);

// A distance in all four units, with the unit it was entered in and the
// constants it was converted with.
struct DistanciaPedida {
    Calc::DistanciaEmUnidades distancia;
    Calc::Unidade de = Calc::Unidade::AnosLuz;
    Calc::Constantes constantes = Calc::Constantes::DaJanela;
};
// Too large a distance is refused in plain words.
Calc::Resultado<DistanciaPedida> Distancias(std::string_view texto, Calc::Unidade de,
                                            Calc::Constantes constantes);

// The unit's word on the command line: al, pc, ua, km; and the scale's.
std::string_view NomeDaUnidade(Calc::Unidade unidade);
std::string_view NomeDaEscala(Calc::Escala escala);

} // namespace Cli
