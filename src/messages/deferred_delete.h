// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Hands a widget built for one modal run over for deletion once control is
// back in the event loop, also when building or showing it throws.

#include <QObject>

namespace Mensagens {

class DescarteAdiado {
  public:
    explicit DescarteAdiado(QObject* objeto) : objeto_(objeto) {}
    ~DescarteAdiado() { objeto_->deleteLater(); }
    DescarteAdiado(const DescarteAdiado&) = delete;
    DescarteAdiado& operator=(const DescarteAdiado&) = delete;

  private:
    QObject* objeto_;
};

} // namespace Mensagens
