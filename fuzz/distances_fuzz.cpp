// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The distance page on the text of its input (field 1): three texts of the
// page's shape, each the light-years times its factor cut to three decimals,
// with that product beside it; refused only when a product leaves the Real
// range. The distance reader takes a correctly grouped number as its value
// and any other text as TextoParaReal takes it, and DistanciaLegivel tells
// which texts it reads as a number. The text read in any unit, with either
// set of constants, gives four figures whose texts are their numbers cut to
// three decimals, the unit entered keeping the value read, the others in
// the proportions of the constants; from light-years with the window's
// constants, the page's texts.
#include "calc/distance_input.h"
#include "calc/distances.h"
#include "fuzz_support.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

using namespace Fuzz;

// A correctly grouped number without its thousands separators: blanks
// dropped, [sign] one to three digits, at least one group of the separator
// and three digits, then nothing, the decimal separator or an exponent mark
// and whatever follows. None for any other text.
std::optional<std::string> SemGrupos(std::string_view texto)
{
    const Util::Formatos& f = Util::Configuracao();
    if (f.separadorMilhares.empty() || f.separadorMilhares == f.separadorDecimal)
        return std::nullopt;
    const std::string s = SemOcorrencias(texto, " ");
    std::string_view resto = s;
    std::string numero;
    if (Consumir(resto, "-"))
        numero = "-";
    else if (Consumir(resto, "+"))
        numero = "+";
    const std::size_t lideres = Digitos(resto, numero);
    if (lideres < 1 || lideres > 3)
        return std::nullopt;
    std::size_t grupos = 0;
    for (;; ++grupos) {
        std::string_view depois = resto;
        std::string grupo;
        if (!Consumir(depois, f.separadorMilhares) || Digitos(depois, grupo) != 3)
            break;
        numero += grupo;
        resto = depois;
    }
    if (grupos == 0)
        return std::nullopt;
    if (!resto.empty() && !resto.starts_with(f.separadorDecimal) && resto[0] != 'E' &&
        resto[0] != 'e')
        return std::nullopt;
    return numero + std::string(resto);
}

void Leitura(std::string_view texto)
{
    const long double lida = SemExcecao("LerDistancia", [&] { return Calc::LerDistancia(texto); });
    const bool legivel =
        SemExcecao("DistanciaLegivel", [&] { return Calc::DistanciaLegivel(texto); });
    const std::optional<std::string> semGrupos = SemGrupos(texto);
    const std::string_view comoNumero = semGrupos ? std::string_view(*semGrupos) : texto;
    FUZZ_EXIGIR(lida == Util::TextoParaReal(comoNumero), Texto(lida));
    FUZZ_EXIGIR(legivel == Util::EhNumero(comoNumero), std::string(comoNumero));
    // A plain number is never grouped; what is not read falls back to 0.
    if (Util::EhNumero(texto))
        FUZZ_EXIGIR(!semGrupos && legivel, std::string(texto));
    if (!legivel)
        FUZZ_EXIGIR(lida == 0, Texto(lida));
}

// Per light-year, in the order of Calc::Unidade.
std::array<long double, Calc::kUnidades> PorAnoLuz(Calc::Constantes constantes)
{
    if (constantes == Calc::Constantes::DaJanela)
        return {1, 0.3067L, 63239.0L, 9.46053e12L};
    const long double metros = Calc::kVelocidadeDaLuzMetrosPorSegundo * Calc::kSegundosDoAnoJuliano;
    const long double ua = metros / Calc::kMetrosPorUnidadeAstronomica;
    return {1, ua / Calc::UnidadesAstronomicasPorParsec(), ua, metros / 1000};
}

void EmCadaUnidade(std::string_view texto, const Calc::Resultado<Calc::Distancias>& janela)
{
    const long double lido = Calc::LerDistancia(texto);
    for (const auto constantes : {Calc::Constantes::DaJanela, Calc::Constantes::Iau}) {
        const std::array<long double, Calc::kUnidades> fatores = PorAnoLuz(constantes);
        for (std::size_t de = 0; de < Calc::kUnidades; ++de) {
            const auto r = SemExcecao("ConverterDistancia", [&] {
                return Calc::ConverterDistancia(texto, static_cast<Calc::Unidade>(de), constantes);
            });
            if (!r) {
                FUZZ_EXIGIR(!r.Motivo().empty(), "a refusal without a message");
                continue;
            }
            FUZZ_EXIGIR(r->valores[de] == lido, Texto(r->valores[de]));
            for (std::size_t para = 0; para < Calc::kUnidades; ++para) {
                const long double valor = r->valores[para];
                FUZZ_EXIGIR(r->textos[para] == Util::FormatarReal(valor),
                            r->textos[para] + " from " + Texto(valor));
                const long double esperado = lido / fatores[de] * fatores[para];
                if (std::isfinite(esperado) && std::fabs(esperado) < 1e4900L &&
                    std::fabs(esperado) > 1e-4900L)
                    FUZZ_EXIGIR(std::fabs(valor - esperado) <= std::fabs(esperado) * 0x1p-58L,
                                Texto(valor) + " for " + Texto(esperado));
            }
            if (de == 0 && constantes == Calc::Constantes::DaJanela && janela)
                FUZZ_EXIGIR(r->textos[1] == janela->parsecs &&
                                r->textos[2] == janela->unidadesAstronomicas &&
                                r->textos[3] == janela->quilometros,
                            r->textos[1]);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const Entrada entrada(dados, tamanho);
    Convencoes(entrada.Campo(0));
    const std::string_view texto = entrada.Campo(1);
    Leitura(texto);
    const auto r = SemExcecao("CalculoDistaX", [&] { return Calc::CalculoDistaX(texto); });
    EmCadaUnidade(texto, r);
    const long double anosLuz = Calc::LerDistancia(texto);
    const long double quilometros = anosLuz * 9.46053L * 1e12L;
    FUZZ_EXIGIR(r.Ok() == std::isfinite(quilometros), Texto(anosLuz));
    if (!r) {
        FUZZ_EXIGIR(!r.Motivo().empty(), "a refusal without a message");
        return 0;
    }
    const Calc::Distancias::Valores& valores = r->valores;
    const struct {
        const std::string& texto;
        long double valor;
        long double esperado;
    } saidas[] = {
        {r->parsecs, valores.parsecs, anosLuz * 0.3067L},
        {r->unidadesAstronomicas, valores.unidadesAstronomicas, anosLuz * 63239.0L},
        {r->quilometros, valores.quilometros, quilometros},
    };
    for (const auto& saida : saidas) {
        // The number beside the text is the product, and the text is that
        // number as FormatarReal writes it.
        FUZZ_EXIGIR(std::fabs(saida.valor - saida.esperado) <= std::fabs(saida.esperado) * 0x1p-62L,
                    Texto(saida.valor) + " for " + Texto(saida.esperado));
        FUZZ_EXIGIR(saida.texto == Util::FormatarReal(saida.valor),
                    saida.texto + " from " + Texto(saida.valor));
        FUZZ_EXIGIR(FormaComTresCasas(saida.texto), saida.texto);
        const long double lido = Calc::LerDistancia(saida.texto);
        FUZZ_EXIGIR(std::fabs(lido - saida.esperado) <= 0.001L + std::fabs(saida.esperado) * 1e-14L,
                    saida.texto + " for " + Texto(saida.esperado));
    }
    return 0;
}
