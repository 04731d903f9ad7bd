// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "calc/warp.h"

#include "calc/distance_input.h"
#include "calc/result_of.h"
#include "util/format_settings.h"
#include "util/number_text.h"
#include "util/real_checked.h"

#include <string>

namespace Calc {

namespace {

using Util::Dividir;
using Util::Multiplicar;
using Util::Subtrair;

constexpr long double kExpoenteFator = 10.0L / 3.0L;
constexpr long double kExpoenteResto = -11.0L / 3.0L;
constexpr long double kLimiteFator = 9.995L;
constexpr long double kVelocidadeDaLuz = 299792.458L; // km/s
constexpr long double kDiasDoAno = 365.25L;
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
    long double t = Util::Somar(a, Dividir(d, kDiasDoAno));
    t = Util::Somar(t, Dividir(Dividir(h, kDiasDoAno), 24));
    return Util::Somar(t, Dividir(Dividir(Dividir(m, kDiasDoAno), 24), 60));
}

// The speed of a factor, cut to three decimals; throws Util::Falha.
long double Velocidade(long double fator)
{
    const long double termoFator = Potencia(fator, kExpoenteFator);
    const long double termoResto = Potencia(Subtrair(10.0L, fator), kExpoenteResto);
    return Util::TruncarTresCasas(Util::Somar(termoFator, termoResto));
}

// Sums of the counts for the time text, wide enough that no sum of five
// Int64 values can overflow.
__extension__ typedef __int128 Soma;

} // namespace

Resultado<long double> VelocidadeDeDobra(long double fator)
{
    return ResultadoDe([&] { return Velocidade(fator); });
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
        if (a > kLimiteFator) {
            r.tempo = "0 seg.";
            r.velocidadeMultiplo = r.velocidadeReal = "Infinito";
            r.figura = Figura::Infinita;
            return r;
        }

        const long double v = Velocidade(a);
        const long double c = Util::TruncarTresCasas(kVelocidadeDaLuz);

        // Seconds of travel: a light-year at the speed of light takes a year.
        long double t = Dividir(b, v);
        for (long double fatorTempo : {kDiasDoAno, 24.0L, 60.0L, 60.0L})
            t = Multiplicar(t, fatorTempo);

        // Each remainder keeps the sign of the trip. Past some 2^60 s the
        // rounding of the larger parts can carry one across zero, which would
        // count, say, -97 days of a trip forward; those parts are 0.
        const bool avante = t > 0;
        const auto resto = [avante](long double r) { return (avante ? r < 0 : r > 0) ? 0.0L : r; };

        long double anosReais = t;
        for (long double divisor : {kDiasDoAno, 24.0L, 60.0L, 60.0L})
            anosReais = Dividir(anosReais, divisor);
        const std::int64_t anos = Util::ParteInteira(anosReais);
        long double emAnos = static_cast<long double>(anos);
        for (long double fatorTempo : {kDiasDoAno, 24.0L, 60.0L, 60.0L})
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
        r.velocidadeKmS = Multiplicar(v, c);
        r.velocidadeMultiplo = Util::FormatarReal(v) + "\u00B7c";
        r.velocidadeReal = Util::FormatarInteiro(r.velocidadeKmS) + " km/s";
        return r;
    });
}

Resultado<ResultadoFTD> CalculoDobra2(std::string_view fator, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos)
{
    return ResultadoDe([&] {
        const long double a = Util::TextoParaReal(fator);
        const long double t = SomaDoTempo(anos, dias, horas, minutos);
        if (a == 0 || t == 0)
            return ResultadoFTD{"<Distância>", Figura::Marcador};
        if (a > kLimiteFator)
            return ResultadoFTD{"Infinito", Figura::Infinita};
        const long double distancia = Multiplicar(Velocidade(a), t);
        return ResultadoFTD{Util::FormatarReal(distancia), Figura::Calculada, distancia};
    });
}

Resultado<ResultadoDTF> CalculoDobra3(std::string_view distancia, std::string_view anos,
                                      std::string_view dias, std::string_view horas,
                                      std::string_view minutos)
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
        // Inverts only v = f^(10/3); good enough below 9.6, which is why
        // larger factors are not shown.
        const long double f = Potencia(Dividir(d, t), kExpoenteDTF);
        r.fator = Util::FormatarReal(f);
        r.valor = f;
        if (f > kLimiteDTF) {
            r.fator = "9" + Util::Configuracao().separadorDecimal + "6+";
            r.limite = true;
        }
        return r;
    });
}

} // namespace Calc
