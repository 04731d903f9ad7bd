// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/calendar.h"

#include "calc/result_of.h"
#include "util/date_text.h"
#include "util/format_settings.h"
#include "util/number_text.h"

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

double DeslocarEra(char sinal, double data)
{
    const std::int32_t dia = Util::DiaDaData(data);
    const std::int32_t mes = Util::MesDaData(data);
    const std::int64_t ano = Util::AnoDaData(data);
    const std::int64_t novoAno = sinal == '+' ? ano + 350 : ano - 350;
    const std::string& sep = Util::Configuracao().separadorData;
    // 29 February never lands on a leap year, and years past 9999 or below 1
    // do not exist: the reader refuses both.
    return Util::LerData(Util::InteiroParaTexto(dia) + sep + Util::InteiroParaTexto(mes) + sep +
                         Util::TextoDoAno(novoAno));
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
        return DeslocarEra('+', dia);
    });
}

} // namespace Calc
