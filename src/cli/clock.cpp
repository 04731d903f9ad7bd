// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/clock.h"

#include "cli/time_zone.h"
#include "util/civil_day.h"

#include <algorithm>
#include <ctime>

namespace Cli {

namespace {

constexpr std::int32_t kUltimoSegundo = 86399;

// The first second after `agora`, up to `ate`, whose local offset differs
// from that of `agora` (a clock change: the shown local time jumps there), or
// `ate` when the offset at `ate` is still that of `agora`. Clock changes are
// months apart, so that one sleep spans at most one of them.
time_t MudancaDeDeslocamento(time_t agora, time_t ate)
{
    const std::int32_t atual = DeslocamentoNoInstante(agora);
    if (ate <= agora || DeslocamentoNoInstante(ate) == atual)
        return ate;
    // The offset at `antes` is `atual`, at `depois` another.
    time_t antes = agora;
    time_t depois = ate;
    while (depois - antes > 1) {
        const time_t meio = antes + (depois - antes) / 2;
        (DeslocamentoNoInstante(meio) == atual ? antes : depois) = meio;
    }
    return depois;
}

} // namespace

Instante RelogioDoSistema::Agora()
{
    timespec agora{};
    clock_gettime(CLOCK_REALTIME, &agora);
    tm local{};
    localtime_r(&agora.tv_sec, &local);
    dst_ = local.tm_isdst;
    Instante i;
    i.data = Util::DataDoDiaCivil(Util::DiaCivil{local.tm_year + 1900,
                                                 static_cast<unsigned>(local.tm_mon + 1),
                                                 static_cast<unsigned>(local.tm_mday)});
    // A leap second stays in the last second of its minute.
    i.segundos = local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
    deslocamento_ = static_cast<std::int32_t>(local.tm_gmtoff);
    lido_ = i;
    return i;
}

std::int32_t Relogio::Deslocamento(Instante agora)
{
    return DeslocamentoDaHoraLocal(Calc::Momento{agora.data, agora.segundos});
}

std::int32_t RelogioDoSistema::Deslocamento(Instante agora)
{
    return agora == lido_ ? deslocamento_ : Relogio::Deslocamento(agora);
}

bool RelogioDoSistema::DormirAte(Instante alvo)
{
    tm local = CamposDoMomento(Calc::Momento{alvo.data, alvo.segundos});
    // Read in the offset in force now, so that the hour a clock change
    // repeats is not taken for the earlier one.
    local.tm_isdst = dst_;
    time_t quando = mktime(&local);
    const time_t agora = time(nullptr);
    // Never a sleep of nothing: at least to the next second.
    if (quando == static_cast<time_t>(-1) || quando <= agora)
        quando = agora + 1;
    // A clock change before then moves the local time, and with it the
    // figures, at once: wake there, and look again.
    quando = MudancaDeDeslocamento(agora, quando);
    // An absolute sleep on the real-time clock follows a clock that is set
    // while it sleeps, and a suspended machine wakes up late, not wrong.
    const timespec ate{quando, 0};
    clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &ate, nullptr);
    tzset();
    return true;
}

Instante ProximaMudanca(Instante agora, const std::function<std::string(Instante)>& mostrado)
{
    const Instante amanha{agora.data + 1, 0};
    if (agora.segundos >= kUltimoSegundo)
        return amanha;
    const std::string atual = mostrado(agora);
    if (mostrado(Instante{agora.data, kUltimoSegundo}) == atual)
        return amanha;
    // mostrado(igual) == atual, mostrado(outro) != atual
    std::int32_t igual = agora.segundos;
    std::int32_t outro = kUltimoSegundo;
    while (outro - igual > 1) {
        const std::int32_t meio = igual + (outro - igual) / 2;
        (mostrado(Instante{agora.data, meio}) == atual ? igual : outro) = meio;
    }
    return Instante{agora.data, outro};
}

} // namespace Cli
