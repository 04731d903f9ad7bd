#pragma once
// The two fonts of the windows. The design's "MS Sans Serif 8pt" and "Arial
// Narrow 8pt" are absent on Linux: Liberation Sans and Liberation Sans Narrow
// are their metric stand-ins, sized in pixels (11 px, 8 pt at 96 dpi) so that
// the pixel-placed layouts hold at any screen density.

#include <QFont>

namespace Ui {

QFont FontePadrao();
QFont FonteEstreita();

} // namespace Ui
