// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Moving the civil date to an entered Julian day or civil stardate. The
// figures are not inverted: the date moves by the difference of the whole
// numbers, and the time comes from the stardate's decimals. The window, the
// command line and the tests all set dates through these functions.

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

// The date the page moves to when it shows the Julian day `mostrado` at the
// date value `data` and `novo` is entered; refused outside the calendar with
// DiaDoCalendario's message.
Resultado<double> DataDoDiaJulianoDigitado(double data, std::string_view mostrado,
                                           std::string_view novo);

// The calendar day whose Julian day number is `diaJuliano`; refused outside
// the calendar with DiaDoCalendario's message.
Resultado<double> DataDoDiaJuliano(std::int64_t diaJuliano);

// What a civil stardate sets: the moved date, refused on its own outside the
// calendar with DiaDoCalendario's message, and the time of day.
struct DataHoraCivil {
    Resultado<double> data;
    double hora = 0;
};

// The page shows the civil stardate `mostrada` at the date value `data` and
// `nova` is entered: CalculoDataTR's move and time. A leading minus counts
// the whole part below zero, its decimals still being the time of day.
// Refused as CalculoDataTR refuses an unreadable text.
Resultado<DataHoraCivil> DataHoraDaEstelarCivil(double data, std::string_view mostrada,
                                                std::string_view nova);

} // namespace Calc
