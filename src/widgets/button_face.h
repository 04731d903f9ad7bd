// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// A field painted on the button face instead of the text background, as the
// read-only results are. The face is the palette's Button colour, read again
// whenever the palette changes (a desktop switching to a dark theme while the
// program runs), so that the field's text colour always stands on the face it
// was chosen for.

class QWidget;

namespace Controles {

void FundoDeFace(QWidget* campo);

} // namespace Controles
