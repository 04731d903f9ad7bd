#include "platform/fonts.h"

#include <QGuiApplication>

namespace Plataforma {

QFont FontePadrao()
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(11);
    return fonte;
}

QFont FonteEstreita()
{
    QFont fonte(QStringLiteral("Liberation Sans Narrow"));
    fonte.setPixelSize(11);
    return fonte;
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

} // namespace Plataforma
