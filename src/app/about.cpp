// Placeholder until the About message lands.
#include "mainwindow/aplicativo.h"

void TAplicativo::BotaoSobreClick() {}
