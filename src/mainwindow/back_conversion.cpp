// Placeholder until the back-conversions land.
#include "mainwindow/aplicativo.h"

void TAplicativo::BotaoCalcularDJClick() {}
void TAplicativo::BotaoCalcularDEClick() {}
void TAplicativo::CalculoDataTR(const QString&, const QString&) {}
void TAplicativo::CalculoDataTF(const QString&) {}
