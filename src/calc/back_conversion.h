#pragma once
// Moving the civil date to an entered Julian day or civil stardate. The
// figures are not inverted: the date moves by the difference of the whole
// numbers and the page is recalculated from the pickers.

#include <cstdint>
#include <string_view>

namespace Calc {

// Days to add to DataTerrestre for a new Julian day text, against the old one.
std::int64_t DeslocamentoDiaJuliano(std::string_view textoAntigo, std::string_view textoNovo);

struct AjusteDataEstelar {
    std::int64_t dias = 0; // to add to the date of DataTerrestre
    double hora = 0;       // the new time of HoraTerrestre (fraction of a day)
};

// For CalculoDataTR. Throws Util::Falha when the new text is not a number.
AjusteDataEstelar CalculoDataTR(std::string_view textoAntigo, std::string_view textoNovo);

} // namespace Calc
