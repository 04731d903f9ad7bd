// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/fonts.h"

#include <QGuiApplication>
#include <QWidget>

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

void HerdarFontesSobFolhaDeEstilo(QWidget* raiz)
{
    // Parents come before their children.
    for (QWidget* controle : raiz->findChildren<QWidget*>()) {
        const QWidget* pai = controle->parentWidget();
        if (controle->isWindow() || !pai->testAttribute(Qt::WA_StyleSheet))
            continue;
        const QFont propria = controle->font();
        QFont herdada = propria.resolve(pai->font());
        herdada.setResolveMask(propria.resolveMask() | pai->font().resolveMask());
        controle->setFont(herdada);
    }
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
