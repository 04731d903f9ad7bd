// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// CampoDeData: the date picker of the stardate page, a QDateEdit with a
// drop-down calendar, typed section by section (DigitacaoPorSecoes), and:
// - The day typed is kept while the month and year are typed after it: over
//   31/12/2026, "29" then "02" shows 28/02/2026 (there is no 29/02/2026), and
//   the year 2024 then gives back 29/02/2024, as typed.
// - Alt+Down and F4 open the calendar, as they open a combo box's list,
//   instead of stepping the date. Assistive technology is told when the
//   calendar shows and hides (the picker's "expanded" state).

#include "widgets/section_typing.h"

#include <QDate>
#include <QDateEdit>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;

namespace Controles {

class CampoDeData : public QDateEdit {
    Q_OBJECT
  public:
    explicit CampoDeData(QWidget* parent = nullptr);

    // Opens the drop-down calendar, as a click on the picker's arrow does;
    // nothing happens while the picker is disabled. Closes it, and tells
    // whether it shows.
    void AbrirCalendario();
    void FecharCalendario();
    bool CalendarioAberto() const;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    QValidator::State validate(QString& texto, int& posicao) const override;
    void mousePressEvent(QMouseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QWidget* Calendario() const;
    void VigiarCalendario();
    void AvisarExpansao();

    DigitacaoPorSecoes digitacao_;
    int diaDigitado_ = 0;      // 0: none kept
    QDate dataDigitada_;       // the date the last key left
    bool devolverDia_ = false; // while a month or year digit is handled
    bool calendarioVigiado_ = false;
};

} // namespace Controles
