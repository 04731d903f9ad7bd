// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The warp scale v = f^(10/3) + (10 - f)^(-11/3), in multiples of the speed
// of light, and the three warp calculators: FDT (factor and distance give
// the time), FTD (factor and time give the distance) and DTF (distance and
// time give the factor). Arithmetic in long double, each operation in the
// written order. A refused calculation has no figures to show.

#include "calc/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Calc {

// The warp scale itself, cut to three decimals: the speed that FDT and FTD
// both use (they run the same computation inside their own refusal). Public
// as the scale's one entry point, which the core tests, the warp fuzz target
// and the benchmark check apart from the calculators. Refused on an
// arithmetic failure (a factor of 10, a negative factor).
Resultado<long double> VelocidadeDeDobra(long double fator);

// The message for a factor out of range.
inline constexpr char kMensagemFatorForaDoIntervalo[] = "Entre com um valor no intervalo: 1..10.";

// What a factor text asks for before any calculation.
enum class ValidacaoFator {
    Aceito,   // within 0..10: calculate
    RepoeUm,  // below 0: "Entre com um valor no intervalo: 1..10.", then "1"
    RepoeDez, // above 10: the same message, then "10"
};
ValidacaoFator ValidarFator(std::string_view textoFator);

// The FDT distance as its input takes it: refused with "Entre com um valor
// positivo." when it reads (grouped or not) below zero.
Resultado<void> ValidarDistancia(std::string_view textoDistancia);

// How a result of the warp calculators came out.
enum class Figura {
    Calculada, // computed: the numbers beside the text hold its value
    Marcador,  // an input reads as 0: a placeholder in angle brackets
    Infinita,  // a factor above 9.995: "Infinito"
};

struct ContagemDoTempo {
    std::int64_t anos = 0, dias = 0, horas = 0, minutos = 0, segundos = 0;
};

struct ResultadoFDT {
    std::string tempo;               // "362 dia(s), 9 hora(s), 17 min(s), 29 seg(s)."
    std::optional<std::string> dica; // the time as a hint; none for placeholders and "Infinito"
    std::string velocidadeMultiplo;  // "1.000,000·c"
    std::string velocidadeReal;      // "299.792.458 km/s"

    Figura figura = Figura::Calculada;
    // The numbers the texts are made of; the counts are all 0 for "Infinito",
    // the speeds hold only for a computed figure.
    ContagemDoTempo contagem;
    long double velocidade = 0;    // multiples of c, cut to three decimals
    long double velocidadeKmS = 0; // before its rounding to whole km/s
};
// Placeholders "<Tempo>"/"<Velocidade>" when an input reads as 0; "Infinito"
// above factor 9.995. Refused when the speed cuts to 0 or a count leaves Int64.
Resultado<ResultadoFDT> CalculoDobra1(std::string_view fator, std::string_view distancia);

// The travel time text for the given counts (" 0 seg." when all are 0).
std::string TextoDoTempo(std::int64_t anos, std::int64_t dias, std::int64_t horas,
                         std::int64_t minutos, std::int64_t segundos);

struct ResultadoFTD {
    std::string distancia; // "2.276,071", "<Distância>" or "Infinito"
    Figura figura = Figura::Calculada;
    long double valor = 0; // light-years, before the cut to three decimals; computed only
};
// The distance in light-years; "<Distância>" when an input reads as 0,
// "Infinito" above factor 9.995. Refused on an arithmetic failure.
Resultado<ResultadoFTD> CalculoDobra2(std::string_view fator, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos);

// The information shown with a DTF factor above 9.6.
inline constexpr char kMensagemLimiteTeorico[] =
    "O fator de dobra calculado está próximo do limite teórico.";

struct ResultadoDTF {
    std::string fator;                 // "<Fator de Dobra>", the factor, or "9,6+" above the limit
    bool limite = false;               // above 9.6: kMensagemLimiteTeorico is due
    Figura figura = Figura::Calculada; // Marcador for "<Fator de Dobra>"
    long double valor = 0;             // the factor before its cut, also above the limit
};
// Refused when distance and time have opposite signs (no logarithm).
Resultado<ResultadoDTF> CalculoDobra3(std::string_view distancia, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos);

} // namespace Calc
