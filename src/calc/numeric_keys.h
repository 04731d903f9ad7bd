// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The key filter of the numeric inputs of the warp and distance pages.

#include <string_view>

namespace Calc {

// Whether one typed character (UTF-8) may enter a numeric input: backspace
// (code 8), the full stop, the digits and the locale's decimal separator.
bool TeclaNumericaAceita(std::string_view caractere);

} // namespace Calc
