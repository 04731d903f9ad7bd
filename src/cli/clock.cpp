#include "cli/clock.h"

#include "util/date_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

namespace Cli {

namespace {

using namespace std::chrono;

constexpr std::int32_t kUltimoSegundo = 86399;
constexpr sys_days kOrigem = sys_days{year{1899} / December / 30};

year_month_day DiaDoValor(double data)
{
    return year_month_day{kOrigem + days{static_cast<long>(data)}};
}

class RelogioDoSistema final : public Relogio {
  public:
    Instante Agora() override
    {
        timespec agora{};
        clock_gettime(CLOCK_REALTIME, &agora);
        tm local{};
        localtime_r(&agora.tv_sec, &local);
        dst_ = local.tm_isdst;
        Instante i;
        i.data = Util::CodificarData(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        // A leap second stays in the last second of its minute.
        i.segundos = local.tm_hour * 3600 + local.tm_min * 60 + std::min(local.tm_sec, 59);
        return i;
    }

    bool DormirAte(Instante alvo) override
    {
        const year_month_day dia = DiaDoValor(alvo.data);
        tm local{};
        local.tm_year = static_cast<int>(dia.year()) - 1900;
        local.tm_mon = static_cast<int>(static_cast<unsigned>(dia.month())) - 1;
        local.tm_mday = static_cast<int>(static_cast<unsigned>(dia.day()));
        local.tm_hour = alvo.segundos / 3600;
        local.tm_min = alvo.segundos / 60 % 60;
        local.tm_sec = alvo.segundos % 60;
        // Read in the offset in force now, so that the hour a clock change
        // repeats is not taken for the earlier one.
        local.tm_isdst = dst_;
        time_t quando = mktime(&local);
        const time_t agora = time(nullptr);
        if (quando == static_cast<time_t>(-1) || quando <= agora)
            quando = agora + 1;
        // An absolute sleep on the real-time clock follows a clock that is set
        // while it sleeps, and a suspended machine wakes up late, not wrong.
        const timespec ate{quando, 0};
        clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &ate, nullptr);
        tzset();
        return true;
    }

  private:
    int dst_ = -1;
};

class RelogioFixo final : public Relogio {
  public:
    RelogioFixo(Instante inicio, std::optional<Instante> fim) : agora_(inicio), fim_(fim) {}

    Instante Agora() override { return agora_; }

    bool DormirAte(Instante alvo) override
    {
        if (fim_ && alvo > *fim_)
            return false;
        agora_ = std::max(agora_, alvo);
        return true;
    }

  private:
    Instante agora_;
    std::optional<Instante> fim_;
};

// AAAA-MM-DDTHH:MM:SS
std::optional<Instante> LerInstante(std::string_view texto)
{
    int ano = 0, mes = 0, dia = 0, h = 0, m = 0, s = 0;
    char resto = 0;
    const std::string t(texto);
    if (std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &ano, &mes, &dia, &h, &m, &s, &resto) !=
        6)
        return std::nullopt;
    if (h > 23 || m > 59 || s > 59 || h < 0 || m < 0 || s < 0)
        return std::nullopt;
    try {
        return Instante{Util::CodificarData(ano, mes, dia), h * 3600 + m * 60 + s};
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<Relogio> CriarRelogio()
{
    const char* fixo = std::getenv("VORTELIX_CLI_RELOGIO");
    if (fixo == nullptr || *fixo == '\0')
        return std::make_unique<RelogioDoSistema>();

    const std::string_view texto(fixo);
    const std::size_t barra = texto.find('/');
    std::optional<Instante> inicio = LerInstante(texto.substr(0, barra));
    std::optional<Instante> fim;
    if (barra != std::string_view::npos) {
        fim = LerInstante(texto.substr(barra + 1));
        if (!fim)
            inicio.reset();
    }
    if (!inicio)
        throw ErroDoRelogio{"VORTELIX_CLI_RELOGIO: '" + std::string(texto) +
                            "' não é AAAA-MM-DDTHH:MM:SS[/AAAA-MM-DDTHH:MM:SS]."};
    return std::make_unique<RelogioFixo>(*inicio, fim);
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
