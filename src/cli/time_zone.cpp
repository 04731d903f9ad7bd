// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/time_zone.h"

#include "util/civil_day.h"

#include <ctime>

namespace Cli {

namespace {

// Date value 25569 is 01/01/1970, where time_t counts from.
constexpr std::int64_t kSegundosAteUnix = 25569 * Calc::kSegundosDoDia;

} // namespace

tm CamposDoMomento(const Calc::Momento& momento)
{
    const Util::DiaCivil dia = Util::DiaCivilDaData(momento.data);
    tm campos{};
    campos.tm_year = dia.ano - 1900;
    campos.tm_mon = static_cast<int>(dia.mes) - 1;
    campos.tm_mday = static_cast<int>(dia.dia);
    campos.tm_hour = momento.segundos / 3600;
    campos.tm_min = momento.segundos / 60 % 60;
    campos.tm_sec = momento.segundos % 60;
    campos.tm_isdst = -1;
    return campos;
}

std::int32_t DeslocamentoDaHoraLocal(const Calc::Momento& local)
{
    tm campos = CamposDoMomento(local);
    tm comoUtc = campos;
    const time_t instante = mktime(&campos);
    if (instante == static_cast<time_t>(-1))
        return 0;
    // The wall clock read as UTC against the instant the zone gives it:
    // the offset also for a skipped time, which mktime moves on.
    return static_cast<std::int32_t>(timegm(&comoUtc) - instante);
}

std::int32_t DeslocamentoDoMomentoUT(const Calc::Momento& ut)
{
    return DeslocamentoNoInstante(
        static_cast<time_t>(Calc::SegundosDoMomento(ut) - kSegundosAteUnix));
}

std::int32_t DeslocamentoNoInstante(time_t instante)
{
    tm campos{};
    if (localtime_r(&instante, &campos) == nullptr)
        return 0;
    return static_cast<std::int32_t>(campos.tm_gmtoff);
}

} // namespace Cli
