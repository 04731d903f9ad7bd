// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/time_field.h"

#include <QFont>
#include <QScopedValueRollback>

namespace Controles {

CampoDeHora::CampoDeHora(QWidget* parent) : QTimeEdit(parent), digitacao_(this, lineEdit()) {}

void CampoDeHora::DefinirHora(QTime hora)
{
    Q_ASSERT(hora.isValid());
    if (pintado_ && !(font().styleStrategy() & QFont::PreferNoShaping)) {
        // Only the strategy is set: family and size still come from the parent.
        QFont semModelagem;
        semModelagem.setStyleStrategy(QFont::PreferNoShaping);
        setFont(semModelagem);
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
