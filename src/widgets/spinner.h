// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// AjusteNumerico: an up-down spinner bound to an edit. An arrow click, or the
// Up/Down key in the bound edit, steps the whole number in the edit by 1 within
// [minimo, maximo] without wrapping, and writes the value grouped with the
// locale's thousands separator ("1.000"); the write fires the edit's
// textChanged like typing does.

#include <QWidget>

class QLineEdit;

namespace Controles {

class AjusteNumerico : public QWidget {
    Q_OBJECT
  public:
    AjusteNumerico(Qt::Orientation orientacao, QWidget* parent = nullptr);

    void Associar(QLineEdit* edit); // the bound edit; the spinner sits at its right edge
    void DefinirIntervalo(int minimo, int maximo);
    void DefinirPosicao(int posicao);
    int Posicao() const;
    int Minimo() const;
    int Maximo() const;
    QLineEdit* Associado() const;

    void Incrementar(); // up or right arrow
    void Decrementar(); // down or left arrow

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    QSize sizeHint() const override;

  private:
    struct Estado;
    Estado* estado_;
};

} // namespace Controles
