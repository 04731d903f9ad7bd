// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/button_face.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace Controles {

namespace {

constexpr QPalette::ColorGroup kGrupos[] = {QPalette::Active, QPalette::Inactive,
                                            QPalette::Disabled};

// Base := Button in every group. Only the Base role is set on the widget, so
// every other role, Button included, keeps following the parent's palette.
void CopiarFace(QWidget* campo)
{
    QPalette paleta = campo->palette();
    bool muda = false;
    for (QPalette::ColorGroup grupo : kGrupos) {
        const QBrush face = paleta.brush(grupo, QPalette::Button);
        if (paleta.brush(grupo, QPalette::Base) != face) {
            paleta.setBrush(grupo, QPalette::Base, face);
            muda = true;
        }
    }
    // Nothing to write when the face is already there: that also ends the
    // PaletteChange this write itself sends.
    if (muda)
        campo->setPalette(paleta);
}

class SeguirFace : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::PaletteChange)
            CopiarFace(static_cast<QWidget*>(objeto));
        return false;
    }
};

} // namespace

void FundoDeFace(QWidget* campo)
{
    CopiarFace(campo);
    campo->installEventFilter(new SeguirFace(campo));
}

} // namespace Controles
