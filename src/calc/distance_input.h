// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Reading the distance inputs of the warp and distance pages.

#include <string_view>

namespace Calc {

// TextoParaReal, except that a correctly grouped number is read as its value:
// the up-down spinners write 1000 and above with thousands separators
// ("1.000" in pt-BR). Correctly grouped means an optional sign, one to three
// digits, one or more groups of a thousands separator and exactly three
// digits, then optionally the decimal part and exponent TextoParaReal takes.
// Any other text reads exactly as TextoParaReal reads it ("1.5" gives 0).
long double LerDistancia(std::string_view texto);

// Whether LerDistancia reads the text as a number rather than falling back to 0.
bool DistanciaLegivel(std::string_view texto);

} // namespace Calc
