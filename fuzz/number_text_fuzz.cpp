// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Number text: every reader on field 1, every writer on the value of field 2
// (a C-locale number) and the integer of field 3.
//
// The readers give their fallback instead of throwing, TextoParaReal agrees
// with strtold on every text of the locale's form, and EhNumero holds
// exactly for the texts of that form that do not overflow; the writers give
// the page's shapes, and what they write reads back.
#include "calc/distance_input.h"
#include "fuzz_support.h"
#include "util/number_text.h"
#include "util/real_checked.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

namespace {

using namespace Fuzz;

// What TextoParaReal must give: strtold of the text rewritten in the C form
// when it has the locale's form (blanks dropped; sign; digits with at most
// one decimal separator, at least one digit or the separator; optionally E,
// a sign and digits), none when it has not or overflows.
std::optional<long double> ValorEsperado(std::string_view texto)
{
    const std::string& decimal = Util::Configuracao().separadorDecimal;
    const std::string s = SemOcorrencias(texto, " ");
    std::string_view r = s;
    std::string c;
    if (!r.empty() && (r[0] == '+' || r[0] == '-')) {
        c.push_back(r[0]);
        r.remove_prefix(1);
    }
    std::string inteiros, fracao;
    Digitos(r, inteiros);
    const bool separador = Consumir(r, decimal);
    if (separador)
        Digitos(r, fracao);
    if (inteiros.empty() && fracao.empty() && !separador)
        return std::nullopt;
    std::string expoente = "0";
    char sinal = '+';
    if (!r.empty() && (r[0] == 'E' || r[0] == 'e')) {
        r.remove_prefix(1);
        if (!r.empty() && (r[0] == '+' || r[0] == '-')) {
            sinal = r[0];
            r.remove_prefix(1);
        }
        Digitos(r, expoente);
    }
    if (!r.empty())
        return std::nullopt;
    c += "0" + inteiros + "." + fracao + "0e" + sinal + expoente;
    errno = 0;
    const long double valor = std::strtold(c.c_str(), nullptr);
    if (std::isinf(valor))
        return std::nullopt;
    return valor;
}

void Leitores(std::string_view t)
{
    const long double real = SemExcecao("TextoParaReal", [&] { return Util::TextoParaReal(t); });
    const std::optional<long double> numero = ValorEsperado(t);
    const long double esperado = numero.value_or(0);
    FUZZ_EXIGIR(real == esperado,
                "TextoParaReal gives " + Texto(real) + ", strtold " + Texto(esperado));
    const bool ehNumero = SemExcecao("EhNumero", [&] { return Util::EhNumero(t); });
    FUZZ_EXIGIR(ehNumero == numero.has_value(),
                std::string(ehNumero ? "a number: " : "not a number: ") + std::string(t));

    const std::int64_t inteiro =
        SemExcecao("TextoParaInteiro", [&] { return Util::TextoParaInteiro(t); });
    const std::int64_t agrupado =
        SemExcecao("TextoAgrupadoParaInteiro", [&] { return Util::TextoAgrupadoParaInteiro(t); });
    for (std::int64_t valor : {inteiro, agrupado})
        FUZZ_EXIGIR(valor >= INT32_MIN && valor <= INT32_MAX, std::to_string(valor));

    long double fracao = 0;
    if (SoFalha("FracaoDoTexto", [&] { fracao = Util::FracaoDoTexto(t); }))
        FUZZ_EXIGIR(std::isfinite(fracao) && std::fabs(fracao) < 1, Texto(fracao));

    const std::int64_t digitos =
        SemExcecao("DigitosInteiros", [&] { return Util::DigitosInteiros(t); });
    FUZZ_EXIGIR(digitos >= 0 && static_cast<std::size_t>(digitos) <= t.size(),
                std::to_string(digitos));

    const long double distancia = SemExcecao("LerDistancia", [&] { return Calc::LerDistancia(t); });
    FUZZ_EXIGIR(std::isfinite(distancia), Texto(distancia));
}

void EscritoresDeReais(long double v)
{
    const std::string geral = SemExcecao("RealParaTexto", [&] { return Util::RealParaTexto(v); });
    const std::string tres = SemExcecao("FormatarReal", [&] { return Util::FormatarReal(v); });
    const std::string inteiro =
        SemExcecao("FormatarInteiro", [&] { return Util::FormatarInteiro(v); });
    const long double truncado =
        SemExcecao("TruncarTresCasas", [&] { return Util::TruncarTresCasas(v); });
    FUZZ_EXIGIR(std::isfinite(truncado), Texto(truncado));

    if (!std::isfinite(v)) {
        for (const std::string* texto : {&geral, &tres, &inteiro})
            FUZZ_EXIGIR(*texto == ZeroComTresCasas(), *texto);
        FUZZ_EXIGIR(!SoFalha("ParteInteira", [&] { (void)Util::ParteInteira(v); }), Texto(v));
        FUZZ_EXIGIR(!SoFalha("ParteFracionaria", [&] { (void)Util::ParteFracionaria(v); }),
                    Texto(v));
        FUZZ_EXIGIR(!SoFalha("Teto", [&] { (void)Util::Teto(v); }), Texto(v));
        return;
    }

    // Real -> general text -> Real: within the 15 digits' rounding plus the
    // reader's own (half a unit in the last place of a Real), and the text it
    // reads back as writes the same text again.
    FUZZ_EXIGIR(FormaGeral(geral), geral);
    const long double lido = Util::TextoParaReal(geral);
    const long double menor = std::numeric_limits<long double>::denorm_min();
    FUZZ_EXIGIR(std::fabs(lido - v) <= std::fabs(v) * (5e-15L + 0x1p-64L) + menor,
                Texto(v) + " -> " + geral + " -> " + Texto(lido));
    if (std::fabs(v) >= std::numeric_limits<long double>::min())
        FUZZ_EXIGIR(Util::RealParaTexto(lido) == geral, geral);

    // Three decimals, grouped: the distance reader takes the grouped form.
    if (geral.find('E') != std::string::npos) {
        FUZZ_EXIGIR(tres == geral, tres);
    } else {
        FUZZ_EXIGIR(FormaComTresCasas(tres), tres);
        const long double agrupado = Calc::LerDistancia(tres);
        FUZZ_EXIGIR(std::fabs(agrupado - v) <= 0.001L + std::fabs(v) * 1e-14L,
                    Texto(v) + " -> " + tres + " -> " + Texto(agrupado));
        FUZZ_EXIGIR(std::fabs(truncado) <= std::fabs(v) * (1 + 1e-14L) &&
                        std::fabs(v - truncado) <= 0.001L + std::fabs(v) * 1e-14L,
                    Texto(v) + " -> " + Texto(truncado));
    }

    // Nearest integer, ties to even, grouped; "0,000" from a magnitude of 2^63.
    const long double proximo = std::nearbyint(v);
    if (std::fabs(proximo) >= 0x1p63L) {
        FUZZ_EXIGIR(inteiro == ZeroComTresCasas(), inteiro);
    } else {
        std::string_view resto = inteiro;
        std::string digitos;
        FUZZ_EXIGIR(FormaInteiraAgrupada(resto, digitos) && resto.empty(), inteiro);
        const std::string semGrupos =
            SemOcorrencias(inteiro, Util::Configuracao().separadorMilhares);
        FUZZ_EXIGIR(std::strtoll(semGrupos.c_str(), nullptr, 10) == static_cast<long long>(proximo),
                    Texto(v) + " -> " + inteiro);
    }

    std::int64_t parte = 0;
    long double fracao = 0;
    const bool cabe = SoFalha("ParteInteira", [&] { parte = Util::ParteInteira(v); });
    FUZZ_EXIGIR(SoFalha("ParteFracionaria", [&] { fracao = Util::ParteFracionaria(v); }), Texto(v));
    FUZZ_EXIGIR(cabe == (std::fabs(std::trunc(v)) < 0x1p63L || std::trunc(v) == -0x1p63L),
                Texto(v));
    if (cabe)
        FUZZ_EXIGIR(static_cast<long double>(parte) + fracao == v, Texto(v));
    std::int64_t teto = 0;
    if (SoFalha("Teto", [&] { teto = Util::Teto(v); }))
        FUZZ_EXIGIR(teto >= v && static_cast<long double>(teto) - 1 < v,
                    Texto(v) + " -> " + std::to_string(teto));
}

void EscritoresDeInteiros(long long n, long long largura)
{
    const std::string texto =
        SemExcecao("InteiroParaTexto", [&] { return Util::InteiroParaTexto(n); });
    FUZZ_EXIGIR(std::strtoll(texto.c_str(), nullptr, 10) == n, texto);

    const std::string agrupado =
        SemExcecao("AgruparMilhares", [&] { return Util::AgruparMilhares(n); });
    const std::string& milhares = Util::Configuracao().separadorMilhares;
    FUZZ_EXIGIR(SemOcorrencias(agrupado, milhares) == texto, agrupado);
    std::size_t separadores = 0;
    for (std::size_t p = agrupado.find(milhares); p != std::string::npos;
         p = agrupado.find(milhares, p + 1))
        ++separadores;
    FUZZ_EXIGIR(separadores <= 4, agrupado);
    if (n >= INT32_MIN && n <= INT32_MAX)
        FUZZ_EXIGIR(Util::TextoAgrupadoParaInteiro(agrupado) == n, agrupado);

    // Widths and counts as the pages use them; a width of millions would
    // only measure the allocator.
    const auto w = static_cast<std::int32_t>(largura % 64);
    const std::string cheio =
        SemExcecao("ZerosAEsquerda", [&] { return Util::ZerosAEsquerda(w, n); });
    FUZZ_EXIGIR(cheio.size() == std::max<std::size_t>(texto.size(), w > 0 ? std::size_t(w) : 0) &&
                    cheio.ends_with(texto) &&
                    cheio.find_first_not_of('0') >= cheio.size() - texto.size(),
                cheio);
    const std::string ultimos =
        SemExcecao("UltimosDigitos", [&] { return Util::UltimosDigitos(largura, n); });
    FUZZ_EXIGIR(
        texto.ends_with(ultimos) &&
            ultimos.size() ==
                (largura <= 0 ? 0 : std::min<std::size_t>(texto.size(), std::size_t(largura))),
        ultimos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const Entrada entrada(dados, tamanho);
    Convencoes(entrada.Campo(0));
    Leitores(entrada.Campo(1));
    EscritoresDeReais(Real(entrada.Campo(2)));
    EscritoresDeReais(Util::TextoParaReal(entrada.Campo(1)));
    EscritoresDeInteiros(Inteiro(entrada.Campo(3)), Inteiro(entrada.Campo(1)));
    return 0;
}
