// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Calendar days by number: a date value (days since 30 December 1899) and its
// day of the proleptic Gregorian calendar, computed from the numbers alone,
// without texts or limits of years. The clock and the command line use them
// where a day may lie outside the years 1..9999 the date texts know.

#include <chrono>

namespace Util {

// Day 0 of the date values.
inline constexpr std::chrono::sys_days kOrigemDasDatas =
    std::chrono::sys_days{std::chrono::year{1899} / std::chrono::December / 30};

// A day of the proleptic Gregorian calendar, any year the clock may show.
struct DiaCivil {
    int ano = 1899;
    unsigned mes = 12; // 1..12
    unsigned dia = 30; // 1..31
};

// The calendar day of a date value (its integer part, toward zero); `data`
// must be finite and within some ±10^9 days. Never throws.
DiaCivil DiaCivilDaData(double data);

// The date value at midnight of a day; the day must exist. Never throws.
double DataDoDiaCivil(const DiaCivil& dia);

} // namespace Util
