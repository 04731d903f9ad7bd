// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// CampoDeHora: a time picker whose text costs little to rewrite, for a picker
// that code sets every second (the clock it follows). It looks, reads, edits
// and answers a screen reader as a QTimeEdit does, save that the reader's
// edits are made once its call has been answered; three things are cheaper:
// - While disabled (nobody can edit it), DefinirHora writes the time's text
//   and nothing else. Changing QTimeEdit's own value makes Qt parse the new
//   text back (QDateTimeEdit caches the parse of every value it holds), and
//   that with Qt's formatting would cost a third of a tick. QTimeEdit's value
//   then lags behind what is shown; it catches up as the picker is enabled,
//   and time() is what is shown throughout.
// - Enabled, DefinirHora sets a valid time without checking the text again:
//   QTimeEdit formats the value itself, so that check can only accept it.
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
#include <optional>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QPaintEvent;
class QShowEvent;

namespace Controles {

class CampoDeHora : public QTimeEdit {
    Q_OBJECT
  public:
    explicit CampoDeHora(QWidget* parent = nullptr);

    // As setTime: the time shown, the change signal (unless blocked) and
    // the accessibility events. hora must be valid.
    void DefinirHora(QTime hora);

    // The time shown. It hides QDateTimeEdit::time(), which lags behind it
    // while DefinirHora sets the disabled picker.
    QTime time() const;

  protected:
    QValidator::State validate(QString& texto, int& posicao) const override;
    StepEnabled stepEnabled() const override;
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;

  private:
    void DispensarModelagem();
    void EscreverTexto(QTime hora);
    void AlcancarOTexto();

    DigitacaoPorSecoes digitacao_;
    // The time DefinirHora has shown ahead of QTimeEdit's value.
    std::optional<QTime> adiantada_;
    int cursorAntes_ = 0;
    bool textoProprio_ = false;
    bool pintado_ = false;
};

} // namespace Controles
