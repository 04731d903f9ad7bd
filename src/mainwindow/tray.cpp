// Notification icon, showing, placing and hiding the window, and its keys.
#include "mainwindow/aplicativo.h"

#include <QtGlobal>

// The icons live in a static library, whose resource object nothing else
// references: pull it in here so ":/icones/..." exists before the window is built.
static int CarregarRecursos()
{
    Q_INIT_RESOURCE(resources);
    return 0;
}
[[maybe_unused]] static const int recursosCarregados = CarregarRecursos();

void TAplicativo::FormCreate() {}
void TAplicativo::FormDestroy() {}
void TAplicativo::FormActivate() { show(); }
void TAplicativo::FormDeactivate() { hide(); }
void TAplicativo::FormKeyDown(int, Qt::KeyboardModifiers) {}
void TAplicativo::BotaoFecharClick() { close(); }
void TAplicativo::MenuFlutuantePopup() {}
void TAplicativo::MensagemBandeja(QSystemTrayIcon::ActivationReason) {}
QRect TAplicativo::RectBarraDeTarefas() const { return {}; }
