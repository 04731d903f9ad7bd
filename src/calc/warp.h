// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The warp scale v = f^(10/3) + (10 - f)^(-11/3), in multiples of the speed
// of light, and the three warp calculators: FDT (factor and distance give
// the time), FTD (factor and time give the distance) and DTF (distance and
// time give the factor). Arithmetic in long double, each operation in the
// written order. A refused calculation has no figures to show.
//
// Beside the window's scale, the older series' v = f^3 (factor 9 is 729 c),
// and each scale both ways: the speed of a factor, the factor of a speed.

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

// The window's scale, and the older series' v = f^3.
enum class Escala { Tng, Tos };

// The speed of a factor on the scale, cut to three decimals: VelocidadeDeDobra
// on tng. Refused on an arithmetic failure.
Resultado<long double> VelocidadeNaEscala(long double fator, Escala escala);

// The speed of light the warp pages multiply by, in km/s.
long double VelocidadeDaLuzKmS();

// The message for a factor out of range.
inline constexpr char kMensagemFatorForaDoIntervalo[] = "Entre com um valor no intervalo: 1..10.";

// What a factor text asks for before any calculation.
enum class ValidacaoFator {
    Aceito,   // within 0..10: calculate
    RepoeUm,  // below 0: "Entre com um valor no intervalo: 1..10.", then "1"
    RepoeDez, // above 10: the same message, then "10"
};
ValidacaoFator ValidarFator(std::string_view textoFator);

// The older series' scale takes any factor from 0 on.
inline constexpr char kMensagemFatorNegativo[] = "Entre com um fator de dobra de 0 para cima.";
Resultado<void> ValidarFatorTos(std::string_view textoFator);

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
// The same on either scale; "Infinito" belongs to tng alone.
Resultado<ResultadoFDT> CalculoDobra1(std::string_view fator, std::string_view distancia,
                                      Escala escala);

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
Resultado<ResultadoFTD> CalculoDobra2(std::string_view fator, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos, Escala escala);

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
// On tos the exact cube root, with no limit.
Resultado<ResultadoDTF> CalculoDobra3(std::string_view distancia, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos, Escala escala);

// The speed of a factor as FDT shows it: "1.516,381·c" and "454.592.643 km/s";
// placeholders for a factor of 0, "Infinito" above 9.995 on tng.
struct ResultadoVelocidade {
    std::string velocidadeMultiplo;
    std::string velocidadeReal;
    Figura figura = Figura::Calculada;
    long double velocidade = 0;    // multiples of c, cut to three decimals
    long double velocidadeKmS = 0; // before its rounding to whole km/s
};
Resultado<ResultadoVelocidade> CalculoVelocidade(std::string_view fator, Escala escala);

// The factor of a speed in multiples of c: the nearest factor with three
// decimals (or as many more as it takes) whose speed, cut to three decimals
// as CalculoVelocidade shows it, is the given speed so cut. Refused with
// kMensagemSemFator where no factor reaches the speed: below the speed of
// factor 0, and on tng above that of 9.995, where the scale shows "Infinito".
inline constexpr char kMensagemSemFator[] = "Nenhum fator de dobra chega a essa velocidade";
struct ResultadoFator {
    std::string fator; // "9,000", "8,9999"
    long double valor = 0;
    ResultadoVelocidade velocidade; // that of the factor shown
};
Resultado<ResultadoFator> CalculoFator(long double velocidade, Escala escala);

// The speeds the factors of a scale reach, in multiples of c: from that of
// factor 0 to that of 9.995 on tng, without end on tos (infinity).
struct FaixaDeVelocidades {
    long double minima = 0;
    long double maxima = 0;
};
FaixaDeVelocidades FaixaDaEscala(Escala escala);

} // namespace Calc
