// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/time_field.h"

#include "platform/date_values.h"
#include "platform/text_conversion.h"
#include "util/date_text.h"
#include "widgets/fonts.h"

#include <QDateTime>

#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <utility>

namespace Controles {

CampoDeHora::CampoDeHora(QWidget* parent) : QTimeEdit(parent), digitacao_(this, lineEdit()) {}

void CampoDeHora::DefinirHora(QTime hora)
{
    Q_ASSERT(hora.isValid());
    if (pintado_ && !(font().styleStrategy() & QFont::PreferNoShaping))
        DispensarModelagem();
    if (isEnabled()) {
        const QScopedValueRollback<bool> proprio(textoProprio_, true);
        setTime(hora);
        return;
    }
    if (time() == hora)
        return;
    EscreverTexto(hora);
    adiantada_ = hora;
    if (!signalsBlocked()) {
        Q_EMIT dateTimeChanged(QDateTime(date(), hora));
        Q_EMIT timeChanged(hora);
    }
}

QTime CampoDeHora::time() const
{
    return adiantada_ ? *adiantada_ : QTimeEdit::time();
}

void CampoDeHora::DispensarModelagem()
{
    // Only the strategy changes. Family and size are those the field has:
    // an unset one would come from the application's font, not the
    // parent's, under a style sheet, where the text's own edit also takes
    // the change only when told. The glyphs stay the same, so the picker's
    // frame and what lies behind it need no repaint; the text field
    // repaints itself.
    const bool pintar = updatesEnabled();
    setAttribute(Qt::WA_UpdatesDisabled);
    QFont semModelagem = font();
    semModelagem.setStyleStrategy(QFont::PreferNoShaping);
    setFont(semModelagem);
    HerdarFontesSobFolhaDeEstilo(this);
    setAttribute(Qt::WA_UpdatesDisabled, !pintar);
}

// The text of hora, as the display format writes it: the time text of the
// whole program (Util), whose separator the display format carries too
// (layout_stardate builds both from the same setting); the tests compare
// the two. Qt's own formatting would cost more than the rest of the tick.
// The line edit's signals are held (the spin box would read the text back);
// where the cursor stood comes back when the value catches up.
void CampoDeHora::EscreverTexto(QTime hora)
{
    QLineEdit* texto = lineEdit();
    const QString novo = Plataforma::Texto(Util::HoraParaTexto(Plataforma::ValorDaHora(hora)));
    if (texto->text() == novo)
        return;
    if (!adiantada_)
        cursorAntes_ = texto->cursorPosition();
    const QSignalBlocker bloqueio(texto);
    const QScopedValueRollback<bool> proprio(textoProprio_, true);
    texto->setText(novo);
}

// Brings QTimeEdit's value to the time shown, without a change signal: the
// page already shows what follows from it.
void CampoDeHora::AlcancarOTexto()
{
    if (!adiantada_)
        return;
    const QTime hora = *std::exchange(adiantada_, std::nullopt);
    const QSignalBlocker bloqueio(this);
    const QScopedValueRollback<bool> proprio(textoProprio_, true);
    setTime(hora);
    const QSignalBlocker bloqueioDoTexto(lineEdit());
    lineEdit()->setCursorPosition(cursorAntes_);
}

QValidator::State CampoDeHora::validate(QString& texto, int& posicao) const
{
    // The text setTime writes is the value's own format, within the range.
    if (textoProprio_)
        return QValidator::Acceptable;
    return QTimeEdit::validate(texto, posicao);
}

// The arrows are drawn as this says, disabled picker included: while the
// shown time is ahead of QTimeEdit's value, they say what QTimeEdit would
// for the shown time, over the picker's range of the whole day without
// wrapping: a section steps up below its highest figure, down above zero.
QAbstractSpinBox::StepEnabled CampoDeHora::stepEnabled() const
{
    if (!adiantada_)
        return QTimeEdit::stepEnabled();
    Q_ASSERT(!wrapping() && minimumTime() == QTime(0, 0) &&
             maximumTime() == QTime(23, 59, 59, 999));
    int figura = 0;
    int maior = 59;
    switch (currentSection()) {
    case HourSection:
        figura = adiantada_->hour();
        maior = 23;
        break;
    case MinuteSection:
        figura = adiantada_->minute();
        break;
    case SecondSection:
        figura = adiantada_->second();
        break;
    default:
        return QTimeEdit::stepEnabled();
    }
    StepEnabled passos;
    if (figura < maior)
        passos |= StepUpEnabled;
    if (figura > 0)
        passos |= StepDownEnabled;
    return passos;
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

void CampoDeHora::showEvent(QShowEvent* evento)
{
    // Showing, QAbstractSpinBox writes its value's text again.
    QTimeEdit::showEvent(evento);
    if (adiantada_)
        EscreverTexto(*adiantada_);
}

void CampoDeHora::changeEvent(QEvent* evento)
{
    QTimeEdit::changeEvent(evento);
    if (evento->type() == QEvent::EnabledChange && isEnabled())
        AlcancarOTexto();
}

} // namespace Controles
