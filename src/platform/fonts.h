#pragma once
// The two fonts of the windows: a regular sans serif for labels and inputs,
// and a narrow one for the long results. Liberation Sans and Liberation Sans
// Narrow have the metrics of the classic "MS Sans Serif" and "Arial Narrow"
// the layouts are measured in, and are sized in pixels (11 px, 8 pt at
// 96 dpi) so that the pixel-placed layouts hold at any screen density.

#include <QFont>

namespace Plataforma {

QFont FontePadrao();
QFont FonteEstreita();

} // namespace Plataforma
