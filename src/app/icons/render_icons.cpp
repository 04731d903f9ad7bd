// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Build tool: renders each SVG icon at the given pixel sizes, as Qt's SVG
// icon engine renders them, so that the program shows the same pixels
// without loading the SVG module at run time.
//   render_icons OUTPUT_DIR SVG... -- SIZE...
// writes OUTPUT_DIR/<name>-<size>.argb for every SVG and size: the raw
// pixels of a QImage in Format_ARGB32_Premultiplied, row after row, in this
// machine's byte order. Raw, because reading a PNG through QImageReader
// loads every image format plugin, the SVG one among them.
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    QStringList svgs;
    QList<int> tamanhos;
    bool depois = false;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--"))
            depois = true;
        else if (depois)
            tamanhos << arg.toInt();
        else
            svgs << arg;
    }
    if (argc < 2 || svgs.isEmpty() || tamanhos.isEmpty()) {
        std::fputs("usage: render_icons OUTPUT_DIR SVG... -- SIZE...\n", stderr);
        return 1;
    }
    const QString destino = QString::fromLocal8Bit(argv[1]);
    for (const QString& svg : svgs) {
        QSvgRenderer desenho(svg);
        if (!desenho.isValid()) {
            std::fprintf(stderr, "render_icons: cannot read %s\n", qPrintable(svg));
            return 1;
        }
        for (int tamanho : tamanhos) {
            QSize real = desenho.defaultSize();
            real.scale(tamanho, tamanho, Qt::KeepAspectRatio);
            QImage imagem(real, QImage::Format_ARGB32_Premultiplied);
            imagem.fill(0);
            QPainter pintor(&imagem);
            desenho.render(&pintor);
            pintor.end();
            const QString saida = QStringLiteral("%1/%2-%3.argb")
                                      .arg(destino, QFileInfo(svg).completeBaseName())
                                      .arg(tamanho);
            QFile arquivo(saida);
            const auto bytes = static_cast<qint64>(imagem.width()) * imagem.height() * 4;
            if (imagem.bytesPerLine() != imagem.width() * 4 ||
                !arquivo.open(QIODevice::WriteOnly) ||
                arquivo.write(reinterpret_cast<const char*>(imagem.constBits()), bytes) != bytes) {
                std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(saida));
                return 1;
            }
        }
    }
    return 0;
}
