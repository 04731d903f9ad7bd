// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/time_field.h"

#include "widgets/fonts.h"

#include <QFont>
#include <QScopedValueRollback>

namespace Controles {

CampoDeHora::CampoDeHora(QWidget* parent) : QTimeEdit(parent), digitacao_(this, lineEdit()) {}

void CampoDeHora::DefinirHora(QTime hora)
{
    Q_ASSERT(hora.isValid());
    if (pintado_ && !(font().styleStrategy() & QFont::PreferNoShaping)) {
        // Only the strategy changes. Family and size are those the field
        // has: an unset one would come from the application's font, not the
        // parent's, under a style sheet, where the text's own edit also
        // takes the change only when told.
        QFont semModelagem = font();
        semModelagem.setStyleStrategy(QFont::PreferNoShaping);
        setFont(semModelagem);
        HerdarFontesSobFolhaDeEstilo(this);
    }
    const QScopedValueRollback<bool> proprio(textoProprio_, true);
    setTime(hora);
}

QValidator::State CampoDeHora::validate(QString& texto, int& posicao) const
{
    // The text setTime writes is the value's own format, within the range.
    if (textoProprio_)
        return QValidator::Acceptable;
    return QTimeEdit::validate(texto, posicao);
}

void CampoDeHora::paintEvent(QPaintEvent* evento)
{
    pintado_ = true;
    QTimeEdit::paintEvent(evento);
}

void CampoDeHora::keyPressEvent(QKeyEvent* evento)
{
    digitacao_.Tecla(evento, [this, evento] { QTimeEdit::keyPressEvent(evento); });
}

void CampoDeHora::focusOutEvent(QFocusEvent* evento)
{
    digitacao_.AntesDeSair();
    QTimeEdit::focusOutEvent(evento);
}

} // namespace Controles
