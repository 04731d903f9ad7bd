// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// CampoDeHora: a time picker whose text costs little to rewrite, for a picker
// that code sets every second (the clock it follows). It looks, reads, edits
// and answers a screen reader as a QTimeEdit does, save that the reader's
// edits are made once its call has been answered; two things are cheaper:
// - DefinirHora sets a valid time without parsing the text back: QTimeEdit
//   formats the value itself, so checking that text again can only accept it.
// - Once the picker has been painted, its text is laid out without OpenType
//   shaping. A time is digits and separators, which no font joins or
//   substitutes; the glyphs and advances, kerning included, then come
//   straight from the font, and the text draws where shaping puts it (the
//   tests compare the pixels). The font that says so is a second font engine
//   to load (about 2 M instructions), which waits until after the first
//   paint, for the first time set after it.
// Typed into, it takes a time typed as it is shown (DigitacaoPorSecoes).

#include "widgets/section_typing.h"

#include <QTime>
#include <QTimeEdit>

class QFocusEvent;
class QKeyEvent;
class QPaintEvent;

namespace Controles {

class CampoDeHora : public QTimeEdit {
    Q_OBJECT
  public:
    explicit CampoDeHora(QWidget* parent = nullptr);

    // As setTime: the value, the text, the change signal (unless blocked) and
    // the accessibility events. hora must be valid.
    void DefinirHora(QTime hora);

  protected:
    QValidator::State validate(QString& texto, int& posicao) const override;
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

  private:
    DigitacaoPorSecoes digitacao_;
    bool textoProprio_ = false;
    bool pintado_ = false;
};

} // namespace Controles
