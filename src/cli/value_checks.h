// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Whether a value can be read as the kind its argument asks for, in the
// locale's separators. Each check gives the usage error's message naming the
// argument, or none; the declarations put them on their options. A value
// that fails is a usage error (exit 2), never read as 0.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Cli {

using Conferido = std::optional<std::string>;

// DD/MM/AAAA in the locale's date separator.
Conferido ConferirData(const std::string& nome, const std::string& texto);
// HH:MM[:SS] in the locale's time separator.
Conferido ConferirHora(const std::string& nome, const std::string& texto);
// A number as the factor and time inputs read it; `exemplo` says what is
// expected ("um fator de dobra como 9,5").
Conferido ConferirNumero(const std::string& nome, const std::string& texto,
                         const std::string& exemplo);
// A number as the distance inputs read it: thousands separators allowed
// where they group correctly.
Conferido ConferirDistancia(const std::string& nome, const std::string& texto);
// A Julian day: a whole number, maybe grouped, maybe negative.
Conferido ConferirDiaJuliano(const std::string& nome, const std::string& texto);
// A stardate, with its decimals; the example is of the fictional or the
// civil kind.
Conferido ConferirEstelar(const std::string& nome, const std::string& texto, bool ficcional);
// A speed: a number (maybe grouped) and c or km/s.
Conferido ConferirVelocidade(const std::string& nome, const std::string& texto);
// One of a few words: "--formato 'xml' não existe; espera texto, curto ou waybar."
Conferido ConferirEscolha(const std::string& nome, const std::string& texto,
                          std::initializer_list<std::string_view> valores);

// "1,5" in the locale's decimal separator.
std::string Decimal(const char* inteiro, const char* fracao);

} // namespace Cli
