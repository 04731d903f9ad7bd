// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/numeric_keys.h"
#include "pt_br_conventions.h"
#include "util/format_settings.h"

#include <gtest/gtest.h>

namespace {

// Checks which typed characters Calc::TeclaNumericaAceita lets through under different decimal
// separators. The inherited fixture restores the settings once the test ends.
class TeclasNumericas : public ConvencoesPtBr {};

// Backspace, the full stop, the digits and the decimal separator in force.
TEST_F(TeclasNumericas, TeclaNumericaAceita)
{
    struct Caso {
        const char* decimal;
        const char* caractere;
        bool aceita;
    };
    // The full stop passes even where the comma is the decimal separator, but the comma passes
    // only while it is that separator. Signs and exponent letters are refused although the number
    // readers understand them, and so is "12", being two characters.
    const Caso casos[] = {
        {",", "\b", true},
        {",", ".", true},
        {",", "0", true},
        {",", "1", true},
        {",", "2", true},
        {",", "3", true},
        {",", "4", true},
        {",", "5", true},
        {",", "6", true},
        {",", "7", true},
        {",", "8", true},
        {",", "9", true},
        {",", ",", true},
        {",", "a", false},
        {",", "e", false},
        {",", "E", false},
        {",", "-", false},
        {",", "+", false},
        {",", " ", false},
        {",", "\r", false},
        {",", "\x1B", false},
        {",", "\x16", false},
        {",", "", false},
        {",", "12", false},
        {".", ".", true},
        {".", ",", false},
        // A multi-byte separator is one character.
        {"\u066B", "\u066B", true},
        {"\u066B", ",", false},
        {"\u066B", "\xD9", false},
        {"", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << '[' << c.decimal << "] [" << c.caractere << ']');
        // The function receives only the character and takes the separator from the shared
        // settings, so each row must set it before the call.
        Util::Configuracao().separadorDecimal = c.decimal;
        EXPECT_EQ(Calc::TeclaNumericaAceita(c.caractere), c.aceita);
    }
}

} // namespace
