// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "messages/error_report.h"

#include "desktop/program.h"
#include "messages/deferred_delete.h"
#include "messages/message_dialog.h"
#include "messages/system_sound.h"

#include <QMessageBox>
#include <QPushButton>

namespace Mensagens {

// Builds a critical box with a single button around the failure's text, starts its sound, then
// blocks in a modal loop unless an installed answerer has replied.
void RelatarFalha(const QString& mensagem)
{
    auto* caixa = new QMessageBox;
    DescarteAdiado descarte(caixa);

    caixa->setWindowFlag(Qt::WindowStaysOnTopHint); // above the stay-on-top main window
    caixa->setIcon(QMessageBox::Critical);
    caixa->setWindowTitle(QString::fromUtf8(Desktop::kTituloDoPrograma));
    // Otherwise Qt could take a message containing tags for rich text.
    caixa->setTextFormat(Qt::PlainText);
    caixa->setText(mensagem);
    QPushButton* ok = caixa->addButton(QStringLiteral("&Ok"), QMessageBox::AcceptRole);
    caixa->setDefaultButton(ok);
    caixa->setEscapeButton(ok);
    TocarSom(TipoMensagem::Erro);
    // Tests the optional, not the button inside: a null button (close box) also skips exec.
    if (RespostaDoRespondedor(*caixa))
        return;
    caixa->exec();
}

} // namespace Mensagens
