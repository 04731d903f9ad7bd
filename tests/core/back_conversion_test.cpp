// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/back_conversion.h"
#include "calc/civil_stardate.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/date_text.h"
#include "util/format_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Calc::CalculoDataTR;
using Calc::DeslocamentoDiaJuliano;
using Util::CodificarData;
using Util::DataParaTexto;
using Util::HoraParaTexto;

class ConversaoDeVolta : public ConvencoesPtBr {};

// The date moved by the difference of the Julian day numbers.
TEST_F(ConversaoDeVolta, DiaJulianoMoveADataPelaDiferenca)
{
    const double data = CodificarData(2024, 2, 4);
    ASSERT_EQ(Calc::CalculoDataER(data, 0.5).textoDiaJuliano, "2.460.345");

    struct Caso {
        const char* novo;
        std::int64_t dias;
        const char* data;
    };
    const Caso casos[] = {
        {"2.460.346", 1, "05/02/2024"},
        {"2.460.345", 0, "04/02/2024"},
        {"2460345", 0, "04/02/2024"},
        {"2.361.222", -99123, "14/09/1752"},
        {"5.373.484", 2913139, "31/12/9999"},
        {"2.4.6.0.3.4.4", -1, "03/02/2024"}, // separators anywhere
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.novo);
        const std::int64_t dias = DeslocamentoDiaJuliano("2.460.345", c.novo);
        EXPECT_EQ(dias, c.dias);
        EXPECT_EQ(DataParaTexto(data + static_cast<double>(dias)), c.data);
    }
}

TEST_F(ConversaoDeVolta, DataEstelarCivilMoveODiaETrocaAHora)
{
    struct Caso {
        const char* antigo;
        const char* novo;
        std::int64_t dias;
        const char* hora;
    };
    const Caso casos[] = {
        {"60345,500", "60346,250", 1, "06:00:00"},
        {"60345,500", "60345,750", 0, "18:00:00"},      // same day: only the time
        {"60345,500", "00000,000", -60345, "00:00:00"}, // no wrap-around at 100000
        {"60345,500", "60.346,250", 1, "06:00:00"},     // grouped, as the date entry allows
        {"60345,500", "60344,999", -1, "23:58:34"},     // seconds rounded up
        {"60345,500", "60346", 1, "00:00:00"},
        {"60345,500", "60346,99999", 1, "00:00:00"}, // carries reach 24 h: midnight
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.novo);
        const auto ajuste = CalculoDataTR(c.antigo, c.novo);
        EXPECT_THAT(ajuste, Aceito());
        if (!ajuste)
            continue;
        EXPECT_EQ(ajuste->dias, c.dias);
        EXPECT_EQ(HoraParaTexto(ajuste->hora), c.hora);
    }
    const auto exato = CalculoDataTR("60345,500", "60346,250");
    ASSERT_THAT(exato, Aceito());
    EXPECT_EQ(exato->hora, 0.25);
}

// There and back: 04/02/2024 12:00:00 is 60345,500; entering 60346,250
// moves it to 05/02/2024 06:00:00, which is 60346,250.
TEST_F(ConversaoDeVolta, APaginaMostraADataEstelarDigitada)
{
    const double data = CodificarData(2024, 2, 4);
    const auto antes = Calc::CalculoDataER(data, 0.5);
    ASSERT_EQ(antes.dataEstelar, "60345,500");

    const auto ajuste = CalculoDataTR(antes.dataEstelar, "60346,250");
    ASSERT_THAT(ajuste, Aceito());
    const double novaData = data + static_cast<double>(ajuste->dias);
    EXPECT_EQ(DataParaTexto(novaData), "05/02/2024");
    EXPECT_EQ(Calc::CalculoDataER(novaData, ajuste->hora).dataEstelar, "60346,250");
}

// Refused with the number reader's message, which names the text.
TEST_F(ConversaoDeVolta, TextoNovoQueNaoEUmNumeroERecusado)
{
    for (const char* novo : {"60346,2,5", "abc", ""}) {
        SCOPED_TRACE(novo);
        EXPECT_THAT(
            CalculoDataTR("60345,500", novo),
            RecusadoCom("'" + std::string(novo) + "' não é um valor de ponto flutuante válido"));
    }
}

} // namespace
