// Placeholder until the locale set-up lands.
#include "ui/locale_setup.h"
namespace Ui {
void AplicarLocale(const QLocale&) {}
} // namespace Ui
