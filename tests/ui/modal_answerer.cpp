// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Modal windows reach the answerer by two paths that share one record, mensagens_. Under
// PeloRespondedor a callback appends the message and returns a button index without touching a
// widget. Real windows pass through eventFilter, which queues Atender; that records message boxes
// through Exibida, then acts on the window. The constructor installs both hooks and the destructor
// removes them, while vivos counts the live instances.
int vivos = 0;

} // namespace

RespondedorModal::RespondedorModal(Caixas caixas)
{
    // The count rises even when the check fails, so the destructor's decrement stays balanced.
    if (vivos++ > 0)
        ADD_FAILURE() << "a second RespondedorModal: one answers at a time";
    qApp->installEventFilter(this);
    UsarCaixas(caixas);
}

RespondedorModal::~RespondedorModal()
{
    qApp->removeEventFilter(this);
    // The registered callback captures this, so it must not outlive the object.
    Mensagens::DefinirRespondedorDeMensagens({});
    --vivos;
}

void RespondedorModal::DefinirResposta(
    std::function<int(const Mensagens::MensagemExibida&)> resposta)
{
    resposta_ = std::move(resposta);
}

void RespondedorModal::DefinirAcao(std::function<void(QWidget*)> acao)
{
    acao_ = std::move(acao);
}

void RespondedorModal::UsarCaixas(Caixas caixas)
{
    if (caixas == Caixas::Reais) {
        Mensagens::DefinirRespondedorDeMensagens({});
        return;
    }
    // resposta_ is read at each message, so DefinirResposta takes effect without registering
    // again.
    Mensagens::DefinirRespondedorDeMensagens([this](const Mensagens::MensagemExibida& exibida) {
        mensagens_.append(exibida);
        return resposta_ ? resposta_(exibida) : exibida.botaoPadrao;
    });
}

Mensagens::MensagemExibida RespondedorModal::Exibida(const QWidget* janela)
{
    Mensagens::MensagemExibida exibida;
    const auto* caixa = qobject_cast<const QMessageBox*>(janela);
    if (caixa == nullptr)
        return exibida;
    exibida.titulo = caixa->windowTitle();
    exibida.texto = caixa->text();
    exibida.icone = caixa->icon();
    QList<QAbstractButton*> botoes = caixa->buttons();
    // buttons() promises no visual order, and mapTo gives positions in the box's own coordinates
    // even for nested buttons. The box must therefore be laid out already.
    std::stable_sort(botoes.begin(), botoes.end(), [caixa](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(caixa, QPoint()).x() < b->mapTo(caixa, QPoint()).x();
    });
    for (QAbstractButton* botao : std::as_const(botoes)) {
        // Taken before the append, the size is this button's own index: a default button second
        // from the left gives 1.
        if (botao == caixa->defaultButton())
            exibida.botaoPadrao = static_cast<int>(exibida.botoes.size());
        exibida.botoes.append(botao->text());
    }
    return exibida;
}

bool RespondedorModal::eventFilter(QObject* objeto, QEvent* evento)
{
    // Show reaches the window before exec() enters its loop; the answer is
    // queued so that it runs inside that loop, once the window is laid out.
    if (evento->type() == QEvent::Show && !evento->spontaneous() && objeto->isWidgetType()) {
        auto* janela = static_cast<QWidget*>(objeto);
        if (janela->isWindow() && janela->isModal()) {
            // The window may be deleted before the queued call runs; QPointer then yields null,
            // which Atender ignores.
            QMetaObject::invokeMethod(
                this, [this, alvo = QPointer<QWidget>(janela)] { Atender(alvo.data()); },
                Qt::QueuedConnection);
        }
    }
    // The event is only observed, so the window still receives its Show.
    return QObject::eventFilter(objeto, evento);
}

void RespondedorModal::Atender(QWidget* janela)
{
    if (janela == nullptr || !janela->isVisible())
        return; // closed before its turn came
    QPointer<QWidget> alvo(janela);
    auto* caixa = qobject_cast<QMessageBox*>(janela);
    // Recorded before answering, since the answer may close or delete the box.
    if (caixa != nullptr)
        mensagens_.append(Exibida(caixa));

    if (acao_) {
        acao_(janela);
    } else if (caixa != nullptr && caixa->defaultButton() != nullptr) {
        caixa->defaultButton()->click();
    } else if (auto* dialogo = qobject_cast<QDialog*>(janela)) {
        dialogo->reject();
    } else {
        janela->close();
    }

    // The action may have deleted the window, so only the guarded pointer is used from here.
    if (!alvo.isNull() && alvo->isVisible()) {
        ADD_FAILURE() << "the modal window " << alvo->metaObject()->className() << " \""
                      << alvo->windowTitle().toStdString() << "\" stayed open";
        if (auto* dialogo = qobject_cast<QDialog*>(alvo.data()))
            dialogo->reject();
        else
            alvo->close();
    }
}
