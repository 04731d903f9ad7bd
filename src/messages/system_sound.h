// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once

#include "messages/message_kind.h"

#include <functional>

namespace Mensagens {

// Starts the desktop's event sound of a message kind (libcanberra); falls back
// to QApplication::beep and is silent where no sound is available.
void TocarSom(Mensagens::TipoMensagem tipo);

// For tests: called with each kind whose sound is started (empty: none).
void DefinirObservadorDeSom(std::function<void(Mensagens::TipoMensagem)> observador);

} // namespace Mensagens
