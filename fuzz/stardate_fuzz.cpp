// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The stardate page's calculators: the civil and the fictional stardate of
// the values of fields 1 and 2 (date and time, C-locale numbers), the
// back-conversions of the texts of fields 3 (old) and 4 (new), and the
// clock's date.
//
// Nothing throws; the figures have the page's shapes; the stardates written
// convert back to the day and time they were made from.
#include "calc/back_conversion.h"
#include "calc/calendar.h"
#include "calc/civil_stardate.h"
#include "calc/date_entry.h"
#include "calc/fictional_stardate.h"
#include "fuzz_support.h"
#include "util/date_text.h"
#include "util/number_text.h"

#include <cmath>

namespace {

using namespace Fuzz;

bool NoCalendario(double data)
{
    return Calc::DiaDoCalendario(data).Ok();
}

void Civil(double data, double hora)
{
    const Calc::DataCivil civil =
        SemExcecao("CalculoDataER", [&] { return Calc::CalculoDataER(data, hora); });
    const std::string& decimal = Util::Configuracao().separadorDecimal;
    std::string_view estelar = civil.dataEstelar;
    std::string dia, milesimos;
    FUZZ_EXIGIR(Digitos(estelar, dia) >= 1 && Consumir(estelar, decimal) &&
                    Digitos(estelar, milesimos) == 3 && estelar.empty(),
                civil.dataEstelar);
    if (!civil.diaJuliano)
        return;
    const std::int64_t juliano = *civil.diaJuliano;
    FUZZ_EXIGIR(civil.textoDiaJuliano == Util::AgruparMilhares(juliano), civil.textoDiaJuliano);
    FUZZ_EXIGIR(std::stoll(dia) == juliano % 100000, civil.dataEstelar);
    FUZZ_EXIGIR(civil.dataPorExtenso.Ok(), civil.dataPorExtenso.Motivo());
    if (!NoCalendario(data))
        return;

    // What the page writes, the date entry dialog accepts and the
    // back-conversion turns into the same day and, to the thousandth of a
    // day, the same time.
    FUZZ_EXIGIR(Calc::ValidarEntrada(Calc::TipoDeEntrada::DiaJuliano, civil.textoDiaJuliano).Ok(),
                civil.textoDiaJuliano);
    FUZZ_EXIGIR(Calc::ValidarEntrada(Calc::TipoDeEntrada::DataEstelar, civil.dataEstelar).Ok(),
                civil.dataEstelar);
    FUZZ_EXIGIR(Calc::DeslocamentoDiaJuliano(civil.textoDiaJuliano, civil.textoDiaJuliano) == 0,
                civil.textoDiaJuliano);
    const auto volta = Calc::CalculoDataTR(civil.dataEstelar, civil.dataEstelar);
    FUZZ_EXIGIR(volta.Ok() && volta->dias == 0, civil.dataEstelar);
    const double doDia = Util::LerHora(Util::HoraParaTexto(hora));
    FUZZ_EXIGIR(volta->hora >= doDia - 0.001 - 1e-9 && volta->hora <= doDia + 1 / 86400.0 + 1e-9,
                civil.dataEstelar + " from " + Util::HoraParaTexto(hora) + " gives " +
                    Util::HoraParaTexto(volta->hora));
}

void Ficcional(double data, double hora)
{
    const auto ficcional =
        SemExcecao("CalculoDataEF", [&] { return Calc::CalculoDataEF(data, hora); });
    if (!ficcional) {
        FUZZ_EXIGIR(!ficcional.Motivo().empty(), "a refusal without a message");
        return;
    }
    const std::string& decimal = Util::Configuracao().separadorDecimal;
    std::string_view texto = ficcional->dataEstelar;
    std::string digitos;
    Consumir(texto, "-");
    FUZZ_EXIGIR(Digitos(texto, digitos) >= 1 &&
                    (texto.empty() ||
                     (Consumir(texto, decimal) && Digitos(texto, digitos) == 1 && texto.empty())),
                ficcional->dataEstelar);
    const int ano = Util::AnoDaData(data);
    FUZZ_EXIGIR(ficcional->anoInferior == (ano < 2324), ficcional->dataEstelar);

    // From 2324 on the stardate turns back into a day close to the one it was
    // made from: the day is rounded, and late hours count into the next one.
    if (ano < 2324 || ano > 9998)
        return;
    const Calc::DataHoraFiccional volta = Calc::CalculoDataTF(ficcional->dataEstelar);
    FUZZ_EXIGIR(volta.data.Ok() && volta.hora.Ok(), ficcional->dataEstelar);
    FUZZ_EXIGIR(std::fabs(*volta.data - std::trunc(data)) <= 2,
                ficcional->dataEstelar + " from " + Util::DataParaTexto(data) + " gives " +
                    Util::DataParaTexto(*volta.data));
}

void Textos(std::string_view antigo, std::string_view novo)
{
    (void)SemExcecao("DeslocamentoDiaJuliano",
                     [&] { return Calc::DeslocamentoDiaJuliano(antigo, novo); });
    const auto tr = SemExcecao("CalculoDataTR", [&] { return Calc::CalculoDataTR(antigo, novo); });
    if (tr)
        FUZZ_EXIGIR(tr->hora >= 0 && tr->hora < 1, Texto(tr->hora));
    else
        FUZZ_EXIGIR(!tr.Motivo().empty(), "a refusal without a message");

    const Calc::DataHoraFiccional tf =
        SemExcecao("CalculoDataTF", [&] { return Calc::CalculoDataTF(novo); });
    if (tf.data)
        FUZZ_EXIGIR(*tf.data == std::trunc(*tf.data) && *tf.data >= -693593 && *tf.data <= 2958465,
                    Texto(*tf.data));
    if (tf.hora)
        FUZZ_EXIGIR(*tf.hora >= 0 && *tf.hora < 1 &&
                        std::fabs(*tf.hora * 1440 - std::round(*tf.hora * 1440)) < 1e-6,
                    Texto(*tf.hora));
}

void Relogio(double hoje, bool ficcional)
{
    const auto dia =
        SemExcecao("DataDoRelogio", [&] { return Calc::DataDoRelogio(hoje, ficcional); });
    const auto calendario =
        SemExcecao("DiaDoCalendario", [&] { return Calc::DiaDoCalendario(hoje); });
    FUZZ_EXIGIR(calendario.Ok() ==
                    (std::isfinite(hoje) && std::trunc(hoje) >= Calc::kPrimeiraData &&
                     std::trunc(hoje) <= Calc::kUltimaData),
                Texto(hoje));
    if (!ficcional)
        FUZZ_EXIGIR(dia.Ok() && (*dia == hoje || (std::isnan(*dia) && std::isnan(hoje))),
                    Texto(hoje));
    else if (dia)
        FUZZ_EXIGIR(Util::AnoDaData(*dia) == Util::AnoDaData(hoje) + 350, Texto(hoje));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const Entrada entrada(dados, tamanho);
    Convencoes(entrada.Campo(0));
    const auto data = static_cast<double>(Real(entrada.Campo(1)));
    const auto hora = static_cast<double>(Real(entrada.Campo(2)));
    Civil(data, hora);
    Ficcional(data, hora);
    Textos(entrada.Campo(3), entrada.Campo(4));
    Relogio(data, false);
    Relogio(data, true);
    return 0;
}
