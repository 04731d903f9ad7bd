// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// DigitacaoPorSecoes: what the date and the time picker add to Qt's typing,
// so that a date or a time typed as it is shown is taken as typed:
// - Once a section is full (the "25" of a day), Qt moves on to the next one
//   by itself; a separator typed right after that is taken as that move,
//   instead of skipping one more section.
// - A section typed in part ("7" of an hour, "3" of a day) counts as that
//   number at once, so the value, and every figure that follows it, is what
//   the field shows; the digits stay as typed for the next one.
// - A text that no date can be made of (a year typed in part) is given up
//   when the picker is left or Enter is pressed, as Qt does, but not
//   silently: the error sound says so.

#include <functional>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

namespace Controles {

class DigitacaoPorSecoes {
  public:
    DigitacaoPorSecoes(QDateTimeEdit* seletor, QLineEdit* linha);

    // A key for the picker: `tratar` is the picker's own key handling.
    void Tecla(QKeyEvent* evento, const std::function<void()>& tratar);
    // Before the picker's own handling of the focus going away.
    void AntesDeSair();

    static bool Digito(const QKeyEvent& evento);

  private:
    bool SeparadorAntesDaSecao(const QKeyEvent& evento) const;
    void AdotarSecaoIncompleta();
    void AvisarSeForDescartado() const;

    QDateTimeEdit* seletor_;
    QLineEdit* linha_;
    bool avancouSozinho_ = false;
    bool saiu_ = false; // the focus went away since the flag was cleared
};

} // namespace Controles
