#pragma once

#include "ui/message_dialog.h"

namespace Ui {

// Starts the desktop's event sound of a message kind (libcanberra); falls back
// to QApplication::beep and is silent where no sound is available.
void TocarSom(Util::TipoMensagem tipo);

} // namespace Ui
