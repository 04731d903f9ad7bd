// Placeholder until the main window lands.
#include "mainwindow/aplicativo.h"
TAplicativo* Aplicativo = nullptr;
TAplicativo::TAplicativo(QWidget* parent) : QWidget(parent) { Aplicativo = this; }
// An earlier window's destructor leaves the pointer alone if a later one has taken it over,
// because the comparison fails.
TAplicativo::~TAplicativo() { if (Aplicativo == this) Aplicativo = nullptr; }
bool TAplicativo::eventFilter(QObject* o, QEvent* e) { return QWidget::eventFilter(o, e); }
void TAplicativo::keyPressEvent(QKeyEvent* e) { QWidget::keyPressEvent(e); }
