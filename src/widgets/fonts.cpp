// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/fonts.h"

#include <QGuiApplication>

namespace Controles {

namespace {

// Never underlined, and said so: a window or control that sets this font
// takes no underline from the application's font (see FonteDaAplicacaoDurante).
QFont Fonte(const QString& familia)
{
    QFont fonte(familia);
    fonte.setPixelSize(11);
    fonte.setUnderline(false);
    return fonte;
}

} // namespace

QFont FontePadrao()
{
    return Fonte(QStringLiteral("Liberation Sans"));
}

QFont FonteEstreita()
{
    return Fonte(QStringLiteral("Liberation Sans Narrow"));
}

// QGuiApplication's, not QApplication's: the latter would announce the change
// to every widget and drop the platform theme's fonts for menus and hints.
FonteDaAplicacaoDurante::FonteDaAplicacaoDurante(const QFont& fonte)
    : anterior_(QGuiApplication::font())
{
    QFont faces = fonte;
    faces.setUnderline(!fonte.underline());
    QGuiApplication::setFont(faces);
}

FonteDaAplicacaoDurante::~FonteDaAplicacaoDurante()
{
    QGuiApplication::setFont(anterior_);
}

} // namespace Controles
