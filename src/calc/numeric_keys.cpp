// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/numeric_keys.h"

#include "calc/date_entry.h"
#include "util/format_settings.h"

namespace Calc {

// The date entry's filter with the decimal separator as its extra key; the
// separator is read at every key, so a change of the settings applies at once.
bool TeclaNumericaAceita(std::string_view caractere)
{
    return TeclaDeDataAceita(caractere, Util::Configuracao().separadorDecimal);
}

} // namespace Calc
