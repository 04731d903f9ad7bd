#include "platform/fonts.h"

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

} // namespace Plataforma
