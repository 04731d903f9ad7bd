// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once

class QWidget;

namespace Desktop {

// Moves the window (outer size) to the centre of the primary screen.
// Failures are swallowed.
void CentralizarJanela(QWidget* janela);

} // namespace Desktop
