// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once

#include "platform/message_dialog.h"

#include <functional>

namespace Plataforma {

// Starts the desktop's event sound of a message kind (libcanberra); falls back
// to QApplication::beep and is silent where no sound is available.
void TocarSom(Plataforma::TipoMensagem tipo);

// For tests: called with each kind whose sound is started (empty: none).
void DefinirObservadorDeSom(std::function<void(Plataforma::TipoMensagem)> observador);

} // namespace Plataforma
