#include "calc/civil_stardate.h"

#include "util/date_text.h"
#include "util/failure.h"
#include "util/format_settings.h"
#include "util/number_text.h"

namespace Calc {

DataCivil CalculoDataER(double data, double hora)
{
    DataCivil resultado;
    const std::int64_t j = Util::DiaJuliano(data, &resultado.falhaDiaJuliano);
    const std::int64_t t = Util::MilesimosDoDia(hora);
    resultado.diaJuliano = Util::AgruparMilhares(j);
    resultado.dataEstelar = Util::UltimosDigitos(5, j) + Util::Configuracao().separadorDecimal +
                            Util::ZerosAEsquerda(3, t);
    try {
        resultado.dataPorExtenso = Util::DataPorExtenso(data);
    } catch (const Util::Falha&) {
        // Left empty: the caller reports it once the two figures are written.
    }
    return resultado;
}

} // namespace Calc
