// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The About message: the program, its version and the ideas behind its three
// calculators, 19 lines joined by carriage returns (the line break that
// Mensagens::Mensagem understands), with no break after the last line.

#include <QString>

namespace Janelas {

QString TextoSobre();

} // namespace Janelas
