// Placeholder until window centring lands.
#include "ui/window_placement.h"
namespace Util {
void CentralizarJanela(QWidget*) {}
} // namespace Util
