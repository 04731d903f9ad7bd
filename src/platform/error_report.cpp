// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "platform/error_report.h"

#include "platform/deferred_delete.h"
#include "platform/message_dialog.h"
#include "platform/program.h"
#include "platform/system_sound.h"

#include <QMessageBox>
#include <QPushButton>

namespace Plataforma {

void RelatarFalha(const QString& mensagem)
{
    auto* caixa = new QMessageBox;
    DescarteAdiado descarte(caixa);

    caixa->setWindowFlag(Qt::WindowStaysOnTopHint); // above the stay-on-top main window
    caixa->setIcon(QMessageBox::Critical);
    caixa->setWindowTitle(QString::fromUtf8(kTituloDoPrograma));
    // Qt would otherwise guess the format, and a message that looks like HTML would be rendered as
    // markup.
    caixa->setTextFormat(Qt::PlainText);
    caixa->setText(mensagem);
    QPushButton* ok = caixa->addButton(QStringLiteral("&Ok"), QMessageBox::AcceptRole);
    caixa->setDefaultButton(ok);
    caixa->setEscapeButton(ok);
    // Started before exec(), which blocks until the box is closed.
    TocarSom(TipoMensagem::Erro);
    // An answer obtained here skips exec(), so no modal loop waits for a user; the sound has been
    // requested by then.
    if (RespostaDoRespondedor(*caixa))
        return;
    caixa->exec();
}

} // namespace Plataforma
