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

#include <array>
#include <optional>
#include <string_view>

namespace Cli {

// The stardate page for a date and time: the civil figures or the fictional
// stardate.
struct Figuras {
    double data = 0; // the calendar day
    double hora = 0; // the time of day, whole seconds
    std::optional<Calc::DataCivil> civil;
    std::optional<Calc::DataFiccional> ficcional;
};

Calc::Resultado<Figuras> FigurasDaPagina(double data, double hora, bool ficcional);

// The page in automatic mode at the clock's time: with the fictional switch
// the date is today's, 350 years later.
Calc::Resultado<Figuras> FigurasDoRelogio(Instante agora, bool ficcional);

// The page with its pickers set to a date text and a time text.
Calc::Resultado<Figuras> FigurasDaData(std::string_view data, std::string_view hora,
                                       bool ficcional);

// What a back-conversion sets: the date, and for a stardate also the time.
struct DataDefinida {
    double data = 0;
    std::optional<double> hora;
};

// A Julian day entered against the page at `agora`: the dialog's check, then
// the date moved by the difference to the Julian day shown.
Calc::Resultado<DataDefinida> DataDoDiaJuliano(std::string_view texto, Instante agora);

// A stardate entered against the page showing `referencia` (a date value) at
// the time of `agora`, or against the page in automatic mode at `agora`.
Calc::Resultado<DataDefinida> DataDaEstelar(std::string_view texto, bool ficcional,
                                            std::optional<double> referencia, Instante agora);

// Years, days, hours and minutes of FTD and DTF.
using Tempo = std::array<std::string_view, 4>;

// The warp modes, each after the checks its page makes before calculating.
Calc::Resultado<Calc::ResultadoFDT> DobraFDT(std::string_view fator, std::string_view distancia);
Calc::Resultado<Calc::ResultadoFTD> DobraFTD(std::string_view fator, const Tempo& tempo);
Calc::Resultado<Calc::ResultadoDTF> DobraDTF(std::string_view distancia, const Tempo& tempo);

} // namespace Cli
