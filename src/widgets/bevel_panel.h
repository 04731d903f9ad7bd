// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// PainelChanfrado: a double-bevelled panel: a one-pixel outer bevel
// at its edge, a border of plain face colour, then a one-pixel inner bevel.
// Children are placed relative to the panel's outer corner, the bevels being
// painted over the client area.

#include <QFrame>

namespace Controles {

class PainelChanfrado : public QFrame {
  public:
    enum class Chanfro { Nenhum, Elevado, Rebaixado };

    PainelChanfrado(Chanfro externo, Chanfro interno, int borda, QWidget* parent = nullptr);

    // Width taken by the bevels and the border on each side.
    int Margem() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    Chanfro externo_;
    Chanfro interno_;
    int borda_;
};

} // namespace Controles
