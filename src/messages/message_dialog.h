// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Mensagem: the one message dialog of the program. Every error, advisory and
// the About text go through it: a modal QMessageBox with a Portuguese caption
// and button texts, the desktop sound of its kind started before it shows.

#include "messages/message_kind.h"

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QAbstractButton;

namespace Mensagens {

// Button set: bit n stands for button n.
using ConjuntoBotoes = std::uint16_t;
enum BotaoMensagem : ConjuntoBotoes {
    BotaoSim = 1u << 0,
    BotaoNao = 1u << 1,
    BotaoOk = 1u << 2,
    BotaoCancelar = 1u << 3,
    BotaoAbortar = 1u << 4,
    BotaoRetentar = 1u << 5,
    BotaoIgnorar = 1u << 6,
    BotaoTodos = 1u << 7,
    BotaoNaoParaTodos = 1u << 8,
    BotaoSimParaTodos = 1u << 9,
    BotaoAjuda = 1u << 10,
};

// Modal results handed back by the buttons (0: none).
enum ResultadoModal : std::uint16_t {
    ResultadoNenhum = 0,
    ResultadoOk = 1,
    ResultadoCancelar = 2,
    ResultadoAbortar = 3,
    ResultadoRetentar = 4,
    ResultadoIgnorar = 5,
    ResultadoSim = 6,
    ResultadoNao = 7,
    ResultadoTodos = 8,
    ResultadoNaoParaTodos = 9,
    ResultadoSimParaTodos = 10,
};

// Shows the text (carriage returns break lines) modally and returns the
// modal result of the button that closed it; the close box gives Cancel (2).
std::uint16_t Mensagem(const QString& texto, TipoMensagem tipo, ConjuntoBotoes botoes,
                       std::int32_t contextoAjuda);

// The two messages the windows show: an error and an information, each with
// an OK button only.
void MostrarErro(const QString& texto);
void MostrarInformacao(const QString& texto);

// Runs `mostrar`, which shows a message, once the event being handled is done,
// unless `contexto` is gone by then. The handlers of text changes show their
// messages this way: a change may come inside a screen reader's call (AT-SPI
// setting a field's text), which would otherwise wait in the message's modal
// loop, and the reader with it, until the message is answered.
void MostrarDepois(QObject* contexto, std::function<void()> mostrar);

// What a message box shows, as a test reads it.
struct MensagemExibida {
    QString titulo;
    QString texto; // line breaks as "\n"
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList botoes; // texts, left to right
    int botaoPadrao = -1;
};

// For tests: while set, every message box (Mensagem and the general error
// report) is built and its sound started as usual, then handed to the
// answerer instead of running modally. The answerer returns the index of the
// button that closes it, or -1 for the close box.
void DefinirRespondedorDeMensagens(std::function<int(const MensagemExibida&)> respondedor);

// The answerer's choice for a built box: no value when none is set, else the
// button (null for the close box).
std::optional<QAbstractButton*> RespostaDoRespondedor(const QMessageBox& caixa);

} // namespace Mensagens
