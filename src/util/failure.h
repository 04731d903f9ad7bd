// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The one exception type of the core. Operations that "pass a failure on"
// throw it; operations with a fallback catch everything and never throw.

#include <stdexcept>
#include <string>

namespace Util {

class Falha : public std::runtime_error {
  public:
    explicit Falha(const std::string& mensagem) : std::runtime_error(mensagem), mensagem_(mensagem)
    {
    }

    // The whole message, whatever bytes it quotes: what() ends at a NUL.
    const std::string& Mensagem() const { return mensagem_; }

  private:
    std::string mensagem_;
};

} // namespace Util
