// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The IAU's definitions the calculators share: the speed of light, the
// astronomical unit and the Julian year, whose 365.25 days of 86 400 s are
// the year of the warp calculators, of the light-year and of the
// astronomical time's count of years.

#include <cstdint>

namespace Calc {

inline constexpr long double kVelocidadeDaLuzMetrosPorSegundo = 299792458.0L;
inline constexpr long double kMetrosPorUnidadeAstronomica = 149597870700.0L;
inline constexpr long double kDiasDoAnoJuliano = 365.25L;
inline constexpr std::int64_t kSegundosDoDia = 86400;
inline constexpr long double kSegundosDoAnoJuliano = kDiasDoAnoJuliano * kSegundosDoDia;

} // namespace Calc
