// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/civil_day.h"

#include <cmath>

namespace Util {

using namespace std::chrono;

DiaCivil DiaCivilDaData(double data)
{
    // Cutting toward zero keeps a negative value on its own day: -1.25 gives day -1, 29 December
    // 1899, where floor would give the 28th.
    const year_month_day ymd{kOrigemDasDatas + days{static_cast<long long>(std::trunc(data))}};
    return DiaCivil{static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                    static_cast<unsigned>(ymd.day())};
}

double DataDoDiaCivil(const DiaCivil& dia)
{
    const year_month_day ymd{year{dia.ano}, month{dia.mes}, day{dia.dia}};
    // A day past the month's end is not refused but rolls over: 31 April counts as 1 May.
    return static_cast<double>((sys_days{ymd} - kOrigemDasDatas).count());
}

} // namespace Util
