/*
 * Paints up to two one-pixel bevels, one inside the other with a gap between, and reports their
 * total thickness per side.
 */
#include "mainwindow/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

PainelChanfrado::PainelChanfrado(Chanfro externo, Chanfro interno, int borda, QWidget* parent)
    : QFrame(parent), externo_(externo), interno_(interno), borda_(borda)
{
    setFrameShape(QFrame::NoFrame);
}

int PainelChanfrado::Margem() const
{
    // With both bevels and borda_ 2: 1 + 2 + 1 = 4 pixels.
    return (externo_ != Chanfro::Nenhum ? 1 : 0) + borda_ + (interno_ != Chanfro::Nenhum ? 1 : 0);
}

void PainelChanfrado::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    QRect area = rect();
    auto chanfrar = [&](Chanfro chanfro) {
        if (chanfro == Chanfro::Nenhum)
            return;
        qDrawShadeRect(&pintor, area, palette(), chanfro == Chanfro::Rebaixado, 1, 0);
        // Moves inward only after drawing, so an absent bevel takes no space, as in Margem().
        area.adjust(1, 1, -1, -1);
    };
    chanfrar(externo_);
    area.adjust(borda_, borda_, -borda_, -borda_);
    chanfrar(interno_);
}
