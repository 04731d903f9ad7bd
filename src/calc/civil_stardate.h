// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The civil stardate: the last five digits of the Julian day number, the
// decimal separator and the thousandths of the day.

#include "calc/result.h"

#include <cstdint>
#include <string>

namespace Calc {

// The message shown when the page's figures cannot be calculated.
inline constexpr char kErroCalculoDataEstelar[] = "Erro ao tentar calcular a data estelar.";

struct DataCivil {
    // Refused for a date value outside the years 1..9999. The two figures
    // below are then made from the fallback 0.
    Resultado<std::int64_t> diaJuliano;
    std::string textoDiaJuliano; // grouped: "2.451.545"
    std::string dataEstelar;     // "51545,000"
    // "Sábado, 01 de janeiro de 2000."; refused when the long date cannot be written.
    Resultado<std::string> dataPorExtenso;
};

// The figures of a date value (its calendar day) and a time value (its time
// of day).
DataCivil CalculoDataER(double data, double hora);

} // namespace Calc
