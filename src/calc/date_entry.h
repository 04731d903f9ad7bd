// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The rules of the date entry dialog, in which a new Julian day number or
// stardate is typed: which kind a text is, which keys it takes, and which
// entries it accepts.

#include "calc/result.h"

#include <string>
#include <string_view>

namespace Calc {

enum class TipoDeEntrada {
    DiaJuliano, // "Dia Juliano": digits, the full stop and the thousands separator
    DataEstelar // "Data Estelar": digits, the full stop and the decimal separator
};

// A text with the locale's decimal separator is a stardate, any other a Julian day.
TipoDeEntrada TipoDoTexto(std::string_view texto);

// The separator a kind accepts besides digits and the full stop.
std::string TeclaExtraDoTipo(TipoDeEntrada tipo);

// Whether one typed character (UTF-8) passes the dialog's key filter:
// backspace (code 8), the full stop, the digits and the extra key.
bool TeclaDeDataAceita(std::string_view caractere, std::string_view teclaExtra);

// Whether the dialog accepts an entry: a Julian day within the calendar
// (2.361.222 to 5.373.484), or a stardate with exactly five digits before
// its decimal separator. Refused with the message the dialog shows.
Resultado<void> ValidarEntrada(TipoDeEntrada tipo, std::string_view texto);

} // namespace Calc
