// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// CampoDeData: the date picker of the stardate page, a QDateEdit with a
// drop-down calendar, typed section by section (DigitacaoPorSecoes), and:
// - The day typed is kept while the month and year are typed after it: over
//   31/12/2026, "29" then "02" shows 28/02/2026 (there is no 29/02/2026), and
//   the year 2024 then gives back 29/02/2024, as typed.

#include "widgets/section_typing.h"

#include <QDate>
#include <QDateEdit>

class QFocusEvent;
class QKeyEvent;

namespace Plataforma {

class CampoDeData : public QDateEdit {
    Q_OBJECT
  public:
    explicit CampoDeData(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    QValidator::State validate(QString& texto, int& posicao) const override;

  private:
    DigitacaoPorSecoes digitacao_;
    int diaDigitado_ = 0;      // 0: none kept
    QDate dataDigitada_;       // the date the last key left
    bool devolverDia_ = false; // while a month or year digit is handled
};

} // namespace Plataforma
