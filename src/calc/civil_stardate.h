#pragma once
// The civil stardate: the last five digits of the Julian day number, the
// decimal separator and the thousandths of the day.

#include <optional>
#include <string>

namespace Calc {

struct DataCivil {
    // DiaJuliano could not convert the date: the caller shows "Erro ao tentar
    // calcular a data estelar." before writing the texts (which then carry 0).
    bool falhaDiaJuliano = false;
    std::string diaJuliano;   // DataJuliana, grouped: "2.451.545"
    std::string dataEstelar;  // DataEstelar: "51545,000"
    // DataExtn; empty when the long date could not be written, a failure the
    // caller reports after writing the two texts above.
    std::optional<std::string> dataPorExtenso;
};

// From the date value of DataTerrestre and the value of HoraTerrestre.
// After it BotaoCalcularDE is enabled, and BotaoCalcularDJ while the
// fictional switch is off.
DataCivil CalculoDataER(double data, double hora);

} // namespace Calc
