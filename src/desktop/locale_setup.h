// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Hands the user's conventions to the core once at start: the locale's
// separators and the two-digit-year window, which begins 50 years before the
// current year.

class QLocale;

namespace Desktop {

void AplicarConvencoes(const QLocale& locale, int anoCorrente);

} // namespace Desktop
