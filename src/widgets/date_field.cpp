// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/date_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <algorithm>

namespace Plataforma {

CampoDeData::CampoDeData(QWidget* parent) : QDateEdit(parent), digitacao_(this, lineEdit()) {}

void CampoDeData::keyPressEvent(QKeyEvent* evento)
{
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

} // namespace Plataforma
