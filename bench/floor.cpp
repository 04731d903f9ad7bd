// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The floors of the whole-process figures: the least a Qt Widgets program
// does to show a window of Vortelix's size.
//   vortelix_floor empty   a QWidget
//   vortelix_floor label   the same with one QLabel (the fonts are loaded)
//   vortelix_floor clock   the label set to hh:mm:ss every second
// Esc hides the window, as Vortelix's Esc does; the clock keeps ticking.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

class Janela : public QWidget {
  protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->key() == Qt::Key_Escape)
            hide();
        else
            QWidget::keyPressEvent(evento);
    }
};

} // namespace

int main(int argc, char** argv)
{
    const char* tipo = argc > 1 ? argv[1] : "";
    const bool rotulo = std::strcmp(tipo, "label") == 0;
    const bool relogio = std::strcmp(tipo, "clock") == 0;
    if (!rotulo && !relogio && std::strcmp(tipo, "empty") != 0) {
        std::fputs("usage: vortelix_floor empty|label|clock\n", stderr);
        return 1;
    }
    QApplication aplicacao(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Janela janela;
    janela.setWindowTitle(QStringLiteral("floor"));
    janela.setFixedSize(244, 232);
    QTimer tique;
    if (rotulo || relogio) {
        auto* texto = new QLabel(QStringLiteral("Sexta-feira, 17 de maio de 2024."), &janela);
        texto->setGeometry(15, 15, 205, 16);
        if (relogio) {
            auto atualizar = [texto] {
                texto->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
            };
            atualizar();
            QObject::connect(&tique, &QTimer::timeout, texto, atualizar);
            tique.start(1000);
        }
    }
    janela.show();
    return QApplication::exec();
}
