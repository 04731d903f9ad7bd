// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Small factories for the pixel-placed controls of the main window: each one
// names the control, places it at its x,y w×h and gives it the look
// its kind has throughout the window.

#include "widgets/bevel_panel.h"
#include "widgets/fonts.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QFrame;
class QLabel;
class QLineEdit;
class QTabBar;
class QToolButton;
class QWidget;

namespace Controles {
class AjusteNumerico;
}

namespace Janelas {

using Controles::PainelChanfrado;

namespace Layout {

using Controles::AjusteNumerico;
using Controles::FonteEstreita;
using Controles::FontePadrao;

// A label naming a field stands to its left: its right edge stays where it is
// placed, whatever the font does to the text's width.
QLabel* RotuloDeCampo(QWidget* pai, const char* nome, const QString& texto, QRect lugar,
                      bool negrito = false);
// A label after a control (units): its left edge stays.
QLabel* RotuloDeUnidade(QWidget* pai, const char* nome, const QString& texto, QRect lugar);

QLineEdit* Entrada(QWidget* pai, const char* nome, const QString& texto, const QString& dica,
                   QRect lugar);
// Read-only, button-face background, still reachable with Tab.
QLineEdit* Resultado(QWidget* pai, const char* nome, const QString& dica, QRect lugar,
                     const QFont& fonte = FonteEstreita());

AjusteNumerico* Ajuste(QWidget* pai, const char* nome, Qt::Orientation orientacao, QLineEdit* edit,
                       int minimo, int maximo, int posicao, const QString& dica, QRect lugar);

// `glifo` names one of Controles::Glifo's pictures.
QToolButton* BotaoRapido(QWidget* pai, const char* nome, const QString& glifo, const QString& dica,
                         QRect lugar, bool habilitado);

PainelChanfrado* Painel(QWidget* pai, const char* nome, PainelChanfrado::Chanfro externo,
                        PainelChanfrado::Chanfro interno, int borda, QRect lugar);
// Fills its parent, as the background panels of the pages do.
PainelChanfrado* PainelDeFundo(QWidget* pai, const char* nome);

QFrame* Separador(QWidget* pai, const char* nome, QRect lugar);

// Narrower tab padding than the style's, so that the captions of a small page
// control fit side by side (Qt's tab bars do not wrap into rows).
void AbasCompactas(QTabBar* abas);

} // namespace Layout

} // namespace Janelas
