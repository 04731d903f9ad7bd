// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/tab_pages.h"

#include <QPaintEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <algorithm>

namespace Controles {

// What QTabWidget paints outside document mode, the pane frame, once per band
// that the event asks for, clipped to the band.
void PaginasEmFaixas::paintEvent(QPaintEvent* evento)
{
    if (documentMode()) {
        QTabWidget::paintEvent(evento);
        return;
    }
    QStyleOptionTabWidgetFrame opcao;
    initStyleOption(&opcao);
    opcao.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &opcao, this);
    QStylePainter pintor(this);
    const QRect pedido = evento->rect();
    for (int y = pedido.top(); y <= pedido.bottom(); y += kLinhasPorFaixa) {
        pintor.setClipRect(QRect(pedido.left(), y, pedido.width(),
                                 std::min(kLinhasPorFaixa, pedido.bottom() + 1 - y)));
        pintor.drawPrimitive(QStyle::PE_FrameTabWidget, opcao);
    }
}

} // namespace Controles
