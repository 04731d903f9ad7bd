// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/civil_stardate.h"

#include "calc/result_of.h"
#include "util/date_text.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <string>
#include <utility>

namespace Calc {

// Derives the Julian day first, since its grouped text and the stardate's whole part both come
// from it; a refusal travels inside the returned figures instead of ending the call.
DataCivil CalculoDataER(double data, double hora)
{
    Resultado<std::int64_t> diaJuliano = ResultadoDe([&] { return Util::DiaJuliano(data); });
    // A refused Julian day still gives figures, made from 0.
    const std::int64_t j = diaJuliano ? *diaJuliano : 0;
    const std::int64_t t = Util::MilesimosDoDia(hora);
    // Day 2451545 at 0 thousandths gives "51545" and "000" around the separator.
    std::string dataEstelar = Util::UltimosDigitos(5, j) + Util::Configuracao().separadorDecimal +
                              Util::ZerosAEsquerda(3, t);
    return DataCivil{std::move(diaJuliano), Util::AgruparMilhares(j), std::move(dataEstelar),
                     ResultadoDe([&] { return Util::DataPorExtenso(data); })};
}

} // namespace Calc
