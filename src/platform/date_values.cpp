// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "platform/date_values.h"

#include <cmath>
#include <limits>

namespace Plataforma {
namespace {

const QDate kEpoca(1899, 12, 30);
constexpr double kMsPorDia = 86400000.0;

// The core's dates run from 1 January 1 to 31 December 9999.
qint64 PrimeiroDia()
{
    return kEpoca.daysTo(QDate(1, 1, 1));
}
qint64 UltimoDia()
{
    return kEpoca.daysTo(QDate(9999, 12, 31));
}

} // namespace

double ValorDaData(QDate data)
{
    // +infinity is the core's "no date".
    return data.isValid() ? static_cast<double>(kEpoca.daysTo(data))
                          : std::numeric_limits<double>::infinity();
}

QDate DataDoValor(double valor)
{
    if (!std::isfinite(valor)) {
        return {};
    }
    const double dia = std::trunc(valor); // the time never moves the day, also below zero
    if (dia < static_cast<double>(PrimeiroDia()) || dia > static_cast<double>(UltimoDia())) {
        return {};
    }
    return kEpoca.addDays(static_cast<qint64>(dia));
}

double ValorDaHora(QTime hora)
{
    return hora.isValid() ? hora.msecsSinceStartOfDay() / kMsPorDia : 0.0;
}

QTime HoraDoValor(double valor)
{
    if (!std::isfinite(valor)) {
        return {};
    }
    // Below zero the time is the magnitude of the fraction. Rounding to the
    // millisecond may reach the next midnight; that stays the last
    // millisecond of the same day, as the day comes from the integer part.
    const double fracao = std::fabs(valor - std::trunc(valor));
    const auto ms = static_cast<int>(std::min(std::llround(fracao * kMsPorDia), 86399999LL));
    return QTime::fromMSecsSinceStartOfDay(ms);
}

} // namespace Plataforma
