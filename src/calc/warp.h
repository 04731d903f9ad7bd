#pragma once
// The warp scale v = f^(10/3) + (10 - f)^(-11/3), in multiples of the speed
// of light, and the three calculators of the page "Dobra Espacial".
// Arithmetic in long double, each operation in the written order. A result
// of std::nullopt means the calculation was abandoned: the caller keeps the
// texts it shows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Calc {

// Cut to three decimals. Throws Util::Falha on an arithmetic failure.
long double VelocidadeDeDobra(long double fator);

// What a factor handler does with the factor text before calculating.
enum class ValidacaoFator {
    Aceito,   // calculate
    RepoeUm,  // below 0: "Entre com um valor no intervalo: 1..10.", then "1"
    RepoeDez, // above 10: the same message, then "10"
};
ValidacaoFator ValidarFator(std::string_view textoFator);

// FDT: factor and distance give the time.
struct ResultadoFDT {
    std::string tempo;                // TempoTotalReal1
    std::optional<std::string> dica;  // its new hint; unchanged when empty
    std::string velocidadeMultiplo;   // VelocidadeMult1
    std::string velocidadeReal;       // VelocidadeReal1
};
std::optional<ResultadoFDT> CalculoDobra1(std::string_view fator, std::string_view distancia);

// The travel time text of FDT for the given counts (" 0 seg." when all are 0).
std::string TextoDoTempo(std::int64_t anos, std::int64_t dias, std::int64_t horas,
                         std::int64_t minutos, std::int64_t segundos);

// FTD: factor and time give the distance (DistaValor2).
std::optional<std::string> CalculoDobra2(std::string_view fator, std::string_view anos,
                                         std::string_view dias, std::string_view horas,
                                         std::string_view minutos);

// DTF: distance and time give the factor (FatorValor3).
struct ResultadoDTF {
    std::string fator;
    bool limite = false; // "O fator de dobra calculado está próximo do limite teórico." is due
};
std::optional<ResultadoDTF> CalculoDobra3(std::string_view distancia, std::string_view anos,
                                          std::string_view dias, std::string_view horas,
                                          std::string_view minutos);

} // namespace Calc
