// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Dates and times in ISO 8601's extended form, as scripts and other tools
// write them: 2004-12-25, 2004-12-25T18:30, 2004-12-25T18:30:15, each
// optionally followed by Z or an offset east of UTC (+01:00, -0300, -03).

#include "util/civil_day.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Util {

struct DataIso {
    DiaCivil dia;
    std::optional<std::int32_t> segundos;     // the time of day, when given
    std::optional<std::int32_t> deslocamento; // seconds east of UTC, when given
    bool utc = false;                         // written Z
};

// Whether a text is meant as an ISO date: four digits and a hyphen, which
// no dd/mm/yyyy text starts with.
bool PareceDataIso(std::string_view texto);

// Reads it; years 1..9999, the day must exist, hours < 24, minutes and
// seconds < 60, an offset below 24 hours. Throws Util::Falha naming the text.
DataIso LerDataIso(std::string_view texto);

} // namespace Util
