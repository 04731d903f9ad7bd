// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/glyph_button.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace Controles {

BotaoDeGlifo::BotaoDeGlifo(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
}

void BotaoDeGlifo::paintEvent(QPaintEvent* /*evento*/)
{
    QStylePainter pintor(this);
    QStyleOptionToolButton opcao;
    initStyleOption(&opcao);
    // The style's own focus mark would sit on the glyph (or be left out, in
    // some styles): the button draws its frame itself, around the glyph.
    opcao.state &= ~QStyle::State_HasFocus;
    pintor.drawComplexControl(QStyle::CC_ToolButton, opcao);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect foco;
    foco.initFrom(this);
    foco.rect = rect().adjusted(1, 1, -1, -1);
    foco.backgroundColor = palette().color(QPalette::Button);
    pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
}

void BotaoDeGlifo::keyPressEvent(QKeyEvent* evento)
{
    // Buttons take Space by themselves; Enter and Return press this one too.
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    if (enter && !evento->isAutoRepeat() &&
        (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QToolButton::keyPressEvent(evento);
}

} // namespace Controles
