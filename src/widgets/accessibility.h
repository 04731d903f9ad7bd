// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// What assistive technology (a screen reader, through AT-SPI) learns about the
// controls: each has a name to say and a role that tells how to use it. Beside
// the helper below, this file gives the up-down spinner its role (a spin
// button whose actions step the bound edit), the glyph buttons a press action
// that answers the reader before the click runs, CaixaDeMarcar a toggle action
// that does the same, the date and time pickers an editable text whose edits
// are made once the reader's call has been answered, the date picker the
// action that opens its calendar, and the main window, a plain widget, the
// role of a window; Qt picks these up from the application's start.

#include <QCheckBox>
#include <QString>

class QLabel;
class QWidget;

namespace Controles {

// A check box whose toggle through a screen reader clicks it, as the mouse
// and the keyboard do, once the reader's call has been answered: a handler
// that follows its clicks runs for every tick the user makes, once, and for
// none the program sets. (Qt's own check box toggles without a click, and
// its accessible interface comes before any the program installs for it.)
class CaixaDeMarcar : public QCheckBox {
    Q_OBJECT
  public:
    using QCheckBox::QCheckBox;
};

// The label names the control: it becomes the label's buddy (the "labelled
// by" relation screen readers follow) and the control's accessible name is
// `nome`, or the label's text without its closing colon.
void Rotular(QLabel* rotulo, QWidget* controle, const QString& nome = QString());

} // namespace Controles
