// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/icons.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <initializer_list>

namespace Controles {
namespace {

// The raw pixels of each size (premultiplied ARGB32, rendered at build time)
// become the icon's pixmaps directly: no image decoder, no format plugins.
// The resources are stored uncompressed (src/CMakeLists.txt), so the pixels
// stay in the program's read-only data for its whole life and the pixmaps
// read them there: no icon size costs heap memory.
QIcon Icone(const QString& nome, std::initializer_list<int> tamanhos)
{
    QIcon icone;
    for (int tamanho : tamanhos) {
        const QResource recurso(QStringLiteral(":/icones/%1-%2.argb").arg(nome).arg(tamanho));
        if (recurso.compressionAlgorithm() != QResource::NoCompression ||
            recurso.size() != qint64{tamanho} * tamanho * 4)
            continue;
        const QImage imagem(recurso.data(), tamanho, tamanho, tamanho * 4,
                            QImage::Format_ARGB32_Premultiplied);
        icone.addPixmap(QPixmap::fromImage(imagem));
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

} // namespace Controles
