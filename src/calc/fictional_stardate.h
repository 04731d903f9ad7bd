#pragma once
// The stardate of the television series: thousands count years from 2323,
// three digits the thousandths of the year, one decimal the tenth of the day.
// Leap years are those divisible by 4, without the century exception.

#include <string>
#include <string_view>

namespace Calc {

struct DataFiccional {
    std::string dataEstelar;  // "41003,1"
    bool anoInferior = false; // year < 2324: "Ano inferior ao de referência (2324)!" is due
};

// Throws Util::Falha when a field of the date or time cannot be read.
DataFiccional CalculoDataEF(double data, double hora);

struct DataHoraFiccional {
    std::string data; // "25/2/2364": day, month, year without leading zeros
    std::string hora; // "14:24": hours, minutes without leading zeros
};

// The texts the pickers receive for a stardate text. The pickers read them
// with Util::LerData and Util::LerHora, which refuse some of them (a negative
// or 24-hour time, a year outside 1..9999).
DataHoraFiccional CalculoDataTF(std::string_view texto);

} // namespace Calc
