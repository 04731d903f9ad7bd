// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The user's conventions as the C library holds them: the decimal and
// thousands separators of LC_NUMERIC and the date and time separators of
// LC_TIME, read the way the window reads them from its locale, and handed to
// the core.

#include <optional>
#include <string>

namespace Cli {

// Sets the separators of Util::Configuracao() from the environment's locale;
// the process's own locale stays "C". Returns a warning when the
// environment names a locale the C library does not have.
std::optional<std::string> AplicarConvencoesDoLocale();

} // namespace Cli
