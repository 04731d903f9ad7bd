// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// BotaoDeGlifo: the small flat button that shows only a picture. A mouse
// click does not take the focus from the field being worked on, but Tab
// reaches the button (a disabled one is skipped), a frame drawn inside its
// edge shows that it has the focus, and Space, Enter and Return press it.

#include <QToolButton>

namespace Controles {

class BotaoDeGlifo : public QToolButton {
    Q_OBJECT
  public:
    explicit BotaoDeGlifo(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

} // namespace Controles
