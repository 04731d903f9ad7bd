// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/section_typing.h"

#include "messages/system_sound.h"

#include <QAbstractSpinBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

namespace Controles {

namespace {

// validate and fixup are public in QAbstractSpinBox.
QAbstractSpinBox* Base(QDateTimeEdit* seletor)
{
    return seletor;
}

bool Aceitavel(QDateTimeEdit* seletor, QString texto)
{
    int posicao = 0;
    return Base(seletor)->validate(texto, posicao) == QValidator::Acceptable;
}

} // namespace

DigitacaoPorSecoes::DigitacaoPorSecoes(QDateTimeEdit* seletor, QLineEdit* linha)
    : seletor_(seletor), linha_(linha)
{
}

bool DigitacaoPorSecoes::Digito(const QKeyEvent& evento)
{
    const QString texto = evento.text();
    return texto.size() == 1 && texto.at(0).isDigit() &&
           !(evento.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
}

void DigitacaoPorSecoes::Tecla(QKeyEvent* evento, const std::function<void()>& tratar)
{
    const bool seguido = std::exchange(avancouSozinho_, false);
    if (seguido && SeparadorAntesDaSecao(*evento)) {
        evento->accept();
        return;
    }
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        AvisarSeForDescartado();
    const bool digito = Digito(*evento);
    const int secao = seletor_->currentSectionIndex();
    tratar();
    if (!digito)
        return;
    avancouSozinho_ = seletor_->currentSectionIndex() != secao;
    AdotarSecaoIncompleta();
}

void DigitacaoPorSecoes::AntesDeSair()
{
    saiu_ = true;
    AvisarSeForDescartado();
}

// The separator the user sees before the section Qt has just moved to.
bool DigitacaoPorSecoes::SeparadorAntesDaSecao(const QKeyEvent& evento) const
{
    const QString texto = evento.text();
    if (texto.isEmpty() || texto.at(0).isLetterOrNumber() || !texto.at(0).isPrint())
        return false;
    const int inicio =
        linha_->hasSelectedText() ? linha_->selectionStart() : linha_->cursorPosition();
    return linha_->text().left(inicio).endsWith(texto);
}

// Qt keeps a section typed in part ("3" of "31") as text only, and the value
// where it was, until the section is full, left, or the picker is. The value
// takes what the text would be completed to now; the text stays as typed, and
// the cursor where it was, for the next digit.
void DigitacaoPorSecoes::AdotarSecaoIncompleta()
{
    const QString texto = linha_->text();
    if (Aceitavel(seletor_, texto))
        return;
    // Checked in place: the picker's check may itself complete the text more.
    QString completo = texto;
    Base(seletor_)->fixup(completo);
    int posicao = linha_->cursorPosition();
    if (completo == texto || Base(seletor_)->validate(completo, posicao) != QValidator::Acceptable)
        return;
    const QDateTime lido = seletor_->locale().toDateTime(completo, seletor_->displayFormat());
    if (!lido.isValid())
        return;
    const int cursor = linha_->cursorPosition();
    saiu_ = false;
    // Set as a value, which is the user's change (its signals go out); Qt
    // rewrites the text without moving to another section.
    if (seletor_->displayedSections() & QDateTimeEdit::DateSections_Mask)
        seletor_->setDate(lido.date());
    if (seletor_->displayedSections() & QDateTimeEdit::TimeSections_Mask)
        seletor_->setTime(lido.time());
    // A message the new value brought up may have taken the focus: the
    // picker left shows its whole value.
    if (saiu_)
        return;
    // The sections before this one as completed (a day given back), this
    // one and the rest as typed.
    int inicio = cursor;
    while (inicio > 0 && texto.at(inicio - 1).isDigit())
        --inicio;
    const QSignalBlocker bloqueio(linha_);
    linha_->setText(completo.left(inicio) + texto.mid(inicio));
    linha_->setCursorPosition(cursor);
}

void DigitacaoPorSecoes::AvisarSeForDescartado() const
{
    const QString texto = linha_->text();
    if (Aceitavel(seletor_, texto))
        return;
    QString completo = texto;
    Base(seletor_)->fixup(completo);
    if (!Aceitavel(seletor_, completo))
        Mensagens::TocarSom(Mensagens::TipoMensagem::Erro);
}

} // namespace Controles
