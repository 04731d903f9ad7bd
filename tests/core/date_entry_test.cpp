// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/date_entry.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/format_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Calc::TipoDeEntrada;
using Util::Configuracao;

// Checks how a typed date is classified, filtered key by key and finally validated. TipoDoTexto
// looks for the configured decimal separator: a text that has it is a stardate, otherwise a Julian
// day. That type selects the extra key TeclaExtraDoTipo returns, which is the kind of value
// TeclaDeDataAceita takes as its second argument. ValidarEntrada receives the type explicitly and
// applies a different rule to each. The separators live in the shared Configuracao, which the
// first test rewrites for each row.
class EntradaDeData : public ConvencoesPtBr {};

// Both separators take more than one byte in UTF-8, which is why keys and separators are handled
// as strings and not as single chars.
const char* const kDecimalArabe = "\u066B";   // ARABIC DECIMAL SEPARATOR
const char* const kEspacoEstreito = "\u202F"; // NARROW NO-BREAK SPACE

TEST_F(EntradaDeData, TipoDoTextoETeclaExtra)
{
    struct Caso {
        const char* decimal;
        const char* milhares;
        const char* texto;
        TipoDeEntrada tipo;
        const char* teclaExtra;
    };
    // Only the configured separator counts: 53123,4 is a stardate under a decimal comma, but a
    // Julian day once the decimal separator is the Arabic one.
    const Caso casos[] = {
        {",", ".", "53123,456", TipoDeEntrada::DataEstelar, ","},
        {",", ".", ",", TipoDeEntrada::DataEstelar, ","},
        {",", ".", "2.453.123", TipoDeEntrada::DiaJuliano, "."},
        {",", ".", "53123", TipoDeEntrada::DiaJuliano, "."},
        {",", ".", "", TipoDeEntrada::DiaJuliano, "."},
        {".", ",", "53123.4", TipoDeEntrada::DataEstelar, "."},
        {".", ",", "2,453,123", TipoDeEntrada::DiaJuliano, ","},
        {kDecimalArabe, kEspacoEstreito, "53123\u066B4", TipoDeEntrada::DataEstelar, kDecimalArabe},
        {kDecimalArabe, kEspacoEstreito, "53123,4", TipoDeEntrada::DiaJuliano, kEspacoEstreito},
        {"", ".", "53123,4", TipoDeEntrada::DiaJuliano, "."}, // no separator is in every text
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << '[' << c.decimal << "] " << c.texto);
        // Both separators must be set before the calls, since the classification and the extra key
        // depend on them.
        Configuracao().separadorDecimal = c.decimal;
        Configuracao().separadorMilhares = c.milhares;
        const TipoDeEntrada tipo = Calc::TipoDoTexto(c.texto);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(Calc::TeclaExtraDoTipo(tipo), c.teclaExtra);
    }
}

TEST_F(EntradaDeData, TeclaDeDataAceita)
{
    struct Caso {
        const char* caractere;
        const char* teclaExtra;
        bool aceita;
    };
    // The period passes even while the extra key is a comma, but a comma is refused when the extra
    // key is a period. Signs are refused, so a negative number cannot be typed key by key.
    const Caso casos[] = {
        {"\b", ",", true},
        {".", ",", true},
        {"0", ",", true},
        {"5", ",", true},
        {"9", ",", true},
        {",", ",", true},
        {",", ".", false},
        {kDecimalArabe, kDecimalArabe, true},
        {kEspacoEstreito, kEspacoEstreito, true},
        {kDecimalArabe, ",", false},
        {"\xD9", kDecimalArabe, false}, // half of the separator
        {"a", ",", false},
        {"-", ",", false},
        {"+", ",", false},
        {" ", ",", false},
        {"\r", ",", false},
        {"\x1B", ",", false}, // Escape
        {"\x16", ",", false}, // Ctrl+V
        {"12", ",", false},   // two characters
        {"", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << '[' << c.caractere << "] [" << c.teclaExtra << ']');
        EXPECT_EQ(Calc::TeclaDeDataAceita(c.caractere, c.teclaExtra), c.aceita);
    }
}

TEST_F(EntradaDeData, ValidarEntrada)
{
    // The message contains a carriage return between its sentences, and its limits are themselves
    // accepted values.
    const auto foraDoIntervalo =
        RecusadoCom("A data fornecida está em um intervalo invalido!\r"
                    "Entre com um valor no intervalo: 2.361.222...5.373.484.");
    const auto formatoInvalido = RecusadoCom("A data fornecida está com o formato invalido!\r"
                                             "Entre com uma data com 5 dígitos.");
    struct Caso {
        TipoDeEntrada tipo;
        const char* texto;
        testing::Matcher<const Calc::Resultado<void>&> esperado;
    };
    // A Julian day is judged by value with the grouping ignored. A stardate is judged by the
    // digits of its whole part: 53.123,4 has five and passes, 5312,34 has four and 123456,7 has
    // six. The type decides for 53123, which passes as a stardate but would be far below the range
    // as a Julian day.
    const Caso casos[] = {
        {TipoDeEntrada::DiaJuliano, "2.453.123", Aceito()},
        {TipoDeEntrada::DiaJuliano, "2361222", Aceito()},
        {TipoDeEntrada::DiaJuliano, "5.373.484", Aceito()},
        {TipoDeEntrada::DiaJuliano, "5.373.485", foraDoIntervalo},
        {TipoDeEntrada::DiaJuliano, "2.361.221", foraDoIntervalo},
        {TipoDeEntrada::DiaJuliano, "", foraDoIntervalo},
        {TipoDeEntrada::DataEstelar, "53123,456", Aceito()},
        {TipoDeEntrada::DataEstelar, "53123", Aceito()},
        {TipoDeEntrada::DataEstelar, "53.123,4", Aceito()},
        {TipoDeEntrada::DataEstelar, "5312,34", formatoInvalido},
        {TipoDeEntrada::DataEstelar, "123456,7", formatoInvalido},
        {TipoDeEntrada::DataEstelar, "", formatoInvalido},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.tipo) << " [" << c.texto << ']');
        EXPECT_THAT(Calc::ValidarEntrada(c.tipo, c.texto), c.esperado);
    }
}

} // namespace
