// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The program's icons, rendered from their SVGs at build time into raw
// pixels (:/icones/<name>-<size>.argb, compressed): the pixels Qt's SVG icon engine
// would draw, without loading the SVG module and parsing the drawings at start.

#include <QIcon>

namespace Controles {

// The program icon of the windows, at the sizes an X11 window icon carries.
QIcon IconeDaJanela();
// The program icon of the notification area, also at the sizes trays ask for.
QIcon IconeDaBandeja();
// A speed-button glyph ("relogio", "editar", "calculadora"): 16 pixels, and
// 32 for double-density screens.
QIcon Glifo(const QString& nome);

} // namespace Controles
