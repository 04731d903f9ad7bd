#include "platform/icons.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <initializer_list>

namespace Plataforma {
namespace {

// The raw pixels of each size (premultiplied ARGB32, rendered at build time)
// become the icon's pixmaps directly: no image decoder, no format plugins.
QIcon Icone(const QString& nome, std::initializer_list<int> tamanhos)
{
    QIcon icone;
    for (int tamanho : tamanhos) {
        const QResource recurso(QStringLiteral(":/icones/%1-%2.argb").arg(nome).arg(tamanho));
        const QByteArray pixels = recurso.uncompressedData();
        if (pixels.size() != qsizetype{tamanho} * tamanho * 4)
            continue;
        const QImage imagem(reinterpret_cast<const uchar*>(pixels.constData()), tamanho, tamanho,
                            tamanho * 4, QImage::Format_ARGB32_Premultiplied);
        // The pixmap may share the image's memory: give it a copy of its own.
        icone.addPixmap(QPixmap::fromImage(imagem.copy()));
    }
    return icone;
}

} // namespace

QIcon IconeDaJanela()
{
    return Icone(QStringLiteral("vortelix"), {16, 32, 64, 128});
}

QIcon IconeDaBandeja()
{
    return Icone(QStringLiteral("vortelix"), {16, 22, 24, 32, 48, 64, 128});
}

QIcon Glifo(const QString& nome)
{
    return Icone(nome, {16, 32});
}

} // namespace Plataforma
