// Placeholder until the system sound lands.
#include "ui/system_sound.h"
namespace Ui {
void TocarSom(Util::TipoMensagem) {}
} // namespace Ui
