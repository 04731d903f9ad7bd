// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/fictional_stardate.h"

#include "calc/calendar.h"
#include "calc/result_of.h"
#include "util/civil_day.h"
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

bool BissextoGregoriano(std::int64_t ano)
{
    return ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
}

// Millionths of a stardate unit.
constexpr std::int64_t kMilionesimos = 1000000;
constexpr std::int64_t kDecimo = kMilionesimos / 10;
constexpr std::int64_t kMilhar = 1000 * kMilionesimos;

// The first stardate of a day of the year (00:00), in millionths past its
// thousand: P + 0.1 with P = ceil(1000 D / Y).
std::int64_t InicioDoDia(std::int64_t diaDoAno, std::int64_t anoEmDias)
{
    return (10 * TetoDaDivisao(1000 * diaDoAno, anoEmDias) + 1) * kDecimo;
}

// The day of the year D exists in the Gregorian year: the series' 29
// February of 1800, 1900, 2100... does not.
bool DiaExiste(std::int64_t ano, std::int64_t diaDoAno, std::int64_t l)
{
    return !(l == 1 && diaDoAno == 60 && !BissextoGregoriano(ano));
}

// The seconds into its day at which the stretch Q (0..10) of CalculoDataEF
// begins: 00:00 for Q = 0, then minute 144 (Q - 1) + 1.
std::int64_t InicioDoTrecho(std::int64_t q)
{
    return q == 0 ? 0 : (144 * (q - 1) + 1) * 60;
}

// Seconds since 1 January 00:00 of the year for `resto` millionths past the
// thousand of its stardates, where resto >= the first day's start.
std::int64_t SegundosNoAno(std::int64_t ano, std::int64_t resto)
{
    const std::int64_t l = Bissexto(ano);
    const std::int64_t anoEmDias = 365 + l;
    std::int64_t dia = anoEmDias;
    while (dia > 1 && (!DiaExiste(ano, dia, l) || InicioDoDia(dia, anoEmDias) > resto))
        --dia;
    // The anchors of the day: the start of each stretch, then the next
    // day's (or the next year's) first stardate at the next midnight.
    const std::int64_t p10 = InicioDoDia(dia, anoEmDias) / kDecimo - 1;
    std::int64_t seguinte = dia + 1;
    if (seguinte <= anoEmDias && !DiaExiste(ano, seguinte, l))
        ++seguinte;
    const std::int64_t fimDoDia = seguinte <= anoEmDias
                                      ? InicioDoDia(seguinte, anoEmDias)
                                      : kMilhar + InicioDoDia(1, 365 + Bissexto(ano + 1));
    std::int64_t q = 10;
    while (q > 0 && (p10 + q + 1) * kDecimo > resto)
        --q;
    const std::int64_t a0 = (p10 + q + 1) * kDecimo;
    const std::int64_t a1 = q < 10 ? a0 + kDecimo : fimDoDia;
    const std::int64_t t0 = InicioDoTrecho(q);
    const std::int64_t t1 = q < 10 ? InicioDoTrecho(q + 1) : 86400;
    // The calendar days before this one (29 February counted only where it exists).
    const std::int64_t diasAntes = dia - 1 - (l == 1 && dia > 60 && !BissextoGregoriano(ano));
    return diasAntes * 86400 + t0 + (resto - a0) * (t1 - t0) / (a1 - a0);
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

Resultado<Momento> MomentoDaDataEstelarFiccional(std::string_view texto)
{
    return ResultadoDe([&] {
        const long double x = Util::TextoParaReal(texto);
        // Far beyond any year of the calendar: the calendar's refusal.
        const auto recusar = [] { throw Util::Falha(DiaDoCalendario(kUltimaData + 1).Motivo()); };
        if (!(std::fabs(x) < 1e10L))
            recusar();
        const auto u = static_cast<std::int64_t>(std::llround(x * kMilionesimos));
        const bool depois = u >= 0; // the years after 2323
        const std::int64_t v = std::llabs(u);
        std::int64_t n = v / kMilhar;
        std::int64_t resto = v % kMilhar;
        // Below a year's first stardate the last day of the year before it runs on.
        const std::int64_t primeiro = depois ? 1 : 0;
        if (resto < InicioDoDia(1, 365) && n > primeiro) {
            --n;
            resto += kMilhar;
        }
        std::int64_t segundos = 0;
        if (n < primeiro) {
            n = primeiro; // before 2324's first stardate: its 1 January
        } else if (resto >= InicioDoDia(1, 365)) {
            segundos = SegundosNoAno(depois ? kAnoReferencia + n : kAnoReferencia - n, resto);
        }
        const std::int64_t ano = depois ? kAnoReferencia + n : kAnoReferencia - n;
        if (ano < 1752 || ano > 9999)
            recusar();
        const double inicio = Util::DataDoDiaCivil(Util::DiaCivil{static_cast<int>(ano), 1, 1});
        const Momento momento =
            MomentoDosSegundos(SegundosDoMomento(Momento{inicio, 0}) + segundos);
        const Resultado<double> dia = DiaDoCalendario(momento.data);
        if (!dia)
            throw Util::Falha(dia.Motivo());
        return momento;
    });
}

} // namespace Calc
