// Placeholder until the warp page handlers land.
#include "mainwindow/aplicativo.h"

void TAplicativo::ConectarPaginaDobra() {}
bool TAplicativo::NumeroKeyPress(QChar&) { return true; }
void TAplicativo::FatorValor1Change() {}
void TAplicativo::DistaValor1Change() {}
void TAplicativo::CalculoDobra1(const QString&, const QString&) {}
void TAplicativo::FatorValor2Change() {}
void TAplicativo::CalculoDobra2(const QString&, const QString&, const QString&, const QString&,
                                const QString&) {}
void TAplicativo::DistaValor3Change() {}
void TAplicativo::CalculoDobra3(const QString&, const QString&, const QString&, const QString&,
                                const QString&) {}
