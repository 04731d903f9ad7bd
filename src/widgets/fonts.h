// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The two fonts of the windows: Liberation Sans, regular, for labels and
// inputs, and Liberation Sans Narrow for the long results. The windows place
// every control at fixed pixel positions sized for these fonts' widths, so
// both are set in pixels (11 px, 8 pt at 96 dpi): the layouts hold at any
// screen density.

#include <QFont>

class QWidget;

namespace Controles {

QFont FontePadrao();
QFont FonteEstreita();

// Under a style sheet Qt gives a control whose parent the sheet styles the
// application's font instead of its parent's. A sheet that names only colours
// would then draw the window in the system's font, and the controls built
// under FonteDaAplicacaoDurante would keep its underline. This gives each such
// control below `raiz` the font it has without a sheet: its own settings over
// its parent's font. Fonts a sheet names still apply, since its rules come
// over a control's own font. Without a sheet it changes nothing. A control
// whose font is set after the build passes it on to its parts through it.
void HerdarFontesSobFolhaDeEstilo(QWidget* raiz);

// While it lives, the application's default font takes its faces from the
// one given; then the one before is back. Qt lays out a new line edit's text
// once in the application's font before the edit takes its window's, which
// loads that font's faces for nothing; controls built under their window's
// faces spare them. The application's font differs from the one given by its
// underline alone, which needs no face: a control whose font came out equal
// to the application's would keep it as the application's, not as inherited
// from its parent, and a painter on an image would then draw that control's
// font in the system's. The two fonts above say that they are not
// underlined, so that what sets them takes nothing from it. Windows already
// made keep their fonts: the change Qt announces to them is delivered by the
// event loop, when the font before is back.
class FonteDaAplicacaoDurante {
  public:
    explicit FonteDaAplicacaoDurante(const QFont& fonte);
    ~FonteDaAplicacaoDurante();
    FonteDaAplicacaoDurante(const FonteDaAplicacaoDurante&) = delete;
    FonteDaAplicacaoDurante& operator=(const FonteDaAplicacaoDurante&) = delete;

  private:
    QFont anterior_;
};

} // namespace Controles
