// Placeholder until the single-instance lock lands.
#include "ui/single_instance.h"
namespace Ui {
InstanciaUnica::InstanciaUnica(const QString& nome) : caminho_(nome) {}
InstanciaUnica::~InstanciaUnica() = default;
bool InstanciaUnica::Adquirir() { return true; }
} // namespace Ui
