// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The one reader of number texts behind Util::TextoParaReal, Util::EhNumero
// and Util::FracaoDoTexto, which add the blank handling and the fallbacks.

#include <string_view>

namespace Util {

// The locale's number form: [sign] digits with at most one decimal separator
// [E|e [sign] digits]. The digits go to std::from_chars in the "C" form, so
// the result never depends on the C library's locale. False when the text is
// not of that form or its value overflows; a value below the normal range is
// rounded to the nearest subnormal, and one below the subnormals reads as zero.
bool LerReal(std::string_view texto, std::string_view separadorDecimal, long double& valor);

} // namespace Util
