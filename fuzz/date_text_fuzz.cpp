// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Date and time text: the readers on field 1, the writers and the field
// functions on the value of field 2 (a C-locale number), CodificarData on the
// integers of fields 3, 4 and 5, DeslocarEra with the sign in field 6.
//
// What passes a failure on throws only Util::Falha; what has a fallback
// throws nothing; every date and time written reads back as itself. The
// calendar's readers take what the date and time readers take, the dates
// only within the calendar, and refuse the rest with the readers' messages.
#include "calc/calendar.h"
#include "fuzz_support.h"
#include "util/date_text.h"
#include "util/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace Fuzz;

// Days count from day 0, 30/12/1899, so dates before it are negative and 01/01/2000 is 36526. Both
// limits belong to the range.
const double kPrimeiroDia = -693593; // 01/01/0001
const double kUltimoDia = 2958465;   // 31/12/9999

// A whole day within the range: 2.5 fails because its trunc is 2, and infinities and NaN fail as
// well.
bool DiaValido(double d)
{
    return std::isfinite(d) && d == std::trunc(d) && d >= kPrimeiroDia && d <= kUltimoDia;
}

// The outcome of the throwing reader is the yardstick: the reader with a fallback and the
// calendar's reader must agree with it, on the value when the text is read and on the refusal when
// it is not.
void Leitores(std::string_view t)
{
    double data = 0;
    // Shared by the date and the time half. Each half looks at it only after its own reader has
    // failed and overwritten it, so a message left by the date never reaches the time checks.
    std::string motivo;
    const auto lerData = [&] {
        try {
            data = Util::LerData(t);
        } catch (const Util::Falha& falha) {
            motivo = falha.Mensagem();
            // Rethrown so that SoFalha still sees the failure; swallowed here, a refused text
            // would count as read, with data at 0.
            throw;
        }
    };
    const bool lida = SoFalha("LerData", lerData);
    const double comReserva = SemExcecao("TextoParaData", [&] { return Util::TextoParaData(t); });
    if (lida) {
        FUZZ_EXIGIR(DiaValido(data), Texto(data));
        FUZZ_EXIGIR(comReserva == data, Texto(comReserva));
        // The text written may differ from t, but it must lead back to the same day.
        FUZZ_EXIGIR(Util::LerData(Util::DataParaTexto(data)) == data, Util::DataParaTexto(data));
    } else {
        FUZZ_EXIGIR(comReserva == std::numeric_limits<double>::infinity(), Texto(comReserva));
    }
    const auto doCalendario =
        SemExcecao("LerDataDoCalendario", [&] { return Calc::LerDataDoCalendario(t); });
    // Three cases: a text not read carries the reader's message, a date read but outside the
    // calendar carries the message DiaDoCalendario gives for that day, and the rest keep their
    // value.
    if (!lida) {
        FUZZ_EXIGIR(!doCalendario && doCalendario.Motivo() == motivo, doCalendario.Motivo());
    } else if (data < Calc::kPrimeiraData || data > Calc::kUltimaData) {
        FUZZ_EXIGIR(!doCalendario && doCalendario.Motivo() == Calc::DiaDoCalendario(data).Motivo(),
                    std::string(t));
    } else {
        FUZZ_EXIGIR(doCalendario && *doCalendario == data, std::string(t));
    }

    double hora = 0;
    const auto lerHora = [&] {
        try {
            hora = Util::LerHora(t);
        } catch (const Util::Falha& falha) {
            motivo = falha.Mensagem();
            throw;
        }
    };
    const bool horaLida = SoFalha("LerHora", lerHora);
    const double horaComReserva =
        SemExcecao("TextoParaHora", [&] { return Util::TextoParaHora(t); });
    // The fallback for a time is 0.0, which is also midnight, so this value alone cannot tell a
    // refusal from 00:00:00; for a date the fallback is infinity, which is no day.
    FUZZ_EXIGIR(horaComReserva == (horaLida ? hora : 0.0), Texto(horaComReserva));
    const auto doDia = SemExcecao("LerHoraDoDia", [&] { return Calc::LerHoraDoDia(t); });
    FUZZ_EXIGIR(horaLida ? doDia && *doDia == hora : !doDia && doDia.Motivo() == motivo,
                std::string(t));
    if (horaLida) {
        FUZZ_EXIGIR(hora >= 0 && hora < 1, Texto(hora));
        // The equality is exact although the text stops at the second, so a time that was read may
        // hold nothing finer than whole seconds.
        FUZZ_EXIGIR(Util::LerHora(Util::HoraParaTexto(hora)) == hora, Util::HoraParaTexto(hora));
    }
}

// The time text of a value, hh:mm:ss, read by the calendar's time reader:
// exactly the second the text holds, and that is the value's time of day
// (the magnitude of its fraction) to the nearest millisecond, cut to the
// second; a time that rounds to the next midnight is 00:00:00.
void HoraDoDia(double d, const std::string& texto)
{
    const std::string& sep = Util::Configuracao().separadorHora;
    std::string_view resto = texto;
    std::string h, m, s;
    // The operands must stay in this order: each call takes its part off the front of resto, and
    // && stops at the first mismatch. Passing also guarantees two digits in h, m and s for the
    // stoi calls below.
    FUZZ_EXIGIR(Digitos(resto, h) == 2 && Consumir(resto, sep) && Digitos(resto, m) == 2 &&
                    Consumir(resto, sep) && Digitos(resto, s) == 2 && resto.empty(),
                texto);
    // 23:59:59 gives 82800 + 3540 + 59 = 86399, the largest second of a day.
    const int segundos = std::stoi(h) * 3600 + std::stoi(m) * 60 + std::stoi(s);
    const auto lida = Calc::LerHoraDoDia(texto);
    FUZZ_EXIGIR(lida && *lida == segundos / 86400.0, texto);
    // Infinities and NaN have no time of day and must be written as midnight. They leave here
    // because their fraction would come out as NaN and fail the comparisons below.
    if (!std::isfinite(d)) {
        FUZZ_EXIGIR(segundos == 0, texto);
        return;
    }
    // What the value holds beyond the second written. For -1.25 the fraction's magnitude is 0.25,
    // or 21600 s, so the text 06:00:00 leaves 0.
    const long double doValor =
        std::fabs(static_cast<long double>(d) - std::trunc(d)) * 86400 - segundos;
    // Rounding to the millisecond can lift a value by half of one: 59.9996 s is written 00:01:00
    // and leaves -0.0004. Near the end of the day 86399.9996 s becomes 00:00:00 and leaves nearly
    // the whole day, hence the second case. The 1e-9 absorbs floating-point error.
    FUZZ_EXIGIR((doValor > -0.0005L - 1e-9L && doValor < 1) ||
                    (segundos == 0 && doValor >= 86400 - 0.0005L - 1e-9L),
                Texto(d) + " -> " + texto);
}

void Escritores(double d)
{
    std::string texto;
    const bool escrita = SoFalha("DataParaTexto", [&] { texto = Util::DataParaTexto(d); });
    // Unlike DiaValido this allows a fraction, since the day is cut toward zero: 2958465.9 is
    // still the last day.
    const bool noCalendario =
        std::isfinite(d) && std::trunc(d) >= kPrimeiroDia && std::trunc(d) <= kUltimoDia;
    FUZZ_EXIGIR(escrita == noCalendario, Texto(d));

    std::string extenso;
    // Day 45356, 05/03/2024, must give 2451545 + 45356 - 36526 = 2460375. This and the fields
    // below stay 0 after a failure and are compared only when the date was written.
    std::int64_t juliano = 0;
    FUZZ_EXIGIR(SoFalha("DataPorExtenso", [&] { extenso = Util::DataPorExtenso(d); }) == escrita,
                Texto(d));
    FUZZ_EXIGIR(SoFalha("DiaJuliano", [&] { juliano = Util::DiaJuliano(d); }) == escrita, Texto(d));
    std::int32_t dia = 0, mes = 0, ano = 0;
    FUZZ_EXIGIR(SoFalha("DiaDaData", [&] { dia = Util::DiaDaData(d); }) == escrita, Texto(d));
    FUZZ_EXIGIR(SoFalha("MesDaData", [&] { mes = Util::MesDaData(d); }) == escrita, Texto(d));
    FUZZ_EXIGIR(SoFalha("AnoDaData", [&] { ano = Util::AnoDaData(d); }) == escrita, Texto(d));
    if (escrita) {
        FUZZ_EXIGIR(Util::LerData(texto) == std::trunc(d), texto);
        FUZZ_EXIGIR(Util::CodificarData(ano, mes, dia) == std::trunc(d), texto);
        FUZZ_EXIGIR(extenso.ends_with(Util::ZerosAEsquerda(4, ano) + "."), extenso);
        // 1 January 2000 is Julian day 2451545, 36526 days after day 0.
        FUZZ_EXIGIR(juliano == 2451545 + static_cast<std::int64_t>(std::trunc(d)) - 36526,
                    std::to_string(juliano));

        const auto doCalendario = Calc::LerDataDoCalendario(texto);
        if (std::trunc(d) >= Calc::kPrimeiraData && std::trunc(d) <= Calc::kUltimaData)
            FUZZ_EXIGIR(doCalendario && *doCalendario == std::trunc(d), texto);
        else
            FUZZ_EXIGIR(!doCalendario && doCalendario.Motivo() == Calc::DiaDoCalendario(d).Motivo(),
                        texto);
    }

    // The time of day of any value: written hh:mm:ss and read back; the
    // fallbacks stand for values that have none.
    const std::string hora = SemExcecao("HoraParaTexto", [&] { return Util::HoraParaTexto(d); });
    const std::string& sep = Util::Configuracao().separadorHora;
    FUZZ_EXIGIR(hora.size() == 6 + 2 * sep.size(), hora);
    // Called without a wrapper because a time just written has to be readable; a failure would
    // leave the fuzz function and stop the run.
    const double lida = Util::LerHora(hora);
    FUZZ_EXIGIR(lida >= 0 && lida < 1, hora);
    HoraDoDia(d, hora);
    std::int32_t horas = 0, minutos = 0;
    if (SoFalha("HorasDaHora", [&] { horas = Util::HorasDaHora(d); }))
        FUZZ_EXIGIR(horas >= 0 && horas < 24, std::to_string(horas));
    if (SoFalha("MinutosDaHora", [&] { minutos = Util::MinutosDaHora(d); }))
        FUZZ_EXIGIR(minutos >= 0 && minutos < 60, std::to_string(minutos));
    const std::int64_t milesimos =
        SemExcecao("MilesimosDoDia", [&] { return Util::MilesimosDoDia(d); });
    FUZZ_EXIGIR(milesimos >= 0 && milesimos <= 999, std::to_string(milesimos));
    const double daFracao = SemExcecao("FracaoParaHora", [&] { return Util::FracaoParaHora(d); });
    FUZZ_EXIGIR(daFracao >= 0 && daFracao < 1, Texto(daFracao));
    const double normal = SemExcecao("NormalizarData", [&] { return Util::NormalizarData(d); });
    FUZZ_EXIGIR(normal == std::numeric_limits<double>::infinity() || DiaValido(normal),
                Texto(normal));
}

void Calendario(long long ano, long long mes, long long dia, std::string_view sinal, double d)
{
    double data = 0;
    // Clamps instead of wrapping: 4294969320 cast directly would turn into the year 2024 and pass
    // for a valid date.
    const auto em32 = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    if (SoFalha("CodificarData",
                [&] { data = Util::CodificarData(em32(ano), em32(mes), em32(dia)); })) {
        FUZZ_EXIGIR(DiaValido(data), Texto(data));
        // Compared with the unclamped integers, so a clamped argument can never count as a match.
        FUZZ_EXIGIR(Util::AnoDaData(data) == ano && Util::MesDaData(data) == mes &&
                        Util::DiaDaData(data) == dia,
                    Util::DataParaTexto(data));
    }

    const char s = sinal.empty() ? '+' : sinal[0];
    double movida = 0;
    // Day and month must survive the move, so 29/02/2000 has to be refused: 2350 is not a leap
    // year.
    if (SoFalha("DeslocarEra", [&] { movida = Calc::DeslocarEra(s, d); })) {
        FUZZ_EXIGIR(DiaValido(movida), Texto(movida));
        FUZZ_EXIGIR(Util::DiaDaData(movida) == Util::DiaDaData(d) &&
                        Util::MesDaData(movida) == Util::MesDaData(d) &&
                        Util::AnoDaData(movida) == Util::AnoDaData(d) + (s == '+' ? 350 : -350),
                    Util::DataParaTexto(d) + " -> " + Util::DataParaTexto(movida));
    }

    const std::string doAno = SemExcecao("TextoDoAno", [&] { return Util::TextoDoAno(ano); });
    if (ano >= 1 && ano <= 9999) {
        const std::string& sep = Util::Configuracao().separadorData;
        // Day and month are both 1, so their order in the text does not matter and the year alone
        // is tested.
        FUZZ_EXIGIR(Util::AnoDaData(Util::LerData("1" + sep + "1" + sep + doAno)) == ano, doAno);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const Entrada entrada(dados, tamanho);
    // Comes before the other fields because the checks take their separators from
    // Util::Configuracao().
    Convencoes(entrada.Campo(0));
    Leitores(entrada.Campo(1));
    const auto valor = static_cast<double>(Real(entrada.Campo(2)));
    Escritores(valor);
    Calendario(Inteiro(entrada.Campo(3)), Inteiro(entrada.Campo(4)), Inteiro(entrada.Campo(5)),
               entrada.Campo(6), valor);
    return 0;
}
