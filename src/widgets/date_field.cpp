// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/date_field.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <utility>

namespace Controles {

namespace {

bool AbreCalendario(const QKeyEvent& evento)
{
    const Qt::KeyboardModifiers modificadores = evento.modifiers() & ~Qt::KeypadModifier;
    return (evento.key() == Qt::Key_F4 && modificadores == Qt::NoModifier) ||
           (evento.key() == Qt::Key_Down && modificadores == Qt::AltModifier);
}

} // namespace

CampoDeData::CampoDeData(QWidget* parent) : QDateEdit(parent), digitacao_(this, lineEdit()) {}

void CampoDeData::keyPressEvent(QKeyEvent* evento)
{
    if (AbreCalendario(*evento)) {
        evento->accept();
        AbrirCalendario();
        return;
    }
    const bool digito = DigitacaoPorSecoes::Digito(*evento);
    const bool textual = !evento->text().isEmpty() && evento->text().at(0).isPrint();
    // A date changed otherwise than by these keys, or a key that does more
    // than type, ends the date being typed.
    if (!textual || date() != dataDigitada_)
        diaDigitado_ = 0;
    const Section secao = currentSection();
    {
        const QScopedValueRollback<bool> devolver(devolverDia_, digito && diaDigitado_ != 0 &&
                                                                    secao != DaySection);
        digitacao_.Tecla(evento, [this, evento] { QDateEdit::keyPressEvent(evento); });
    }
    if (digito && secao == DaySection)
        diaDigitado_ = sectionText(DaySection).toInt();
    dataDigitada_ = date();
}

void CampoDeData::focusOutEvent(QFocusEvent* evento)
{
    digitacao_.AntesDeSair();
    diaDigitado_ = 0;
    QDateEdit::focusOutEvent(evento);
}

QValidator::State CampoDeData::validate(QString& texto, int& posicao) const
{
    const QValidator::State estado = QDateEdit::validate(texto, posicao);
    if (!devolverDia_ || estado != QValidator::Acceptable)
        return estado;
    // Qt has cut the day to the month's last one; give back the day typed,
    // or as much of it as the month and year now have.
    const QDate lida = dateTimeFromText(texto).date();
    const QDate digitada(lida.year(), lida.month(),
                         std::min(diaDigitado_, QDate(lida.year(), lida.month(), 1).daysInMonth()));
    if (!digitada.isValid() || digitada.day() <= lida.day() || digitada < minimumDate() ||
        digitada > maximumDate())
        return estado;
    QString devolvido = textFromDateTime(QDateTime(digitada, QTime(0, 0)));
    int posicaoDevolvida = posicao;
    if (QDateEdit::validate(devolvido, posicaoDevolvida) != QValidator::Acceptable)
        return estado;
    texto = devolvido;
    posicao = posicaoDevolvida;
    return QValidator::Acceptable;
}

void CampoDeData::AbrirCalendario()
{
    if (!isEnabled() || isReadOnly() || !calendarPopup())
        return;
    // Qt opens its calendar only from a press on the arrow; this is that
    // press, at the arrow's place in the picker as its style lays it out, so
    // that the calendar is filled and placed as for the mouse.
    QStyleOptionComboBox opcao;
    opcao.initFrom(this);
    opcao.editable = true;
    opcao.subControls = QStyle::SC_All;
    const QPoint seta =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent pressao(QEvent::MouseButtonPress, seta, mapToGlobal(seta), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&pressao);
    VigiarCalendario();
}

void CampoDeData::FecharCalendario()
{
    if (QWidget* calendario = Calendario())
        calendario->hide();
}

bool CampoDeData::CalendarioAberto() const
{
    const QWidget* calendario = Calendario();
    return calendario != nullptr && calendario->isVisible();
}

// The calendar's window, once Qt has made it (at its first opening).
QWidget* CampoDeData::Calendario() const
{
    const auto* calendario = findChild<QCalendarWidget*>();
    return calendario != nullptr ? calendario->window() : nullptr;
}

void CampoDeData::mousePressEvent(QMouseEvent* evento)
{
    QDateEdit::mousePressEvent(evento);
    VigiarCalendario();
}

void CampoDeData::VigiarCalendario()
{
    QWidget* calendario = Calendario();
    if (calendario == nullptr || std::exchange(calendarioVigiado_, true))
        return;
    calendario->installEventFilter(this);
    AvisarExpansao(); // its first showing came before the filter
}

bool CampoDeData::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Show || evento->type() == QEvent::Hide)
        AvisarExpansao();
    return QDateEdit::eventFilter(objeto, evento);
}

void CampoDeData::AvisarExpansao()
{
    QAccessible::State expandido;
    expandido.expanded = true;
    QAccessibleStateChangeEvent mudanca(this, expandido);
    QAccessible::updateAccessibility(&mudanca);
}

} // namespace Controles
