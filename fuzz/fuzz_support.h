// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// What every fuzz target shares: the input split into texts, the number
// conventions it runs under, and checks that end the run with a finding.
//
// An input is a sequence of fields separated by '\n'. The first field picks
// the conventions by its first character (see Convencoes), the others are
// the texts (or values written as C-locale numbers) that the target hands
// to the core. Missing fields are empty.

#include "util/failure.h"
#include "util/format_settings.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// Ends the run: libFuzzer records the input, the replay fails.
[[noreturn]] inline void Achado(const char* propriedade, const std::string& detalhe)
{
    std::fprintf(stderr, "\nproperty violated: %s\n  %s\n", propriedade, detalhe.c_str());
    std::fflush(stderr);
    std::abort();
}

// A property; the detail is built only when it fails.
#define FUZZ_EXIGIR(condicao, detalhe)                                                             \
    do {                                                                                           \
        if (!(condicao))                                                                           \
            ::Fuzz::Achado(#condicao, (detalhe));                                                  \
    } while (0)

class Entrada {
  public:
    Entrada(const std::uint8_t* dados, std::size_t tamanho)
    {
        std::string_view resto(reinterpret_cast<const char*>(dados), tamanho);
        for (;;) {
            const std::size_t fim = resto.find('\n');
            campos_.emplace_back(resto.substr(0, fim));
            if (fim == std::string_view::npos)
                break;
            resto.remove_prefix(fim + 1);
        }
    }
    std::string_view Campo(std::size_t i) const
    {
        return i < campos_.size() ? std::string_view(campos_[i]) : std::string_view();
    }

  private:
    std::vector<std::string> campos_;
};

// The conventions the core runs under for this input: pt-BR, en-US, fr-FR
// (narrow no-break space between thousands), fi-FI (no-break space, times
// with a full stop), ar-EG (Arabic decimal and thousands separators), de-CH
// (apostrophe between thousands); any other first character picks by its
// value.
inline void Convencoes(std::string_view campo)
{
    struct Conjunto {
        char chave;
        const char* decimal;
        const char* milhares;
        const char* data;
        const char* hora;
    };
    static const Conjunto conjuntos[] = {
        {'p', ",", ".", "/", ":"},           {'e', ".", ",", "/", ":"},
        {'f', ",", "\u202F", "/", ":"},      {'i', ",", "\u00A0", ".", "."},
        {'a', "\u066B", "\u066C", "/", ":"}, {'s', ".", "\u2019", ".", ":"},
    };
    const unsigned char chave = campo.empty() ? 'p' : static_cast<unsigned char>(campo[0]);
    const Conjunto* escolhido = &conjuntos[chave % std::size(conjuntos)];
    for (const Conjunto& c : conjuntos)
        if (c.chave == static_cast<char>(chave))
            escolhido = &c;
    Util::Formatos& f = Util::Configuracao();
    f = Util::Formatos{};
    f.separadorDecimal = escolhido->decimal;
    f.separadorMilhares = escolhido->milhares;
    f.separadorData = escolhido->data;
    f.separadorHora = escolhido->hora;
}

// A field read as a C-locale number ("1e-4940", "inf", "0x1p-16445"): the
// way to hand the writers any value. Unreadable text gives 0.
inline long double Real(std::string_view campo)
{
    const std::string texto(campo);
    return std::strtold(texto.c_str(), nullptr);
}

inline long long Inteiro(std::string_view campo)
{
    const std::string texto(campo);
    return std::strtoll(texto.c_str(), nullptr, 10);
}

inline std::string Texto(long double valor)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", valor);
    return buffer;
}

// For an operation with a fallback: whatever it throws is a finding.
template <class F> auto SemExcecao(const char* nome, F&& operacao)
{
    try {
        return operacao();
    } catch (const std::exception& e) {
        Achado("an operation with a fallback throws nothing", std::string(nome) + ": " + e.what());
    } catch (...) {
        Achado("an operation with a fallback throws nothing", nome);
    }
}

// For an operation that passes its failures on: true when it returned,
// false when it threw Util::Falha; anything else it throws is a finding.
template <class F> bool SoFalha(const char* nome, F&& operacao)
{
    try {
        operacao();
        return true;
    } catch (const Util::Falha& falha) {
        FUZZ_EXIGIR(!falha.Mensagem().empty(), std::string(nome) + ": a failure without a message");
        return false;
    } catch (const std::exception& e) {
        Achado("only Util::Falha passes on", std::string(nome) + ": " + e.what());
    } catch (...) {
        Achado("only Util::Falha passes on", nome);
    }
}

// --- Shapes of the texts the pages show -------------------------------------

inline bool Digito(char c)
{
    return c >= '0' && c <= '9';
}

// Digits from the first to the last that is not zero.
inline std::size_t DigitosSignificativos(std::string_view digitos)
{
    const std::size_t primeiro = digitos.find_first_not_of('0');
    if (primeiro == std::string_view::npos)
        return 0;
    return digitos.find_last_not_of('0') - primeiro + 1;
}

// Consumes a run of digits at the front; how many there were.
inline std::size_t Digitos(std::string_view& s, std::string& destino)
{
    std::size_t n = 0;
    while (n < s.size() && Digito(s[n]))
        destino.push_back(s[n++]);
    s.remove_prefix(n);
    return n;
}

inline bool Consumir(std::string_view& s, std::string_view prefixo)
{
    if (prefixo.empty() || s.substr(0, prefixo.size()) != prefixo)
        return false;
    s.remove_prefix(prefixo.size());
    return true;
}

// The general text of a Real: "0", [-]digits[,digits] or
// [-]d[,digits]E[-]digits, at most 15 significant digits, no leading zero
// in the exponent.
inline bool FormaGeral(std::string_view s)
{
    const std::string& decimal = Util::Configuracao().separadorDecimal;
    if (s == "0")
        return true;
    Consumir(s, "-");
    std::string digitos;
    const std::size_t inteiros = Digitos(s, digitos);
    if (inteiros == 0)
        return false;
    if (Consumir(s, decimal) && Digitos(s, digitos) == 0)
        return false;
    if (s.find('E') == std::string_view::npos && inteiros > 1 && digitos[0] == '0')
        return false;
    if (Consumir(s, "E")) {
        if (inteiros != 1 || digitos[0] == '0')
            return false;
        Consumir(s, "-");
        std::string expoente;
        if (Digitos(s, expoente) == 0 || (expoente.size() > 1 && expoente[0] == '0'))
            return false;
    }
    return s.empty() && DigitosSignificativos(digitos) <= 15 && DigitosSignificativos(digitos) > 0;
}

// A grouped integer: [-] one to three digits, then groups of the thousands
// separator and three digits. The digits go to `digitos`.
inline bool FormaInteiraAgrupada(std::string_view& s, std::string& digitos)
{
    const std::string& milhares = Util::Configuracao().separadorMilhares;
    Consumir(s, "-");
    const std::size_t lideres = Digitos(s, digitos);
    if (lideres < 1 || lideres > 3)
        return false;
    while (Consumir(s, milhares))
        if (Digitos(s, digitos) != 3)
            return false;
    return true;
}

// FormatarReal's text: the exponent form of the general text, or a grouped
// integer part, the decimal separator and exactly three decimals.
inline bool FormaComTresCasas(std::string_view s)
{
    if (s.find('E') != std::string_view::npos)
        return FormaGeral(s);
    std::string digitos;
    if (!FormaInteiraAgrupada(s, digitos) || !Consumir(s, Util::Configuracao().separadorDecimal))
        return false;
    return Digitos(s, digitos) == 3 && s.empty() && DigitosSignificativos(digitos) <= 15;
}

inline std::string ZeroComTresCasas()
{
    return "0" + Util::Configuracao().separadorDecimal + "000";
}

inline std::string SemOcorrencias(std::string_view texto, std::string_view alvo)
{
    std::string resultado;
    for (std::size_t i = 0; i < texto.size();) {
        if (!alvo.empty() && texto.substr(i, alvo.size()) == alvo) {
            i += alvo.size();
        } else {
            resultado.push_back(texto[i++]);
        }
    }
    return resultado;
}

} // namespace Fuzz
