// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Dates and times of the command line as moments: read in the locale's
// form (DD/MM/AAAA, HH:MM[:SS]) or in ISO 8601, with or without an offset,
// and shown on the wall clock of the local time zone or, with --utc, of UTC.

#include "calc/astronomical_time.h"
#include "calc/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Cli {

// A moment on the clock it is shown on, with that clock's offset east of UTC.
struct MomentoMostrado {
    Calc::Momento relogio;         // the date and time shown
    std::int32_t deslocamento = 0; // seconds east of UTC
    bool utc = false;              // shown in UTC (--utc)

    Calc::Momento UT() const { return Calc::ParaUT(relogio, deslocamento); }
    double Hora() const { return relogio.segundos / 86400.0; }
};

// A moment in UT on the clock shown: local time by the system's zone for
// that moment, or UTC.
MomentoMostrado MostrarMomento(const Calc::Momento& ut, bool utc);

// A date and time on the clock shown, with that clock's offset for it.
MomentoMostrado NoRelogio(const Calc::Momento& relogio, bool utc);

// DATA [HORA]: DATA in the locale's form or ISO 8601. A time or an offset in
// an ISO date fixes the moment, which is then shown on the clock asked for;
// without an offset the date and time are read on that clock. HORA is the
// locale's hh:mm[:ss], and comes only with a DATA that has no time of its
// own. Refused with the date or time reader's message, or when the date
// shown falls outside the calendar. Without `comDeslocamento` a local date
// and time without an offset keeps offset 0: for output that shows none (the
// window's texts), which saves the C library's zone search on every line.
Calc::Resultado<MomentoMostrado> LerMomento(std::string_view data,
                                            std::optional<std::string_view> hora, bool utc,
                                            bool comDeslocamento = true);

// Whether a text is a date the command line reads (either form).
bool EhData(std::string_view texto);

// ISO 8601 with the offset: "2004-12-25T18:30:00-02:00", "...Z" in UTC.
std::string IsoDoMomento(const MomentoMostrado& momento);

} // namespace Cli
