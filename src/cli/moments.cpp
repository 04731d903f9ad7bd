// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/moments.h"

#include "calc/calendar.h"
#include "calc/result_of.h"
#include "cli/time_zone.h"
#include "util/civil_day.h"
#include "util/date_text.h"
#include "util/iso_date.h"

#include <cmath>

namespace Cli {

namespace {

// The time of day of a time text in whole seconds.
Calc::Resultado<std::int32_t> SegundosDaHora(std::string_view texto)
{
    const Calc::Resultado<double> hora = Calc::LerHoraDoDia(texto);
    if (!hora)
        return Calc::Recusa{hora.Motivo()};
    // The reader gives a fraction of a day, so 0.75 becomes 64800 seconds. Rounding keeps a
    // product that falls just under a whole second from losing that second, and the remainder
    // brings 86400 back to 0.
    return static_cast<std::int32_t>(std::lround(*hora * 86400.0)) % 86400;
}

// Hands `m` back untouched: the day DiaDoCalendario computes is discarded and just its refusal
// counts. LerMomento applies it after the change of clock, because an offset can move the date
// shown across midnight.
Calc::Resultado<MomentoMostrado> NoCalendario(const MomentoMostrado& m)
{
    const Calc::Resultado<double> dia = Calc::DiaDoCalendario(m.relogio.data);
    if (!dia)
        return Calc::Recusa{dia.Motivo()};
    return m;
}

} // namespace

MomentoMostrado MostrarMomento(const Calc::Momento& ut, bool utc)
{
    const std::int32_t deslocamento = utc ? 0 : DeslocamentoDoMomentoUT(ut);
    return MomentoMostrado{Calc::DeUT(ut, deslocamento), deslocamento, utc};
}

MomentoMostrado NoRelogio(const Calc::Momento& relogio, bool utc)
{
    return MomentoMostrado{relogio, utc ? 0 : DeslocamentoDaHoraLocal(relogio), utc};
}

bool EhData(std::string_view texto)
{
    // The shape of the text picks the reader: one that looks like ISO but does not read as a date
    // is not tried again in the locale's form.
    if (Util::PareceDataIso(texto))
        return Calc::ResultadoDe([&] { return Util::LerDataIso(texto).dia.ano; }).Ok();
    return std::isfinite(Util::TextoParaData(texto));
}

Calc::Resultado<MomentoMostrado> LerMomento(std::string_view data,
                                            std::optional<std::string_view> hora, bool utc,
                                            bool comDeslocamento)
{
    const auto noRelogio = [&](const Calc::Momento& relogio) {
        return comDeslocamento ? NoRelogio(relogio, utc) : MomentoMostrado{relogio, 0, utc};
    };
    if (!Util::PareceDataIso(data)) {
        const Calc::Resultado<double> dia = Calc::LerDataDoCalendario(data);
        if (!dia)
            return Calc::Recusa{dia.Motivo()};
        const Calc::Resultado<std::int32_t> segundos = SegundosDaHora(hora.value_or("0"));
        if (!segundos)
            return Calc::Recusa{segundos.Motivo()};
        return noRelogio(Calc::Momento{*dia, *segundos});
    }
    const Calc::Resultado<Util::DataIso> iso =
        Calc::ResultadoDe([&] { return Util::LerDataIso(data); });
    if (!iso)
        return Calc::Recusa{iso.Motivo()};
    if (iso->segundos && hora)
        return Calc::Recusa{
            std::string("'").append(data).append("' já traz a hora; não cabe outra.")};
    std::int32_t segundos = iso->segundos.value_or(0);
    if (hora && !iso->segundos) {
        const Calc::Resultado<std::int32_t> lida = SegundosDaHora(*hora);
        if (!lida)
            return Calc::Recusa{lida.Motivo()};
        segundos = *lida;
    }
    const Calc::Momento relogio{Util::DataDoDiaCivil(iso->dia), segundos};
    if (!iso->deslocamento)
        return NoCalendario(noRelogio(relogio));
    // The offset takes the written time to UT before the clock shown is applied:
    // 2004-12-25T23:30:00-02:00 with `utc` is 01:30 on the 26th.
    return NoCalendario(MostrarMomento(Calc::ParaUT(relogio, *iso->deslocamento), utc));
}

std::string IsoDoMomento(const MomentoMostrado& m)
{
    // Written digit by digit: this runs for every line of data -.
    const Util::DiaCivil dia = Util::DiaCivilDaData(m.relogio.data);
    char texto[] = "0000-00-00T00:00:00";
    // Overwrites digits of the template from right to left, `fim` being the index of the last one:
    // escrever(6, 12, 2) puts '2' at 6 and '1' at 5. Higher digits are dropped, so the year must
    // lie between 0 and 9999.
    const auto escrever = [&texto](std::size_t fim, unsigned valor, std::size_t digitos) {
        for (std::size_t i = 0; i < digitos; ++i, valor /= 10)
            texto[fim - i] = static_cast<char>('0' + valor % 10);
    };
    escrever(3, static_cast<unsigned>(dia.ano), 4);
    escrever(6, dia.mes, 2);
    escrever(9, dia.dia, 2);
    const auto segundos = static_cast<unsigned>(m.relogio.segundos);
    escrever(12, segundos / 3600, 2);
    // For 66600 seconds the three calls write 18, 1110 % 60 = 30 and 0, that is 18:30:00.
    escrever(15, segundos / 60 % 60, 2);
    escrever(18, segundos % 60, 2);
    // The size of the array counts the terminating null, which must stay out of the string.
    std::string iso(texto, sizeof texto - 1);
    iso.append(Calc::TextoDoDeslocamento(m.deslocamento, m.utc));
    return iso;
}

} // namespace Cli
