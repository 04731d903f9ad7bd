// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The process-wide text conventions every number, date and time text follows.
// The defaults are those of pt-BR, so the core works (and tests run) without
// any set-up; the program replaces them once at start from the user's locale
// and the current year. The core itself reads no clock, locale or environment.

#include <string>

namespace Util {

struct Formatos {
    // Each separator is one Unicode character kept as UTF-8 (some locales
    // group thousands with U+202F NARROW NO-BREAK SPACE).
    std::string separadorDecimal = ",";
    std::string separadorMilhares = ".";
    std::string separadorData = "/";
    std::string separadorHora = ":";

    // Dates are written and read day, month, year (dd/mm/yyyy) and times
    // hh:mm:ss, whatever the locale's own order, with the separators above:
    // the date and time fields are taken from these texts by position.

    // A year typed with one or two digits falls into the hundred years that
    // begin at this year; the program sets it to 50 years before the current
    // one.
    int inicioJanelaDoisDigitos = 1950;
};

// The settings in force; change them through this reference.
Formatos& Configuracao();

} // namespace Util
