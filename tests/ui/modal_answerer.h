// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// RespondedorModal: answers everything modal that a test opens, so that no
// test blocks in a nested exec() and nothing is polled.
//
// - Message boxes (Mensagens::Mensagem and the general error report) are
//   taken by the platform's answerer: each one is recorded as it would show
//   and closed at once with the button the test chose, by default the box's
//   default button (the close box when it has none).
// - Every other modal window is answered when it shows: its Show event
//   queues the test's action, which then runs inside the window's own exec()
//   loop. Without an action a dialog is rejected and any other window closed.
//   A window that the action leaves open is a test failure; it is closed so
//   that the test ends.
// - With real boxes (Caixas::Reais) message boxes are not taken over: they
//   show and run modally like any other modal window, are recorded when they
//   are answered, and without an action are closed with their default button.
//
// One answerer at a time: it sets the process-wide message answerer and an
// event filter on the application.

#include "messages/message_dialog.h"

#include <QList>
#include <QObject>
#include <functional>

class QWidget;

class RespondedorModal : public QObject {
  public:
    enum class Caixas { PeloRespondedor, Reais };

    explicit RespondedorModal(Caixas caixas = Caixas::PeloRespondedor);
    ~RespondedorModal() override;
    RespondedorModal(const RespondedorModal&) = delete;
    RespondedorModal& operator=(const RespondedorModal&) = delete;

    // The message boxes shown so far, in order.
    const QList<Mensagens::MensagemExibida>& Mensagens() const { return mensagens_; }

    // For boxes taken over: the index of the button that closes each one, or
    // -1 for the close box. Empty restores the default button.
    void DefinirResposta(std::function<int(const Mensagens::MensagemExibida&)> resposta);

    // Runs at each showing of a modal window; empty restores the default answer.
    void DefinirAcao(std::function<void(QWidget* janela)> acao);

    void UsarCaixas(Caixas caixas);

    // What a real message box shows: its buttons from left to right.
    static Mensagens::MensagemExibida Exibida(const QWidget* caixa);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Atender(QWidget* janela);

    QList<Mensagens::MensagemExibida> mensagens_;
    std::function<int(const Mensagens::MensagemExibida&)> resposta_;
    std::function<void(QWidget*)> acao_;
};
