// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The clock of `agora` and of its watch: the local date and time in whole
// seconds, a sleep until a given local time, and the search for the next
// moment at which a shown text changes.

#include <cstdint>
#include <functional>
#include <string>

namespace Cli {

// A local time: the calendar day as a date value and the whole seconds since
// its midnight (0..86399). The day may lie outside the calendar the
// calculators accept: the system clock can stand anywhere.
struct Instante {
    double data = 0;
    std::int32_t segundos = 0;

    double Hora() const { return segundos / 86400.0; }
    auto operator<=>(const Instante&) const = default;
};

class Relogio {
  public:
    virtual ~Relogio() = default;
    virtual Instante Agora() = 0;
    // Returns once the clock shows `alvo` or later, or earlier when woken;
    // false when the clock has run out before `alvo` (a clock made for a
    // limited span).
    virtual bool DormirAte(Instante alvo) = 0;
    // Seconds east of UTC at `agora`, a reading of this clock: by default
    // the system zone's offset for that local date and time.
    virtual std::int32_t Deslocamento(Instante agora);
};

// The system's real-time clock in the local time zone. Making one reads
// nothing: the clock is read only when asked. Its sleep also ends where the
// zone's offset changes (a daylight-saving change), since the local time
// jumps there.
class RelogioDoSistema final : public Relogio {
  public:
    Instante Agora() override;
    bool DormirAte(Instante alvo) override;
    // The offset of the last reading, also in an hour that a change repeats.
    std::int32_t Deslocamento(Instante agora) override;

  private:
    int dst_ = -1; // the daylight-saving flag of the last reading
    std::int32_t deslocamento_ = 0;
    Instante lido_;
};

// The first moment after `agora` at which `mostrado` gives another text than
// at `agora`, searched by halves within the day: the shown figures only grow
// within a day, so that each text holds for one stretch of it. Next midnight
// when nothing changes before it.
Instante ProximaMudanca(Instante agora, const std::function<std::string(Instante)>& mostrado);

} // namespace Cli
