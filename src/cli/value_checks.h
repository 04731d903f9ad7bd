// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Whether each value of a request can be read as the kind its argument asks
// for, in the locale's separators. A value that cannot is a usage error
// (exit 2), never read as 0.

#include "cli/arguments.h"

#include <optional>
#include <string>

namespace Cli {

// The usage error's message naming the argument, or none.
std::optional<std::string> ConferirValores(const Pedido& pedido);

} // namespace Cli
