// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// A number as typed on the command line in the locale's form: an optional
// minus, the digits of its whole part (ungrouped, or grouped in threes by the
// thousands separator) and, where the kind allows one, the decimal separator
// and the digits of its fraction. Exponents, plus signs, blanks and anything
// else make it no number of that kind.

#include <optional>
#include <string>
#include <string_view>

namespace Cli {

struct NumeroDigitado {
    bool negativo = false;
    std::string inteiro; // the whole part's digits, without separators
    std::string fracao;  // the fraction's digits, maybe empty

    // The same number without thousands separators: "-60346,25".
    std::string SemGrupos() const;
    // Digits of the whole part, leading zeros not counted.
    std::size_t DigitosSignificativos() const;
};

std::optional<NumeroDigitado> LerNumeroDigitado(std::string_view texto, bool comFracao);

} // namespace Cli
