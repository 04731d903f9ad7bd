// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The warp calculators on the texts of the page's inputs: field 1 the
// factor, 2 the distance, 3 to 6 the years, days, hours and minutes; the
// integers of fields 3 to 7 are also the counts of a travel time text.
//
// Nothing throws; every text has the page's shape; FDT's counts add back
// up to the travel time; FTD's distance is speed times time, DTF's factor
// at most the limit it announces. The figure and the numbers beside each
// text are the ones the text shows; the distance check refuses exactly the
// distances FDT reads below zero. On both scales the speed of a factor is
// FDT's, f^3 cut on the older one; the factor of a speed (field 1 read as
// one) shows that speed again, or is refused where no factor reaches it.
#include "calc/distance_input.h"
#include "calc/warp.h"
#include "fuzz_support.h"
#include "util/number_text.h"

#include <array>
#include <cmath>

namespace {

using namespace Fuzz;

constexpr long double kAno = 365.25L * 24 * 60 * 60; // seconds

// " 0 seg." or the positive counts with their units, ", " between them and
// "." after the last; the counts in years, days, hours, minutes, seconds.
bool LerTempo(std::string_view texto, std::array<long long, 5>& contagens)
{
    static const char* const kUnidades[] = {" ano(s)", " dia(s)", " hora(s)", " min(s)", " seg(s)"};
    contagens = {};
    if (texto == " 0 seg.")
        return true;
    std::size_t unidade = 0;
    bool algum = false;
    while (!texto.empty()) {
        std::string digitos;
        if (Digitos(texto, digitos) == 0 || digitos[0] == '0')
            return false;
        while (unidade < 5 && !Consumir(texto, kUnidades[unidade]))
            ++unidade;
        if (unidade == 5)
            return false;
        contagens[unidade++] = std::stoll(digitos);
        algum = true;
        if (Consumir(texto, "."))
            return texto.empty();
        if (!Consumir(texto, ", "))
            return false;
    }
    return algum;
}

// The check reads the distance as FDT reads it, so that a grouped "-1.000"
// is refused too.
void Distancia(std::string_view distancia)
{
    const auto aceita =
        SemExcecao("ValidarDistancia", [&] { return Calc::ValidarDistancia(distancia); });
    FUZZ_EXIGIR(aceita.Ok() == !(Calc::LerDistancia(distancia) < 0), std::string(distancia));
    if (!aceita)
        FUZZ_EXIGIR(aceita.Motivo() == "Entre com um valor positivo.", aceita.Motivo());
}

void Fdt(std::string_view fator, std::string_view distancia)
{
    const auto r =
        SemExcecao("CalculoDobra1", [&] { return Calc::CalculoDobra1(fator, distancia); });
    if (!r) {
        FUZZ_EXIGIR(!r.Motivo().empty(), "a refusal without a message");
        return;
    }
    const long double a = Util::TextoParaReal(fator);
    const long double b = Calc::LerDistancia(distancia);
    const Calc::ContagemDoTempo& contagem = r->contagem;
    const std::array<long long, 5> n = {contagem.anos, contagem.dias, contagem.horas,
                                        contagem.minutos, contagem.segundos};
    if (a == 0 || b == 0) {
        FUZZ_EXIGIR(r->tempo == "<Tempo>" && r->velocidadeMultiplo == "<Velocidade>" &&
                        r->velocidadeReal == "<Velocidade>" && !r->dica &&
                        r->figura == Calc::Figura::Marcador,
                    r->tempo);
        return;
    }
    if (a > 9.995L) {
        FUZZ_EXIGIR(r->tempo == "0 seg." && r->velocidadeMultiplo == "Infinito" &&
                        r->velocidadeReal == "Infinito" && !r->dica &&
                        r->figura == Calc::Figura::Infinita && n == decltype(n){},
                    r->tempo);
        return;
    }
    FUZZ_EXIGIR(r->figura == Calc::Figura::Calculada, r->tempo);
    FUZZ_EXIGIR(r->dica && *r->dica == r->tempo, r->tempo);

    // The numbers beside the texts: the text of the counts, the speed cut to
    // three decimals written as FormatarReal writes it, and the speed in km/s
    // rounded to whole km/s.
    FUZZ_EXIGIR(r->tempo == Calc::TextoDoTempo(n[0], n[1], n[2], n[3], n[4]), r->tempo);
    const long double velocidade = *Calc::VelocidadeDeDobra(a);
    FUZZ_EXIGIR(r->velocidade == velocidade &&
                    r->velocidadeMultiplo == Util::FormatarReal(r->velocidade) + "\u00B7c",
                Texto(r->velocidade) + " for " + r->velocidadeMultiplo);
    FUZZ_EXIGIR(std::fabs(r->velocidadeKmS - velocidade * 299792.458L) <=
                        velocidade * 299792.458L * 0x1p-62L &&
                    r->velocidadeReal == Util::FormatarInteiro(r->velocidadeKmS) + " km/s",
                Texto(r->velocidadeKmS) + " for " + r->velocidadeReal);
    const std::string c = "\u00B7c";
    FUZZ_EXIGIR(r->velocidadeMultiplo.ends_with(c) &&
                    FormaComTresCasas(std::string_view(r->velocidadeMultiplo)
                                          .substr(0, r->velocidadeMultiplo.size() - c.size())),
                r->velocidadeMultiplo);
    std::string_view real = r->velocidadeReal;
    std::string digitos;
    FUZZ_EXIGIR(Consumir(real, ZeroComTresCasas() + " km/s") ||
                    (FormaInteiraAgrupada(real, digitos) && real == " km/s"),
                r->velocidadeReal);

    // A distance the check refuses travels back in time; a positive one
    // takes a time whose parts the text shows: together they make it up to
    // the last whole second.
    const long double v = velocidade;
    const long double t = b / v * kAno;
    if (b < 0) {
        for (long long c : n)
            FUZZ_EXIGIR(c <= 0, std::to_string(c));
        return;
    }
    std::array<long long, 5> lidos{};
    FUZZ_EXIGIR(LerTempo(r->tempo, lidos), r->tempo);
    FUZZ_EXIGIR(lidos == n, r->tempo);
    const long double soma = static_cast<long double>(lidos[0]) * kAno + lidos[1] * 86400.0L +
                             lidos[2] * 3600.0L + lidos[3] * 60.0L + lidos[4];
    const long double folga = t * 0x1p-56L;
    FUZZ_EXIGIR(soma <= t + folga && t < soma + 1 + folga, r->tempo + " for " + Texto(t) + " s");
    // Each part below its unit while a Real still tells the seconds apart
    // (below 2^62 s, some 146 billion years); beyond, the remainders carry
    // its rounding.
    if (t < 0x1p62L)
        FUZZ_EXIGIR(lidos[1] < 366 && lidos[2] < 24 && lidos[3] < 60 && lidos[4] < 60, r->tempo);
}

long double Anos(std::string_view a, std::string_view d, std::string_view h, std::string_view m)
{
    return Util::TextoParaReal(a) + Util::TextoParaReal(d) / 365.25L +
           Util::TextoParaReal(h) / 365.25L / 24 + Util::TextoParaReal(m) / 365.25L / 24 / 60;
}

void Ftd(std::string_view fator, std::string_view a, std::string_view d, std::string_view h,
         std::string_view m)
{
    const auto r =
        SemExcecao("CalculoDobra2", [&] { return Calc::CalculoDobra2(fator, a, d, h, m); });
    if (!r) {
        FUZZ_EXIGIR(!r.Motivo().empty(), "a refusal without a message");
        return;
    }
    const std::string& distancia = r->distancia;
    const long double f = Util::TextoParaReal(fator);
    const long double t = Anos(a, d, h, m);
    if (f == 0 || t == 0) {
        FUZZ_EXIGIR(distancia == "<Distância>" && r->figura == Calc::Figura::Marcador, distancia);
        return;
    }
    if (f > 9.995L) {
        FUZZ_EXIGIR(distancia == "Infinito" && r->figura == Calc::Figura::Infinita, distancia);
        return;
    }
    FUZZ_EXIGIR(r->figura == Calc::Figura::Calculada && FormaComTresCasas(distancia), distancia);
    const long double esperado = *Calc::VelocidadeDeDobra(f) * t;
    FUZZ_EXIGIR(std::fabs(r->valor - esperado) <= std::fabs(esperado) * 0x1p-60L &&
                    distancia == Util::FormatarReal(r->valor),
                distancia + " from " + Texto(r->valor) + " for " + Texto(esperado));
    const long double lido = Calc::LerDistancia(distancia);
    FUZZ_EXIGIR(std::fabs(lido - esperado) <= 0.001L + std::fabs(esperado) * 1e-13L,
                distancia + " for " + Texto(esperado));
}

void Dtf(std::string_view distancia, std::string_view a, std::string_view d, std::string_view h,
         std::string_view m)
{
    const auto r =
        SemExcecao("CalculoDobra3", [&] { return Calc::CalculoDobra3(distancia, a, d, h, m); });
    if (!r) {
        FUZZ_EXIGIR(!r.Motivo().empty(), "a refusal without a message");
        return;
    }
    const long double dist = Calc::LerDistancia(distancia);
    const long double t = Anos(a, d, h, m);
    if (dist == 0 || t == 0) {
        FUZZ_EXIGIR(r->fator == "<Fator de Dobra>" && !r->limite &&
                        r->figura == Calc::Figura::Marcador,
                    r->fator);
        return;
    }
    // The factor before its cut, above the limit too: the power of the ratio,
    // within the rounding of the logarithm it goes through.
    const long double esperado = std::pow(dist / t, 0.3L);
    FUZZ_EXIGIR(r->figura == Calc::Figura::Calculada &&
                    std::fabs(r->valor - esperado) <= esperado * 1e-14L,
                Texto(r->valor) + " for " + Texto(esperado));
    FUZZ_EXIGIR(r->limite == (r->valor > 9.6L), Texto(r->valor));
    if (r->limite) {
        FUZZ_EXIGIR(r->fator == "9" + Util::Configuracao().separadorDecimal + "6+", r->fator);
        return;
    }
    FUZZ_EXIGIR(FormaComTresCasas(r->fator) && r->fator == Util::FormatarReal(r->valor), r->fator);
    const long double fator = Calc::LerDistancia(r->fator);
    FUZZ_EXIGIR(fator >= 0 && fator <= 9.6L, r->fator);
    FUZZ_EXIGIR(std::fabs(fator - esperado) <= 0.001L + esperado * 1e-13L,
                r->fator + " for " + Texto(esperado));
}

void Tempo(const Entrada& entrada)
{
    std::array<long long, 5> n{};
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] = Inteiro(entrada.Campo(3 + i));
    const std::string texto = SemExcecao(
        "TextoDoTempo", [&] { return Calc::TextoDoTempo(n[0], n[1], n[2], n[3], n[4]); });
    bool positivos = true;
    for (long long c : n)
        positivos = positivos && c >= 0;
    if (!positivos)
        return;
    std::array<long long, 5> lidos{};
    FUZZ_EXIGIR(LerTempo(texto, lidos) && lidos == n, texto);
}

void AmbasAsEscalas(std::string_view fator)
{
    const long double a = Util::TextoParaReal(fator);
    for (const auto escala : {Calc::Escala::Tng, Calc::Escala::Tos}) {
        const auto r =
            SemExcecao("CalculoVelocidade", [&] { return Calc::CalculoVelocidade(fator, escala); });
        if (r && r->figura == Calc::Figura::Calculada) {
            const auto v = Calc::VelocidadeNaEscala(a, escala);
            FUZZ_EXIGIR(v && r->velocidade == *v &&
                            r->velocidadeMultiplo == Util::FormatarReal(*v) + "\u00B7c",
                        r->velocidadeMultiplo);
            if (escala == Calc::Escala::Tos)
                FUZZ_EXIGIR(*v == Util::TruncarTresCasas(a * a * a), Texto(*v));
            else
                FUZZ_EXIGIR(*v == *Calc::VelocidadeDeDobra(a), Texto(*v));
        }
        const auto f = SemExcecao("CalculoFator", [&] { return Calc::CalculoFator(a, escala); });
        const Calc::FaixaDeVelocidades faixa = Calc::FaixaDaEscala(escala);
        if (!f) {
            FUZZ_EXIGIR(!f.Motivo().empty(), "a refusal without a message");
            continue;
        }
        FUZZ_EXIGIR(a >= faixa.minima && a <= faixa.maxima, Texto(a));
        const auto volta = Calc::VelocidadeNaEscala(f->valor, escala);
        FUZZ_EXIGIR(volta && *volta == Util::TruncarTresCasas(a), f->fator + " for " + Texto(a));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const Entrada entrada(dados, tamanho);
    Convencoes(entrada.Campo(0));
    const std::string_view fator = entrada.Campo(1);
    (void)SemExcecao("ValidarFator", [&] { return Calc::ValidarFator(fator); });
    const auto velocidade = SemExcecao(
        "VelocidadeDeDobra", [&] { return Calc::VelocidadeDeDobra(Util::TextoParaReal(fator)); });
    if (velocidade)
        FUZZ_EXIGIR(std::isfinite(*velocidade) && *velocidade >= 0, Texto(*velocidade));
    Fdt(fator, entrada.Campo(2));
    Distancia(entrada.Campo(2));
    Ftd(fator, entrada.Campo(3), entrada.Campo(4), entrada.Campo(5), entrada.Campo(6));
    Dtf(entrada.Campo(2), entrada.Campo(3), entrada.Campo(4), entrada.Campo(5), entrada.Campo(6));
    Tempo(entrada);
    AmbasAsEscalas(fator);
    return 0;
}
