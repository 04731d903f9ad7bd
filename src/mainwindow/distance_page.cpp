// Placeholder until the distance page handlers land.
#include "mainwindow/aplicativo.h"

void TAplicativo::ConectarPaginaDistancias() {}
void TAplicativo::DistaValorALChange() {}
void TAplicativo::CalculoDistaX(const QString&) {}
