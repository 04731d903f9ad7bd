// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Between Qt's date and time types and the core's date values (days since
// 30 December 1899, the fraction being the time of day).

#include <QDate>
#include <QTime>

namespace Plataforma {

double ValorDaData(QDate data);  // midnight of the day
QDate DataDoValor(double valor); // the calendar day; invalid QDate when out of range
double ValorDaHora(QTime hora);  // fraction of a day, milliseconds included
QTime HoraDoValor(double valor); // time of day of the value, to the millisecond

} // namespace Plataforma
