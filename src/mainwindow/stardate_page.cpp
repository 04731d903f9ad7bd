// Placeholder until the stardate page lands.
#include "mainwindow/aplicativo.h"
void TAplicativo::ConectarPaginaData() {}
void TAplicativo::DataHoraTerrestreChange() {}
void TAplicativo::CalculoDataEX(double, double) {}
void TAplicativo::CalculoDataER(double, double) {}
void TAplicativo::CalculoDataEF(double, double) {}
void TAplicativo::BotaoAjustarClick() {}
void TAplicativo::BotaoEditarClick() {}
void TAplicativo::ContadorTimer() {}
void TAplicativo::OpcaoFormatoClick() {}
double TAplicativo::ValorDataTerrestre() const { return 36526; }
double TAplicativo::ValorHoraTerrestre() const { return 0; }
void TAplicativo::DefinirDataTerrestre(double) {}
void TAplicativo::DefinirHoraTerrestre(double) {}
