#pragma once
// The clock of `agora` and of its watch: the local date and time in whole
// seconds, a sleep until a given local time, and the search for the next
// moment at which a shown text changes.
//
// VORTELIX_CLI_RELOGIO=AAAA-MM-DDTHH:MM:SS[/AAAA-MM-DDTHH:MM:SS] replaces the
// system clock by one that stands at the first time and, asked to sleep,
// moves straight to the time asked for; past the second time it has run out.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Cli {

// A local time: the calendar day as a date value and the whole seconds since
// its midnight (0..86399).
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
    // false when the clock has run out before `alvo`.
    virtual bool DormirAte(Instante alvo) = 0;
};

// The system clock, or the fixed one that VORTELIX_CLI_RELOGIO describes.
// Throws ErroDoRelogio when that variable cannot be read.
std::unique_ptr<Relogio> CriarRelogio();

struct ErroDoRelogio {
    std::string mensagem;
};

// The first moment after `agora` at which `mostrado` gives another text than
// at `agora`, searched by halves within the day: the shown figures only grow
// within a day, so that each text holds for one stretch of it. Next midnight
// when nothing changes before it.
Instante ProximaMudanca(Instante agora, const std::function<std::string(Instante)>& mostrado);

} // namespace Cli
