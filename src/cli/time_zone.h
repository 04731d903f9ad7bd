// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The system's time zone (TZ, /etc/localtime) through the C library: the
// offset from UTC of a local date and time, and of a moment in UT, with the
// zone's rules for that date (summer time and the local mean time of the
// years before standard time included).

#include "calc/astronomical_time.h"

#include <cstdint>
#include <ctime>

namespace Cli {

// The C library's fields of a local date and time, summer time left for it
// to tell (tm_isdst -1).
tm CamposDoMomento(const Calc::Momento& momento);

// Seconds east of UTC at a local date and time. A time that a change to
// summer time skips is read as the C library's mktime moves it, with the
// offset before the change; a time the change back repeats is read in the
// occurrence the C library picks.
std::int32_t DeslocamentoDaHoraLocal(const Calc::Momento& local);

// Seconds east of UTC in force at a moment in UT, or at a time_t.
std::int32_t DeslocamentoDoMomentoUT(const Calc::Momento& ut);
std::int32_t DeslocamentoNoInstante(time_t instante);

} // namespace Cli
