// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// PaginasEmFaixas: a QTabWidget whose pane frame is painted in horizontal
// bands of a few rows, with the same pixels. Qt's raster engine hands every
// blend of 96 or more spans to a pool of threads; the translucent edges of a
// style's pane frame, drawn whole, are such blends, and the window's first
// paint would start four threads (each with its stack and malloc arena) that
// a window this small never needs.

#include <QTabWidget>

namespace Controles {

class PaginasEmFaixas : public QTabWidget {
  public:
    using QTabWidget::QTabWidget;

    // Rows of one band: an edge drawn in it, one or two spans a row on either
    // side, stays below the engine's 96 spans.
    static constexpr int kLinhasPorFaixa = 32;

  protected:
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace Controles
