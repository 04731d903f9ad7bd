// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/astronomical_time.h"

#include "calc/result_of.h"
#include "util/format_settings.h"
#include "util/real_checked.h"

#include <charconv>

namespace Calc {

namespace {

// Date value 0 (30/12/1899 00:00) is MJD 15018, JD 2415018.5.
constexpr std::int64_t kMjdDaOrigem = 15018;
constexpr std::int64_t kDecimais = 100000000; // 10^8: eight decimals
// A Julian year is 365.25 days of 86400 s, 31557600 s in all: a whole number, so the cast drops
// nothing.
constexpr auto kSegundosDoAno = static_cast<std::int64_t>(kSegundosDoAnoJuliano);

// C++ division truncates towards zero; this one rounds down by taking 1 off when there is a
// remainder and the signs differ. -1 over 86400 gives -1, not 0.
std::int64_t DivisaoParaBaixo(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Appends the digits of a number >= 0, at least `largura` of them (zeros in front).
void AcrescentarDigitos(std::string& texto, std::int64_t valor, std::size_t largura)
{
    // An int64 needs at most 19 digits and a sign, so the conversion always fits and only its end
    // pointer is read.
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, valor).ptr;
    const auto n = static_cast<std::size_t>(fim - digitos);
    if (n < largura)
        texto.append(largura - n, '0');
    texto.append(digitos, n);
}

// A number in 10^-8 units, "-38778,50000000".
std::string TextoDeOitoDecimais(std::int64_t unidades)
{
    // The sign is written apart because the whole part can be 0: -50000000 must give
    // "-0,50000000", and 0 alone would lose the minus.
    const std::int64_t magnitude = unidades < 0 ? -unidades : unidades;
    std::string texto(unidades < 0 ? "-" : "");
    AcrescentarDigitos(texto, magnitude / kDecimais, 1);
    texto.append(Util::Configuracao().separadorDecimal);
    AcrescentarDigitos(texto, magnitude % kDecimais, 8);
    return texto;
}

} // namespace

std::int64_t SegundosDoMomento(const Momento& momento)
{
    // Seconds count forward from midnight even before the origin: day -1 with 86399 s is -1. The
    // cast drops any fraction in the date.
    return static_cast<std::int64_t>(momento.data) * kSegundosDoDia + momento.segundos;
}

Momento MomentoDosSegundos(std::int64_t segundos)
{
    // Rounding down keeps the seconds from 0 up to one less than a day, also for negative totals.
    const std::int64_t dia = DivisaoParaBaixo(segundos, kSegundosDoDia);
    return Momento{static_cast<double>(dia),
                   static_cast<std::int32_t>(segundos - dia * kSegundosDoDia)};
}

Momento ParaUT(const Momento& local, std::int32_t deslocamento)
{
    // The offset is local time minus UT, in seconds. Going through one total carries across
    // midnight: 01:00 at +10800 becomes 22:00 of the day before.
    return MomentoDosSegundos(SegundosDoMomento(local) - deslocamento);
}

Momento DeUT(const Momento& ut, std::int32_t deslocamento)
{
    return MomentoDosSegundos(SegundosDoMomento(ut) + deslocamento);
}

DataJulianaAstronomica DataJulianaDoMomento(const Momento& ut)
{
    const auto dia = static_cast<std::int64_t>(ut.data);
    const std::int64_t mjdDoDia = kMjdDaOrigem + dia;
    // The fraction of the day in 10^-8, to nearest; whole seconds are never
    // an exact half of such a unit.
    const std::int64_t fracao =
        (static_cast<std::int64_t>(ut.segundos) * kDecimais * 2 + kSegundosDoDia) /
        (2 * kSegundosDoDia);
    const double fracaoDoDia = ut.segundos / static_cast<double>(kSegundosDoDia);

    DataJulianaAstronomica d;
    d.mjd = static_cast<double>(mjdDoDia) + fracaoDoDia;
    // The half-integer JD of midnight is exact in a double; one rounding follows.
    d.jd = (static_cast<double>(mjdDoDia) + 2400000.5) + fracaoDoDia;
    // The texts come from integers, not from the rounded doubles. Noon of date 0 gives
    // 15018,50000000 here and 2415019,00000000 below, where the two halves carry.
    d.textoMjd = TextoDeOitoDecimais(mjdDoDia * kDecimais + fracao);
    d.textoJd = TextoDeOitoDecimais((mjdDoDia + 2400000) * kDecimais + kDecimais / 2 + fracao);
    return d;
}

Resultado<Momento> MomentoDeChegada(const Momento& partida, const ContagemDoTempo& tempo)
{
    return ResultadoDe([&] {
        using Util::MultiplicarInteiros;
        std::int64_t total = SegundosDoMomento(partida);
        const std::int64_t partes[] = {
            MultiplicarInteiros(tempo.anos, kSegundosDoAno),
            MultiplicarInteiros(tempo.dias, kSegundosDoDia),
            MultiplicarInteiros(tempo.horas, 3600),
            MultiplicarInteiros(tempo.minutos, 60),
            tempo.segundos,
        };
        // Every partial sum must fit, not just the final one.
        for (const std::int64_t parte : partes)
            if (__builtin_add_overflow(total, parte, &total))
                throw Util::Falha("o tempo da viagem não cabe na contagem.");
        return MomentoDosSegundos(total);
    });
}

std::string TextoDoDeslocamento(std::int32_t deslocamento, bool utc)
{
    // Only the flag gives "Z"; a zero offset without it reads "+00:00".
    if (utc)
        return "Z";
    const std::int32_t magnitude = deslocamento < 0 ? -deslocamento : deslocamento;
    std::string texto(deslocamento < 0 ? "-" : "+");
    AcrescentarDigitos(texto, magnitude / 3600, 2);
    texto.append(":");
    AcrescentarDigitos(texto, magnitude / 60 % 60, 2);
    // Seconds appear only when needed: -12600 gives "-03:30", -11188 gives "-03:06:28".
    if (magnitude % 60 != 0) {
        texto.append(":");
        AcrescentarDigitos(texto, magnitude % 60, 2);
    }
    return texto;
}

} // namespace Calc
