// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Desktop {

void CentralizarJanela(QWidget* janela)
{
    try {
        QScreen* tela = QGuiApplication::primaryScreen();
        if (janela == nullptr || tela == nullptr) {
            return;
        }
        const QRect area = tela->geometry();
        const QSize externo = janela->frameGeometry().size();
        // C++ integer division drops the fraction toward zero, also for a
        // window larger than the screen. The primary screen need not sit at
        // the origin of the virtual desktop, hence its offset.
        janela->move(area.x() + (area.width() - externo.width()) / 2,
                     area.y() + (area.height() - externo.height()) / 2);
    } catch (...) {
        // Placement is cosmetic: a failure leaves the window where it is.
    }
}

} // namespace Desktop
