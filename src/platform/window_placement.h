#pragma once

class QWidget;

namespace Plataforma {

// Moves the window (outer size) to the centre of the primary screen.
// Failures are swallowed.
void CentralizarJanela(QWidget* janela);

} // namespace Plataforma
