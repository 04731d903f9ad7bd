// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/calendar.h"

#include "calc/result_of.h"
#include "util/date_text.h"

#include <cmath>

namespace Calc {

Resultado<double> DiaDoCalendario(double data)
{
    // The integer part toward zero, so that the time of a value below zero,
    // kept in the magnitude of its fraction, does not move the day.
    const double dia = std::trunc(data);
    if (!std::isfinite(dia) || dia < kPrimeiraData || dia > kUltimaData)
        return Recusa{kForaDoCalendario};
    return dia;
}

Resultado<double> LerDataDoCalendario(std::string_view texto)
{
    const Resultado<double> data = ResultadoDe([&] { return Util::LerData(texto); });
    if (!data)
        return data;
    return DiaDoCalendario(*data);
}

Resultado<double> LerHoraDoDia(std::string_view texto)
{
    return ResultadoDe([&] { return Util::LerHora(texto); });
}

Resultado<double> DataDoRelogio(double hoje, bool ficcional)
{
    if (!ficcional)
        return hoje;
    return ResultadoDe([&] {
        const bool vinteENoveDeFevereiro =
            Util::MesDaData(hoje) == 2 && Util::DiaDaData(hoje) == 29;
        const double dia =
            vinteENoveDeFevereiro ? Util::CodificarData(Util::AnoDaData(hoje), 2, 28) : hoje;
        return Util::DeslocarEra('+', dia);
    });
}

} // namespace Calc
