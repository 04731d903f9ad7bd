// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Writing a read-only result field. Text set by code leaves a line edit's
// cursor at its end, which scrolls a text wider than the field to its tail
// (362 days of travel would read as nine hours); a result shows its beginning
// instead. A text equal to the one shown is not written again.

class QLineEdit;
class QString;

namespace Controles {

void EscreverResultado(QLineEdit* campo, const QString& texto);

} // namespace Controles
