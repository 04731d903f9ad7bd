// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// A further start asks the running instance to show its window. The request
// goes through a local socket next to the single-instance lock, in the
// private directory that only the user reaches, and carries nothing but
// "show"; the running instance acts on nothing else it reads there.

#include "desktop/single_instance.h"

#include <QList>
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace Desktop {

// Sent by a start that found the lock in use. Never waits: a running instance
// that is stopped, busy or gone leaves the request unanswered.
void PedirExibicao(const InstanciaUnica& instancia);

// Held by the instance that holds the lock: calls `mostrar` for every
// complete request. A client that sends anything else or too slowly is
// dropped, and so is the oldest one when too many are pending; the event
// loop never waits on one. A socket left by an instance that crashed is
// replaced.
class AtendimentoDeExibicao : public QObject {
    Q_OBJECT
  public:
    AtendimentoDeExibicao(const InstanciaUnica& instancia, std::function<void()> mostrar,
                          QObject* pai = nullptr);
    ~AtendimentoDeExibicao() override;

    bool Escutando() const { return escuta_ >= 0; }

  private:
    class Pedido;
    void Aceitar();

    std::function<void()> mostrar_;
    int escuta_ = -1;
    QSocketNotifier* notificador_ = nullptr;
    QList<Pedido*> pendentes_; // oldest first
};

} // namespace Desktop
