/*
 * Shows a text from its start, testing text and cursor separately so an unchanged text also
 * scrolls back.
 */
#include "platform/result_field.h"

#include <QLineEdit>

namespace Plataforma {

void EscreverResultado(QLineEdit* campo, const QString& texto)
{
    if (campo->text() != texto)
        campo->setText(texto);
    if (campo->cursorPosition() != 0)
        campo->setCursorPosition(0);
}

} // namespace Plataforma
