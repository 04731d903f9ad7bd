// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Controles {
namespace {

// The pixels of each size (premultiplied ARGB32, rendered at build time) are
// stored compressed (src/CMakeLists.txt) and unpacked each time Qt asks for a
// pixmap: the window manager and the notification area take their copies when
// the icon is set or painted, and between those moments no size of any icon
// costs memory, neither in the program's file nor on its heap. Sizes, modes
// and scaling are chosen as Qt's own pixmap icons choose them.
class IconeComprimido : public QIconEngine {
  public:
    IconeComprimido(QString nome, std::initializer_list<int> tamanhos) : nome_(std::move(nome))
    {
        for (int tamanho : tamanhos)
            if (QResource(Caminho(tamanho)).isValid())
                tamanhos_.append(tamanho);
        std::sort(tamanhos_.begin(), tamanhos_.end());
    }

    QIconEngine* clone() const override { return new IconeComprimido(*this); }
    QString key() const override { return QStringLiteral("IconeComprimido"); }
    bool isNull() override { return tamanhos_.isEmpty(); }

    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        QList<QSize> tamanhos;
        if (modo == QIcon::Normal && estado == QIcon::Off)
            for (int tamanho : tamanhos_)
                tamanhos.append(QSize(tamanho, tamanho));
        return tamanhos;
    }

    QSize actualSize(const QSize& pedido, QIcon::Mode, QIcon::State) override
    {
        if (tamanhos_.isEmpty())
            return {};
        return Exibido(Escolhido(pedido), pedido);
    }

    QPixmap pixmap(const QSize& pedido, QIcon::Mode modo, QIcon::State estado) override
    {
        return scaledPixmap(pedido, modo, estado, 1.0);
    }

    QPixmap scaledPixmap(const QSize& pedido, QIcon::Mode modo, QIcon::State, qreal) override
    {
        if (tamanhos_.isEmpty())
            return {};
        const int tamanho = Escolhido(pedido);
        QPixmap imagem = Pixels(tamanho);
        const QSize exibido = Exibido(tamanho, pedido);
        if (imagem.size() != exibido)
            imagem = imagem.scaled(exibido, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (modo != QIcon::Normal && !imagem.isNull()) {
            // What the style makes of the normal pixmap for the other modes.
            QStyleOption opcao(0);
            opcao.palette = QGuiApplication::palette();
            const QPixmap gerada = QApplication::style()->generatedIconPixmap(modo, imagem, &opcao);
            if (!gerada.isNull())
                imagem = gerada;
        }
        return imagem;
    }

    void paint(QPainter* pintor, const QRect& retangulo, QIcon::Mode modo,
               QIcon::State estado) override
    {
        const QPaintDevice* dispositivo = pintor->device();
        const qreal razao =
            dispositivo ? dispositivo->devicePixelRatio() : qApp->devicePixelRatio();
        pintor->drawPixmap(retangulo, scaledPixmap(retangulo.size() * razao, modo, estado, razao));
    }

  private:
    QString Caminho(int tamanho) const
    {
        return QStringLiteral(":/icones/%1-%2.argb").arg(nome_).arg(tamanho);
    }

    // The smallest size that covers the request, or else the largest.
    int Escolhido(const QSize& pedido) const
    {
        const qint64 area = qint64{pedido.width()} * pedido.height();
        for (int tamanho : tamanhos_)
            if (qint64{tamanho} * tamanho >= area)
                return tamanho;
        return tamanhos_.back();
    }

    // A size larger than the request is shown scaled down into it.
    static QSize Exibido(int tamanho, const QSize& pedido)
    {
        QSize exibido(tamanho, tamanho);
        if (exibido.width() > pedido.width() || exibido.height() > pedido.height())
            exibido.scale(pedido, Qt::KeepAspectRatio);
        return exibido;
    }

    // One size's pixels, unpacked into a buffer that the pixmap owns.
    QPixmap Pixels(int tamanho) const
    {
        const QResource recurso(Caminho(tamanho));
        auto* bytes = new QByteArray(recurso.uncompressedData());
        if (bytes->size() != qsizetype{tamanho} * tamanho * 4) {
            delete bytes;
            return {};
        }
        QImage imagem(
            reinterpret_cast<const uchar*>(bytes->constData()), tamanho, tamanho, tamanho * 4,
            QImage::Format_ARGB32_Premultiplied,
            [](void* dados) { delete static_cast<QByteArray*>(dados); }, bytes);
        return QPixmap::fromImage(std::move(imagem));
    }

    QString nome_;
    QList<int> tamanhos_;
};

QIcon Icone(const QString& nome, std::initializer_list<int> tamanhos)
{
    return QIcon(new IconeComprimido(nome, tamanhos));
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
