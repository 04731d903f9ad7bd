// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The program's title: the main window's caption, the application name, the
// notification icon's tip, the name of the single-instance lock and the head
// of the About text.

namespace Desktop {

inline constexpr char kTituloDoPrograma[] = "Calculadora Zendralítica"; // UTF-8

} // namespace Desktop
