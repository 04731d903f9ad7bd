// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Moving the civil date to an entered Julian day or civil stardate. The
// figures are not inverted: the date moves by the difference of the whole
// numbers, and the time comes from the stardate's decimals.

#include "calc/result.h"

#include <cstdint>
#include <string_view>

namespace Calc {

// The message shown when the moved date or the new time cannot be set.
inline constexpr char kErroAjusteDataTerrestre[] = "Erro ao tentar ajustar a data terrestre.";

// Days to move a date for a new Julian day text, against the old one.
std::int64_t DeslocamentoDiaJuliano(std::string_view textoAntigo, std::string_view textoNovo);

struct AjusteDataEstelar {
    std::int64_t dias = 0; // to add to the date
    double hora = 0;       // the new time of day (fraction of a day)
};

// For a new civil stardate text against the old one. Refused when the new
// text is not a number.
Resultado<AjusteDataEstelar> CalculoDataTR(std::string_view textoAntigo,
                                           std::string_view textoNovo);

} // namespace Calc
