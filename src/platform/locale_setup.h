#pragma once
// Reads the user's locale once at start into Util::Configuracao().

class QLocale;

namespace Ui {

void AplicarLocale(const QLocale& locale);

} // namespace Ui
