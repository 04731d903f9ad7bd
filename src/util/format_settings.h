#pragma once
// The process-wide text conventions every number, date and time text follows.
// The defaults are those of pt-BR, so the core works (and tests run) without
// any set-up; the program replaces them once at start from the user's locale.

#include <string>

namespace Util {

struct Formatos {
    // Each separator is one Unicode character kept as UTF-8 (some locales
    // group thousands with U+202F NARROW NO-BREAK SPACE).
    std::string separadorDecimal = ",";
    std::string separadorMilhares = ".";
    std::string separadorData = "/";
    std::string separadorHora = ":";

    // Dates are always written and read as dd/mm/yyyy and times as hh:mm:ss,
    // with the separators above: the stardate page reads the fields of these
    // texts at fixed positions.

    // A year typed with one or two digits falls into the hundred years that
    // begin at this year (50 years before the current one).
    int inicioJanelaDoisDigitos = anoCorrente() - 50;

    static int anoCorrente();
};

// The settings in force; change them through this reference.
Formatos& Configuracao();

} // namespace Util
