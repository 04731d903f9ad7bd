#pragma once

#include "ui/message_dialog.h"

#include <functional>

namespace Ui {

// Starts the desktop's event sound of a message kind (libcanberra); falls back
// to QApplication::beep and is silent where no sound is available.
void TocarSom(Util::TipoMensagem tipo);

// For tests: called with each kind whose sound is started (empty: none).
void DefinirObservadorDeSom(std::function<void(Util::TipoMensagem)> observador);

} // namespace Ui
