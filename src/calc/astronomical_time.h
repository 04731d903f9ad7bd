// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Moments counted in whole seconds, the astronomical Julian Date and Modified
// Julian Date of a moment in UT, and the moment of arrival of a trip. The
// time zone is the caller's: a local moment becomes UT by subtracting the
// offset east of UTC that the caller has found for it.

#include "calc/iau_constants.h"
#include "calc/result.h"
#include "calc/warp.h"

#include <cstdint>
#include <string>

namespace Calc {

// A calendar day (a date value, whole) and the seconds since its midnight.
struct Momento {
    double data = 0;
    std::int32_t segundos = 0; // 0..86399
    auto operator<=>(const Momento&) const = default;
};

// Seconds since midnight of date value 0 (30/12/1899), and back.
std::int64_t SegundosDoMomento(const Momento& momento);
Momento MomentoDosSegundos(std::int64_t segundos);

// The same moment on a clock `deslocamento` seconds east of UTC and back:
// UT = local - deslocamento.
Momento ParaUT(const Momento& local, std::int32_t deslocamento);
Momento DeUT(const Momento& ut, std::int32_t deslocamento);

// The Julian Date (2451544.5 at 01/01/2000 00:00 UT) and the Modified Julian
// Date (51544.0 at the same moment) of a moment in UT, as numbers and as
// texts with eight decimals (under a millisecond) and the locale's decimal
// separator, without grouping: "2451544,50000000". The texts are made from
// the whole seconds exactly, not from the numbers.
struct DataJulianaAstronomica {
    double jd = 0;
    double mjd = 0;
    std::string textoJd;
    std::string textoMjd;
};
DataJulianaAstronomica DataJulianaDoMomento(const Momento& ut);

// The moment a trip of the counted time, started at `partida`, arrives:
// the years of the count are Julian years of 365.25 days, as the warp
// calculators count them. Refused when the count leaves Int64.
Resultado<Momento> MomentoDeChegada(const Momento& partida, const ContagemDoTempo& tempo);

// The offset as ISO 8601 writes it after a time: "Z" for UTC itself when
// `utc`, otherwise "+hh:mm" ("-03:00"), "+hh:mm:ss" when it has seconds
// (the local mean time of a zone before its standard time).
std::string TextoDoDeslocamento(std::int32_t deslocamento, bool utc);

} // namespace Calc
