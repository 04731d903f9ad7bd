// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The platform layer: date values.
#include "platform/date_values.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// --- Date values ------------------------------------------------------------

TEST(ValoresDeData, CalendarDaysAndTheirValues)
{
    // Each pair ties a calendar day to its count of days from 30 December 1899, which is day 0; 1
    // January 1900 is therefore 2, and days before the epoch are negative.
    struct Caso {
        QDate data;
        double valor;
    };
    // The epoch, its neighbour below, a leap day and both ends of the accepted range. One day
    // beyond either end, -693594 and 2958466, must give no date in the next test.
    const Caso casos[] = {
        {QDate(1899, 12, 30), 0},       {QDate(1899, 12, 29), -1},   {QDate(1900, 1, 1), 2},
        {QDate(2000, 1, 1), 36526},     {QDate(2000, 2, 29), 36585}, {QDate(1, 1, 1), -693593},
        {QDate(9999, 12, 31), 2958465},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Plataforma::ValorDaData(caso.data), caso.valor);
        // Checked with the bare value first, then with three quarters of a day added: 2 becomes
        // 2.75 and -1 becomes -1.75, and both must keep their day.
        EXPECT_EQ(Plataforma::DataDoValor(caso.valor), caso.data);
        // The time never moves the day; below zero it is counted away from zero.
        EXPECT_EQ(Plataforma::DataDoValor(caso.valor < 0 ? caso.valor - 0.75 : caso.valor + 0.75),
                  caso.data);
    }
    // An invalid date has no number of its own, so it comes out infinite; the test accepts either
    // sign.
    EXPECT_TRUE(std::isinf(Plataforma::ValorDaData(QDate())));
}

TEST(ValoresDeData, ValuesOutsideTheCalendarGiveNoDate)
{
    // The first two lie one day outside the range. NaN compares false with everything, so a check
    // of the form "below minimum or above maximum" would let it through; 1e300 is finite but fits
    // no integer type a day could be cast to.
    for (double valor : {-693594.0, 2958466.0, std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        EXPECT_FALSE(Plataforma::DataDoValor(valor).isValid()) << valor;
    }
    EXPECT_FALSE(Plataforma::HoraDoValor(std::numeric_limits<double>::infinity()).isValid());
}

TEST(ValoresDeData, TimesRoundTripToTheMillisecond)
{
    // A millisecond is about 1.16e-8 of a day and mostly has no exact binary fraction, so these
    // equalities hold only if the conversion back rounds to the nearest millisecond; cutting off
    // could land one short.
    for (const QTime hora : {QTime(0, 0), QTime(0, 0, 0, 1), QTime(6, 0), QTime(12, 34, 56, 789),
                             QTime(23, 59, 59, 999)}) {
        SCOPED_TRACE(hora.toString(Qt::ISODateWithMs).toStdString());
        const double fracao = Plataforma::ValorDaHora(hora);
        EXPECT_EQ(Plataforma::HoraDoValor(fracao), hora);
        // Also carried by a date value far from the epoch, either side of it.
        EXPECT_EQ(Plataforma::HoraDoValor(2958465.0 + fracao), hora);
        // Below zero the fraction is subtracted because the time is its magnitude: 06:00 on day
        // -693593 is -693593.25. Doubles of this size are still spaced far finer than a
        // millisecond.
        EXPECT_EQ(Plataforma::HoraDoValor(-693593.0 - fracao), hora);
    }
    EXPECT_EQ(Plataforma::ValorDaHora(QTime(6, 0)), 0.25);
}

TEST(ValoresDeData, NegativeValuesKeepTheDayTowardZeroAndTheTimeAsTheMagnitude)
{
    // The value is split by cutting toward zero: -1.25 gives day -1 and 0.25 of a day, 06:00.
    // Rounding down instead would give day -2 and 18:00.
    EXPECT_EQ(Plataforma::DataDoValor(-1.25), QDate(1899, 12, 29));
    EXPECT_EQ(Plataforma::HoraDoValor(-1.25), QTime(6, 0));
    // Day 0 is reached from both sides: -0.5 and 0.5 both mean noon on 30 December 1899, so a
    // value cannot be recovered uniquely from its date and time.
    EXPECT_EQ(Plataforma::DataDoValor(-0.5), QDate(1899, 12, 30));
    EXPECT_EQ(Plataforma::HoraDoValor(-0.5), QTime(12, 0));
    // A fraction that rounds up to the next midnight stays on its own day.
    EXPECT_EQ(Plataforma::HoraDoValor(0.99999999999), QTime(23, 59, 59, 999));
}
