// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/distance_input.h"
#include "calc/distances.h"
#include "pt_br_conventions.h"
#include "result_matchers.h"
#include "util/format_settings.h"

#include <gtest/gtest.h>

namespace {

using Util::Configuracao;

class Distancias : public ConvencoesPtBr {};

TEST_F(Distancias, CalculoDistaX)
{
    struct Caso {
        const char* anosLuz;
        const char *pc, *ua, *km;
    };
    const Caso casos[] = {
        {"1", "0,306", "63.239,000", "9.460.530.000.000,000"}, // parsecs cut, not rounded
        {"10", "3,067", "632.390,000", "94.605.300.000.000,000"},
        {"105", "32,203", "6.640.095,000", "993.355.650.000.000,000"},
        {"106", "32,510", "6.703.334,000", "1,00281618E15"},
        {"32767", "10.049,638", "2.072.152.313,000", "3,0999318651E17"},
        {"32.767", "10.049,638", "2.072.152.313,000", "3,0999318651E17"}, // grouped
        {"1.000", "306,700", "63.239.000,000", "9,46053E15"},
        {"0", "0,000", "0,000", "0,000"},
        {"", "0,000", "0,000", "0,000"},
        {"abc", "0,000", "0,000", "0,000"},
        {"1.5", "0,000", "0,000", "0,000"},
        {"-1", "-0,306", "-63.239,000", "-9.460.530.000.000,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.anosLuz);
        const Calc::Resultado<Calc::Distancias> d = Calc::CalculoDistaX(c.anosLuz);
        EXPECT_THAT(d, Aceito());
        if (!d)
            continue;
        EXPECT_EQ(d->parsecs, c.pc);
        EXPECT_EQ(d->unidadesAstronomicas, c.ua);
        EXPECT_EQ(d->quilometros, c.km);
    }
    // Only an absurd value overflows a product.
    EXPECT_THAT(Calc::CalculoDistaX("1e4930"), RecusadoCom("Estouro de ponto flutuante"));
}

TEST_F(Distancias, LerDistanciaReadsOnlyCorrectlyGroupedNumbersAsGrouped)
{
    struct Caso {
        const char* texto;
        long double esperado;
    };
    const Caso casos[] = {
        {"1.000", 1000},
        {"32.767", 32767},
        {"1.000.000", 1e6L},
        {"-1.000", -1000},
        {"+1.000", 1000},
        {" 1.000 ", 1000},
        {"1.000,5", 1000.5L},
        {"1.000,", 1000},
        {"1.000e3", 1e6L},
        {"12", 12},
        {"1,5", 1.5L},
        {"", 0},
        {"abc", 0},
        // Anything not correctly grouped reads as TextoParaReal reads it.
        {"1.5", 0},
        {"1.00", 0},
        {"1.0000", 0},
        {"1000.000", 0},
        {".000", 0},
        {"1..000", 0},
        {"1.000,5.000", 0},
        {"1.000x", 0},
        {"1.000.00", 0},
        {"1.000e3.000", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Calc::LerDistancia(c.texto), c.esperado);
    }
}

TEST_F(Distancias, DistanciaLegivelTellsANumberFromTheFallback)
{
    for (const char* numero : {"0", "1.000", "-1.000,5", "1.000e3", "12", "1,5", " 32.767 "}) {
        SCOPED_TRACE(numero);
        EXPECT_TRUE(Calc::DistanciaLegivel(numero));
    }
    for (const char* texto : {"", "abc", "1.5", "1.00", "1..000", "1.000x", "1.000,5.000"}) {
        SCOPED_TRACE(texto);
        EXPECT_FALSE(Calc::DistanciaLegivel(texto));
    }
}

TEST_F(Distancias, LerDistanciaUsesTheLocaleSeparators)
{
    Configuracao().separadorDecimal = ".";
    Configuracao().separadorMilhares = ",";
    EXPECT_EQ(Calc::LerDistancia("1,000"), 1000);
    EXPECT_EQ(Calc::LerDistancia("1.5"), 1.5L);
    EXPECT_EQ(Calc::LerDistancia("1,5"), 0);

    Configuracao().separadorDecimal = ",";
    Configuracao().separadorMilhares = "\u202F";
    EXPECT_EQ(Calc::LerDistancia("32\u202F767"), 32767);
    EXPECT_EQ(Calc::LerDistancia("1\u202F000,25"), 1000.25L);
    EXPECT_EQ(Calc::LerDistancia("1.000"), 0);
}

} // namespace
