// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The stardate of the television series: thousands count years from 2323,
// three digits the thousandths of the year, one decimal the tenth of the day.
// Leap years are those divisible by 4, without the century exception.

#include "calc/astronomical_time.h"
#include "calc/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Calc {

// The year that stardate 0 begins.
inline constexpr std::int64_t kAnoReferencia = 2323;

// The information shown with the stardate of a year before 2324.
inline constexpr char kMensagemAnoInferior[] = "Ano inferior ao de referência (2324)!";

struct DataFiccional {
    std::string dataEstelar;  // "41003,1"
    bool anoInferior = false; // year < 2324: kMensagemAnoInferior is due
};

// Refused when a field of the date or time cannot be read.
Resultado<DataFiccional> CalculoDataEF(double data, double hora);

// The date and time of a fictional stardate text. Each is refused on its own
// with the date or time reader's message: a year outside 1..9999, a day the
// month does not have, a negative or 24-hour time. A stardate beyond Int64
// refuses both, with the same message.
struct DataHoraFiccional {
    Resultado<double> data; // date value at midnight
    Resultado<double> hora; // fraction of a day, whole minutes
};
DataHoraFiccional CalculoDataTF(std::string_view texto);

// The moment a fictional stardate text sets on the command line: the
// inverse of CalculoDataEF for every stardate it gives (the first second of
// the stretch of the day that gives it), and between two of them the straight
// line from the one moment to the next, so that the answers run on with the
// stardates as the series counts them: upward from 2324 on, and downward
// within each year up to 2323, whose stardates are negative. After a year's
// last stardate the line runs on to the midnight that ends the year, up to
// the first stardate of the next thousand; stardates between 0 and the
// first of 2324 (or of 2323, below zero) set midnight of its 1 January.
// Refused with the calendar's message for a moment outside 14/09/1752 to
// 31/12/9999. The text is read as the number readers read it: check that it
// is a number first.
Resultado<Momento> MomentoDaDataEstelarFiccional(std::string_view texto);

} // namespace Calc
