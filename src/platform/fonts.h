#pragma once
// The two fonts of the windows: Liberation Sans, regular, for labels and
// inputs, and Liberation Sans Narrow for the long results. The windows place
// every control at fixed pixel positions sized for these fonts' widths, so
// both are set in pixels (11 px, 8 pt at 96 dpi): the layouts hold at any
// screen density.

#include <QFont>

namespace Plataforma {

QFont FontePadrao();
QFont FonteEstreita();

} // namespace Plataforma
