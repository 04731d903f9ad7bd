// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/warp.h"

#include "calc/distance_input.h"
#include "calc/iau_constants.h"
#include "calc/result_of.h"
#include "util/format_settings.h"
#include "util/number_text.h"
#include "util/real_checked.h"

#include <cmath>
#include <limits>
#include <string>

namespace Calc {

namespace {

using Util::Dividir;
using Util::Multiplicar;
using Util::Subtrair;

constexpr long double kExpoenteFator = 10.0L / 3.0L;
constexpr long double kExpoenteResto = -11.0L / 3.0L;
constexpr long double kLimiteFator = 9.995L;
constexpr long double kVelocidadeDaLuz = kVelocidadeDaLuzMetrosPorSegundo / 1000; // km/s
constexpr long double kExpoenteDTF = 0.3L;
constexpr long double kLimiteDTF = 9.6L;

long double Potencia(long double base, long double expoente)
{
    return Util::Exponencial(Multiplicar(expoente, Util::Logaritmo(base)));
}

// Years, from four independent real fields; each quotient by successive
// divisions and the sum left to right. Each step rounds, so this order
// decides the last digits of the figures the warp pages show.
long double SomaDoTempo(std::string_view anos, std::string_view dias, std::string_view horas,
                        std::string_view minutos)
{
    const long double a = Util::TextoParaReal(anos);
    const long double d = Util::TextoParaReal(dias);
    const long double h = Util::TextoParaReal(horas);
    const long double m = Util::TextoParaReal(minutos);
    long double t = Util::Somar(a, Dividir(d, kDiasDoAnoJuliano));
    t = Util::Somar(t, Dividir(Dividir(h, kDiasDoAnoJuliano), 24));
    return Util::Somar(t, Dividir(Dividir(Dividir(m, kDiasDoAnoJuliano), 24), 60));
}

// The speed of a factor before any cut; throws Util::Falha.
long double VelocidadeExata(long double fator, Escala escala)
{
    if (escala == Escala::Tos)
        return Multiplicar(Multiplicar(fator, fator), fator);
    const long double termoFator = Potencia(fator, kExpoenteFator);
    const long double termoResto = Potencia(Subtrair(10.0L, fator), kExpoenteResto);
    return Util::Somar(termoFator, termoResto);
}

// The speed of a factor, cut to three decimals; throws Util::Falha.
long double Velocidade(long double fator, Escala escala = Escala::Tng)
{
    return Util::TruncarTresCasas(VelocidadeExata(fator, escala));
}

// The factor whose uncut speed is `velocidade`, within the scale's range.
long double Raiz(long double velocidade, Escala escala)
{
    if (escala == Escala::Tos)
        return std::cbrt(velocidade);
    // The speed grows with the factor over the whole range: halve it until
    // the halves no longer shrink.
    long double abaixo = 0, acima = kLimiteFator;
    for (;;) {
        const long double meio = abaixo + (acima - abaixo) / 2;
        if (meio <= abaixo || meio >= acima) {
            // The nearer of the two; at the foot of the range the factor 0,
            // whose speed the logarithm cannot take, gives way.
            if (abaixo == 0)
                return acima;
            return VelocidadeExata(acima, escala) - velocidade <
                           velocidade - VelocidadeExata(abaixo, escala)
                       ? acima
                       : abaixo;
        }
        (VelocidadeExata(meio, escala) < velocidade ? abaixo : acima) = meio;
    }
}

// The speed's texts as FDT shows them; "Infinito" above 9.995 on tng.
ResultadoVelocidade VelocidadeMostrada(long double fator, Escala escala)
{
    ResultadoVelocidade r;
    if (escala == Escala::Tng && fator > kLimiteFator) {
        r.velocidadeMultiplo = r.velocidadeReal = "Infinito";
        r.figura = Figura::Infinita;
        return r;
    }
    r.velocidade = Velocidade(fator, escala);
    r.velocidadeKmS = Multiplicar(r.velocidade, VelocidadeDaLuzKmS());
    r.velocidadeMultiplo = Util::FormatarReal(r.velocidade) + "\u00B7c";
    r.velocidadeReal = Util::FormatarInteiro(r.velocidadeKmS) + " km/s";
    return r;
}

// Sums of the counts for the time text, wide enough that no sum of five
// Int64 values can overflow.
__extension__ typedef __int128 Soma;

} // namespace

Resultado<long double> VelocidadeDeDobra(long double fator)
{
    return ResultadoDe([&] { return Velocidade(fator); });
}

Resultado<long double> VelocidadeNaEscala(long double fator, Escala escala)
{
    return ResultadoDe([&] { return Velocidade(fator, escala); });
}

long double VelocidadeDaLuzKmS()
{
    return Util::TruncarTresCasas(kVelocidadeDaLuz);
}

FaixaDeVelocidades FaixaDaEscala(Escala escala)
{
    if (escala == Escala::Tos)
        return {0, std::numeric_limits<long double>::infinity()};
    return {Potencia(10.0L, kExpoenteResto), VelocidadeExata(kLimiteFator, escala)};
}

Resultado<void> ValidarFatorTos(std::string_view textoFator)
{
    if (Util::TextoParaReal(textoFator) < 0)
        return Recusa{kMensagemFatorNegativo};
    return {};
}

ValidacaoFator ValidarFator(std::string_view textoFator)
{
    const long double x = Util::TextoParaReal(textoFator);
    if (x < 0)
        return ValidacaoFator::RepoeUm;
    if (x > 10)
        return ValidacaoFator::RepoeDez;
    return ValidacaoFator::Aceito;
}

Resultado<void> ValidarDistancia(std::string_view textoDistancia)
{
    // Read as the calculation reads it, so that a grouped "-1.000" is refused too.
    if (LerDistancia(textoDistancia) < 0)
        return Recusa{"Entre com um valor positivo."};
    return {};
}

std::string TextoDoTempo(std::int64_t anos, std::int64_t dias, std::int64_t horas,
                         std::int64_t minutos, std::int64_t segundos)
{
    struct Parte {
        std::int64_t contagem;
        const char* unidade;
    };
    const Parte partes[] = {
        {anos, " ano(s)"},    {dias, " dia(s)"},     {horas, " hora(s)"},
        {minutos, " min(s)"}, {segundos, " seg(s)"},
    };
    Soma total = 0;
    for (const Parte& p : partes)
        total += p.contagem;
    if (total == 0)
        return " 0 seg.";

    std::string texto;
    Soma seguintes = total;
    for (const Parte& p : partes) {
        seguintes -= p.contagem;
        if (p.contagem <= 0)
            continue;
        texto += Util::InteiroParaTexto(p.contagem);
        texto += p.unidade;
        texto += seguintes > 0 ? ", " : ".";
    }
    return texto;
}

Resultado<ResultadoFDT> CalculoDobra1(std::string_view fator, std::string_view distancia)
{
    return CalculoDobra1(fator, distancia, Escala::Tng);
}

Resultado<ResultadoFDT> CalculoDobra1(std::string_view fator, std::string_view distancia,
                                      Escala escala)
{
    // Refused when the cut speed is 0 (the division fails) or a count leaves Int64.
    return ResultadoDe([&] {
        const long double a = Util::TextoParaReal(fator);
        const long double b = LerDistancia(distancia);
        ResultadoFDT r;
        if (a == 0 || b == 0) {
            r.tempo = "<Tempo>";
            r.velocidadeMultiplo = r.velocidadeReal = "<Velocidade>";
            r.figura = Figura::Marcador;
            return r;
        }
        const ResultadoVelocidade velocidade = VelocidadeMostrada(a, escala);
        r.velocidadeMultiplo = velocidade.velocidadeMultiplo;
        r.velocidadeReal = velocidade.velocidadeReal;
        if (velocidade.figura == Figura::Infinita) {
            r.tempo = "0 seg.";
            r.figura = Figura::Infinita;
            return r;
        }
        const long double v = velocidade.velocidade;

        // Seconds of travel: a light-year at the speed of light takes a year.
        long double t = Dividir(b, v);
        for (long double fatorTempo : {kDiasDoAnoJuliano, 24.0L, 60.0L, 60.0L})
            t = Multiplicar(t, fatorTempo);

        // Each remainder keeps the sign of the trip. Past some 2^60 s the
        // rounding of the larger parts can carry one across zero, which would
        // count, say, -97 days of a trip forward; those parts are 0.
        const bool avante = t > 0;
        const auto resto = [avante](long double r) { return (avante ? r < 0 : r > 0) ? 0.0L : r; };

        long double anosReais = t;
        for (long double divisor : {kDiasDoAnoJuliano, 24.0L, 60.0L, 60.0L})
            anosReais = Dividir(anosReais, divisor);
        const std::int64_t anos = Util::ParteInteira(anosReais);
        long double emAnos = static_cast<long double>(anos);
        for (long double fatorTempo : {kDiasDoAnoJuliano, 24.0L, 60.0L, 60.0L})
            emAnos = Multiplicar(emAnos, fatorTempo);
        t = resto(Subtrair(t, emAnos));

        const std::int64_t dias = Util::ParteInteira(Dividir(Dividir(Dividir(t, 24), 60), 60));
        t = resto(
            Subtrair(t, static_cast<long double>(Util::MultiplicarInteiros(dias, 24 * 60 * 60))));
        const std::int64_t horas = Util::ParteInteira(Dividir(Dividir(t, 60), 60));
        t = resto(Subtrair(t, static_cast<long double>(Util::MultiplicarInteiros(horas, 60 * 60))));
        const std::int64_t minutos = Util::ParteInteira(Dividir(t, 60));
        t = resto(Subtrair(t, static_cast<long double>(Util::MultiplicarInteiros(minutos, 60))));
        const std::int64_t segundos = Util::ParteInteira(t);

        r.tempo = TextoDoTempo(anos, dias, horas, minutos, segundos);
        r.dica = r.tempo;
        r.contagem = ContagemDoTempo{anos, dias, horas, minutos, segundos};
        r.velocidade = v;
        r.velocidadeKmS = velocidade.velocidadeKmS;
        return r;
    });
}

Resultado<ResultadoFTD> CalculoDobra2(std::string_view fator, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos)
{
    return CalculoDobra2(fator, anos, dias, horas, minutos, Escala::Tng);
}

Resultado<ResultadoFTD> CalculoDobra2(std::string_view fator, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos, Escala escala)
{
    return ResultadoDe([&] {
        const long double a = Util::TextoParaReal(fator);
        const long double t = SomaDoTempo(anos, dias, horas, minutos);
        if (a == 0 || t == 0)
            return ResultadoFTD{"<Distância>", Figura::Marcador};
        if (escala == Escala::Tng && a > kLimiteFator)
            return ResultadoFTD{"Infinito", Figura::Infinita};
        const long double distancia = Multiplicar(Velocidade(a, escala), t);
        return ResultadoFTD{Util::FormatarReal(distancia), Figura::Calculada, distancia};
    });
}

Resultado<ResultadoDTF> CalculoDobra3(std::string_view distancia, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos)
{
    return CalculoDobra3(distancia, anos, dias, horas, minutos, Escala::Tng);
}

Resultado<ResultadoDTF> CalculoDobra3(std::string_view distancia, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos, Escala escala)
{
    // Refused when distance and time have opposite signs: no logarithm.
    return ResultadoDe([&] {
        const long double d = LerDistancia(distancia);
        const long double t = SomaDoTempo(anos, dias, horas, minutos);
        ResultadoDTF r;
        if (d == 0 || t == 0) {
            r.fator = "<Fator de Dobra>";
            r.figura = Figura::Marcador;
            return r;
        }
        const long double razao = Dividir(d, t);
        long double f = 0;
        if (escala == Escala::Tos) {
            // The cube root is exact for a whole cube (729 gives 9); the
            // logarithm refuses opposite signs as on the window's scale.
            (void)Util::Logaritmo(razao);
            f = std::cbrt(razao);
        } else {
            // Inverts only v = f^(10/3); good enough below 9.6, which is why
            // larger factors are not shown.
            f = Potencia(razao, kExpoenteDTF);
        }
        r.fator = Util::FormatarReal(f);
        r.valor = f;
        if (escala == Escala::Tng && f > kLimiteDTF) {
            r.fator = "9" + Util::Configuracao().separadorDecimal + "6+";
            r.limite = true;
        }
        return r;
    });
}

Resultado<ResultadoVelocidade> CalculoVelocidade(std::string_view fator, Escala escala)
{
    return ResultadoDe([&] {
        const long double a = Util::TextoParaReal(fator);
        if (a == 0) {
            ResultadoVelocidade r;
            r.velocidadeMultiplo = r.velocidadeReal = "<Velocidade>";
            r.figura = Figura::Marcador;
            return r;
        }
        return VelocidadeMostrada(a, escala);
    });
}

Resultado<ResultadoFator> CalculoFator(long double velocidade, Escala escala)
{
    return ResultadoDe([&] {
        const FaixaDeVelocidades faixa = FaixaDaEscala(escala);
        if (!std::isfinite(velocidade) || !(velocidade >= faixa.minima) ||
            !(velocidade <= faixa.maxima))
            throw Util::Falha(kMensagemSemFator);
        const long double raiz = Raiz(velocidade, escala);
        const long double alvo = Util::TruncarTresCasas(velocidade);
        // The nearest factor of so many decimals, or one of its neighbours,
        // whose speed shows as the speed asked for; with more decimals where
        // the scale is steep.
        long double potencia = 1000;
        for (int casas = 3; casas <= 15; ++casas, potencia *= 10) {
            const long double perto = std::round(raiz * potencia);
            for (const long double passo : {0.0L, 1.0L, -1.0L}) {
                const long double candidato = (perto + passo) / potencia;
                const bool foraDaEscala =
                    candidato < 0 ||
                    (escala == Escala::Tng && (candidato == 0 || candidato > kLimiteFator));
                if (foraDaEscala || Velocidade(candidato, escala) != alvo)
                    continue;
                return ResultadoFator{casas == 3 ? Util::FormatarReal(candidato)
                                                 : Util::RealParaTexto(candidato),
                                      candidato, VelocidadeMostrada(candidato, escala)};
            }
        }
        // No factor of up to 15 decimals shows that speed: the root itself.
        return ResultadoFator{Util::RealParaTexto(raiz), raiz, VelocidadeMostrada(raiz, escala)};
    });
}

} // namespace Calc
