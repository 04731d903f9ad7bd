// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Resultado: what every calculator of Calc returns when it can fail. It holds
// either the value or the reason the calculation was refused, a message in
// the program's language that the window may show as it stands.

#include <optional>
#include <string>
#include <utility>

namespace Calc {

// A refusal, convertible into a Resultado of any type.
struct Recusa {
    std::string motivo;
};

template <class T> class Resultado {
  public:
    Resultado(T valor) : valor_(std::move(valor)) {}
    Resultado(Recusa recusa) : motivo_(std::move(recusa.motivo)) {}

    bool Ok() const { return valor_.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only on success.
    const T& operator*() const { return *valor_; }
    const T* operator->() const { return &*valor_; }

    // Only on failure.
    const std::string& Motivo() const { return motivo_; }

  private:
    std::optional<T> valor_;
    std::string motivo_;
};

// A check that gives no value: accepted, or refused with its message.
template <> class Resultado<void> {
  public:
    Resultado() = default;
    Resultado(Recusa recusa) : ok_(false), motivo_(std::move(recusa.motivo)) {}

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& Motivo() const { return motivo_; }

  private:
    bool ok_ = true;
    std::string motivo_;
};

} // namespace Calc
