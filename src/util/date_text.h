// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Date values and their texts.
//
// A date value is a double counting days since 30 December 1899, the fraction
// being the time of day (for values below zero the time is the magnitude of
// the fraction). The date text is dd/mm/yyyy and the time text hh:mm:ss, with
// the separators of Util::Configuracao(). Valid years are 1 to 9999.

#include <cstdint>
#include <string>
#include <string_view>

namespace Util {

// --- Building blocks (throw Util::Falha) ---------------------------------

// Date value of a calendar day at midnight; fails outside 1..9999 or for a day
// the month does not have.
double CodificarData(int ano, int mes, int dia);

// Date text of the calendar day of the value; fails when the value is not
// finite or its year is outside 1..9999.
std::string DataParaTexto(double data);

// The strict readers. LerData: day, month, year in that order with
// the date separator, the day must exist, nothing may follow; a one- or
// two-digit year falls into the two-digit-year window. LerHora: hours, then
// optionally minutes and seconds, with the time separator, hours < 24,
// minutes and seconds < 60, blanks around allowed; gives the fraction of a
// day. Both throw Util::Falha with a readable message naming the text.
double LerData(std::string_view texto);
double LerHora(std::string_view texto);

// Julian day number of the calendar day of the value (2451545 on 1 January
// 2000); fails when the value has no calendar day in 1..9999.
std::int64_t DiaJuliano(double data);

// "Sábado, 01 de janeiro de 2000."; fails for the same values.
std::string DataPorExtenso(double data);

// --- Fields through the texts (throw Util::Falha) ------------------------

std::int32_t DiaDaData(double data);
std::int32_t MesDaData(double data);
std::int32_t AnoDaData(double data);
std::int32_t HorasDaHora(double hora);
std::int32_t MinutosDaHora(double hora);

// --- With fallbacks (never throw) ----------------------------------------

// The year as a date text carries it: years 0..99 with four digits, so that
// the reader does not take them into the two-digit-year window.
std::string TextoDoAno(std::int64_t ano);

// LerHora with fallback 0 (midnight).
double TextoParaHora(std::string_view texto);

// A fraction of a day [0, 1) to a time of day in whole seconds, rounded up,
// with carries; 0 when the carries reach 24 hours or anything fails.
double FracaoParaHora(long double fracao);

// Whole thousandths of the day (0..999) of the time of day of the value.
std::int64_t MilesimosDoDia(double hora);

// LerData with fallback +infinity.
double TextoParaData(std::string_view texto);

// The same calendar day at midnight, through the date text; +infinity on
// failure. The date-value family's way of dropping the time of day, beside
// TextoParaData which it reads back with. The Julian day counts whole days
// from the calendar day directly and does not call it: the tests and the date
// fuzz target check it as part of this unit's set of conversions.
double NormalizarData(double data);

// Time text of the value; "00:00:00" when it cannot be written.
std::string HoraParaTexto(double hora);

} // namespace Util
