// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/fictional_stardate.h"

#include "calc/result_of.h"
#include "util/date_text.h"
#include "util/format_settings.h"
#include "util/number_text.h"
#include "util/real_checked.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace Calc {

namespace {

// Every fourth year, centuries included: the series' calendar, not the Gregorian rule.
std::int64_t Bissexto(std::int64_t ano)
{
    return ano % 4 == 0 ? 1 : 0;
}

// Days of the year before the first of the month; any other month counts the
// whole year.
std::int64_t DiasAntesDoMes(std::int64_t mes, std::int64_t l)
{
    static constexpr std::array<std::int64_t, 12> kInicio{0,   31,  59,  90,  120, 151,
                                                          181, 212, 243, 273, 304, 334};
    if (mes < 1 || mes > 12)
        return 365 + l;
    return kInicio[static_cast<std::size_t>(mes - 1)] + (mes >= 3 ? l : 0);
}

// Ceiling of a / b for a >= 0, b > 0, exactly.
std::int64_t TetoDaDivisao(std::int64_t a, std::int64_t b)
{
    return (a + b - 1) / b;
}

// Nearest integer to a / b, an exact half going to the even neighbour; a >= 0, b > 0.
std::int64_t MaisProximoDaDivisao(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    const std::int64_t r2 = 2 * (a % b);
    if (r2 > b || (r2 == b && q % 2 != 0))
        return q + 1;
    return q;
}

// Month and day of the day of the year D (0..Y); day 0 is 1 January.
std::array<std::int64_t, 2> MesEDia(std::int64_t d, std::int64_t l)
{
    for (std::int64_t mes = 12; mes >= 3; --mes) {
        const std::int64_t antes = DiasAntesDoMes(mes, l);
        if (d > antes)
            return {mes, d - antes};
    }
    if (d > 31)
        return {2, d - 31};
    if (d > 0)
        return {1, d};
    return {1, 1};
}

// The date and time texts of a stardate: day, month and year, hours and
// minutes, without leading zeros.
struct Textos {
    std::string data;
    std::string hora;
};

Textos TextosDaDataEstelar(std::string_view texto)
{
    const long double x = Util::TextoParaReal(texto);

    // trunc(x / 1000) is the integer quotient of trunc(x) by 1000, computed
    // exactly; th is the integer part of |x| modulo 1000.
    const std::int64_t inteiro = Util::ParteInteira(x);
    const std::int64_t y = kAnoReferencia + inteiro / 1000;
    const std::int64_t th = std::abs(inteiro % 1000);

    const long double f = x - static_cast<long double>(inteiro);
    long double t = 10 * f - 1;
    if (t == -1)
        t = 9;
    else if (t < -1)
        t = -t;

    // Ties to even under the default rounding mode.
    const auto minutos = static_cast<std::int64_t>(std::nearbyint(144 * t));
    const std::int64_t horas = minutos / 60;
    const std::int64_t resto = minutos - 60 * horas;

    const std::int64_t l = Bissexto(y);
    const std::int64_t diaDoAno = MaisProximoDaDivisao(th * (365 + l), 1000);
    const auto [mes, dia] = MesEDia(diaDoAno, l);

    const Util::Formatos& formatos = Util::Configuracao();
    return Textos{Util::InteiroParaTexto(dia) + formatos.separadorData +
                      Util::InteiroParaTexto(mes) + formatos.separadorData + Util::TextoDoAno(y),
                  Util::InteiroParaTexto(horas) + formatos.separadorHora +
                      Util::InteiroParaTexto(resto)};
}

} // namespace

Resultado<DataFiccional> CalculoDataEF(double data, double hora)
{
    return ResultadoDe([&] {
        const std::int64_t d = Util::DiaDaData(data);
        const std::int64_t m = Util::MesDaData(data);
        const std::int64_t y = Util::AnoDaData(data);
        const std::int64_t h = Util::HorasDaHora(hora);
        const std::int64_t n = Util::MinutosDaHora(hora);

        const std::int64_t l = Bissexto(y);
        const std::int64_t anoEmDias = 365 + l;
        const std::int64_t diaDoAno = d + DiasAntesDoMes(m, l);
        const std::int64_t p = TetoDaDivisao(1000 * diaDoAno, anoEmDias);
        const std::int64_t q = TetoDaDivisao(60 * h + n, 144);
        const std::int64_t k = y - kAnoReferencia;

        // Kept in whole tenths so that the text gets exactly one decimal digit;
        // the day tenth is Q/10 + 0.1, i.e. Q + 1 tenths.
        const std::int64_t decimos =
            k > 0 ? 10000 * k + 10 * p + (q + 1) : 10000 * k - 10 * p - (q + 1);

        DataFiccional resultado;
        resultado.dataEstelar = Util::RealParaTexto(static_cast<long double>(decimos) / 10);
        resultado.anoInferior = y < kAnoReferencia + 1;
        return resultado;
    });
}

DataHoraFiccional CalculoDataTF(std::string_view texto)
{
    // The texts are read back as typed dates and times are read, so that the
    // same dates and times are refused, each with its own message. A stardate
    // beyond Int64 gives no texts: both are refused.
    const Resultado<Textos> textos = ResultadoDe([&] { return TextosDaDataEstelar(texto); });
    if (!textos)
        return DataHoraFiccional{Recusa{textos.Motivo()}, Recusa{textos.Motivo()}};
    return DataHoraFiccional{ResultadoDe([&] { return Util::LerData(textos->data); }),
                             ResultadoDe([&] { return Util::LerHora(textos->hora); })};
}

} // namespace Calc
