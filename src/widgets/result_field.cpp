// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/result_field.h"

#include <QLineEdit>

namespace Controles {

void EscreverResultado(QLineEdit* campo, const QString& texto)
{
    if (campo->text() != texto)
        campo->setText(texto);
    // Checked even when the text was already equal, as the user may have moved the cursor since.
    if (campo->cursorPosition() != 0)
        campo->setCursorPosition(0);
}

} // namespace Controles
