// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/bevel_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace Controles {

PainelChanfrado::PainelChanfrado(Chanfro externo, Chanfro interno, int borda, QWidget* parent)
    : QFrame(parent), externo_(externo), interno_(interno), borda_(borda)
{
    setFrameShape(QFrame::NoFrame);
}

int PainelChanfrado::Margem() const
{
    return (externo_ != Chanfro::Nenhum ? 1 : 0) + borda_ + (interno_ != Chanfro::Nenhum ? 1 : 0);
}

void PainelChanfrado::paintEvent(QPaintEvent* evento)
{
    // The panel paints its bevels only. A repaint inside the inner bevel (a
    // child's, such as a ticking field) would paint nothing: no painter then.
    const int margem = Margem();
    if (rect().adjusted(margem, margem, -margem, -margem).contains(evento->rect()))
        return;
    QPainter pintor(this);
    QRect area = rect();
    // Light on the top and left edges and dark on the others for a raised
    // bevel, the reverse for a lowered one.
    auto chanfrar = [&](Chanfro chanfro) {
        if (chanfro == Chanfro::Nenhum)
            return;
        qDrawShadePanel(&pintor, area, palette(), chanfro == Chanfro::Rebaixado, 1);
        area.adjust(1, 1, -1, -1);
    };
    chanfrar(externo_);
    area.adjust(borda_, borda_, -borda_, -borda_);
    chanfrar(interno_);
}

} // namespace Controles
