// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The kinds of message: each has its caption, icon and desktop sound.

#include <cstdint>

namespace Mensagens {

enum class TipoMensagem : std::uint8_t {
    Aviso = 0,       // warning
    Erro = 1,        // caption "Erro"
    Informacao = 2,  // caption "Informação"
    Confirmacao = 3, // caption "Confirmação"
    Personalizado = 4,
};

} // namespace Mensagens
