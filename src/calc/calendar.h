// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The calendar of the stardate page and the date its clock shows. The page's
// dates run from 14 September 1752, the first day of the Gregorian calendar
// in the British Empire, to 31 December 9999.

#include "calc/result.h"

#include <cstdint>
#include <string_view>

namespace Calc {

// Julian day numbers of the first and the last day of the calendar.
inline constexpr std::int64_t kPrimeiroDiaJuliano = 2361222;
inline constexpr std::int64_t kUltimoDiaJuliano = 5373484;

// Date values (days since 30 December 1899) of the same two days.
inline constexpr double kPrimeiraData = -53797; // 14/09/1752
inline constexpr double kUltimaData = 2958465;  // 31/12/9999

// The refusal of every date outside the calendar.
inline constexpr char kForaDoCalendario[] =
    "Data fora do intervalo do calendário (14/09/1752 a 31/12/9999).";

// The calendar day of a date value (its integer part, toward zero), refused
// outside the calendar with kForaDoCalendario.
Resultado<double> DiaDoCalendario(double data);

// A date text (dd/mm/yyyy, the locale's date separator) as the page's date
// picker can hold it: refused with the date reader's message, then as
// DiaDoCalendario refuses.
Resultado<double> LerDataDoCalendario(std::string_view texto);

// A time text (hh[:mm[:ss]], the locale's time separator) as a fraction of a
// day; refused with the time reader's message.
Resultado<double> LerHoraDoDia(std::string_view texto);

// The same day and month 350 years later ('+') or earlier (any other sign),
// at midnight, through the date texts. Throws Util::Falha for 29 February
// and for years outside 1..9999, which the date reader refuses.
double DeslocarEra(char sinal, double data);

// The day the clock shows for today's date value: today itself, or with the
// fictional switch on the same day 350 years later. 29 February has no such
// day (350 is no multiple of 4), so it shows 28 February instead. Refused
// when the year moves past 9999, with the date reader's message.
Resultado<double> DataDoRelogio(double hoje, bool ficcional);

} // namespace Calc
