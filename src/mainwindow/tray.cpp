// Placeholder until the tray behaviour lands.
#include "mainwindow/aplicativo.h"

void TAplicativo::FormCreate() {}
void TAplicativo::FormDestroy() {}
void TAplicativo::FormActivate() { show(); }
void TAplicativo::FormDeactivate() { hide(); }
void TAplicativo::FormKeyDown(int, Qt::KeyboardModifiers) {}
void TAplicativo::BotaoFecharClick() { close(); }
void TAplicativo::MenuFlutuantePopup() {}
void TAplicativo::MensagemBandeja(QSystemTrayIcon::ActivationReason) {}
QRect TAplicativo::RectBarraDeTarefas() const { return {}; }
