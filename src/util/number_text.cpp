#include "util/number_text.h"

#include "util/failure.h"
#include "util/format_settings.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <system_error>

namespace Util {

namespace {

constexpr long double kDoisA63 = 0x1p63L;

const std::string& SeparadorDecimal()
{
    return Configuracao().separadorDecimal;
}
const std::string& SeparadorMilhares()
{
    return Configuracao().separadorMilhares;
}

std::string ZeroComTresCasas()
{
    return "0" + SeparadorDecimal() + "000";
}

// Only code 32 counts as a blank; tabs and no-break spaces stay and make the
// text unreadable.
std::string SemBrancos(std::string_view texto)
{
    std::string resultado;
    resultado.reserve(texto.size());
    for (char c : texto)
        if (c != ' ')
            resultado.push_back(c);
    return resultado;
}

std::string SemOcorrencias(std::string_view texto, std::string_view alvo)
{
    if (alvo.empty())
        return std::string(texto);
    std::string resultado;
    resultado.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto.substr(i, alvo.size()) == alvo)
            i += alvo.size();
        else
            resultado.push_back(texto[i++]);
    }
    return resultado;
}

// UTF-8: every byte that is not a continuation byte starts a character.
std::int64_t ContarCaracteres(std::string_view texto)
{
    std::int64_t n = 0;
    for (unsigned char c : texto)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// The digits of the smallest normal Real, 2^-16382, after the decimal point:
// exactly 16382 of them.
const std::string& DigitosDoMenorNormal()
{
    static const std::string digitos = [] {
        std::string texto(16400, '\0');
        const auto [fim, erro] =
            std::to_chars(texto.data(), texto.data() + texto.size(),
                          std::numeric_limits<long double>::min(), std::chars_format::fixed, 16382);
        texto.resize(erro == std::errc{} ? static_cast<std::size_t>(fim - texto.data()) : 2);
        return texto.substr(2); // after "0."
    }();
    return digitos;
}

// A value below the smallest normal Real, which from_chars refuses: x =
// 0.digitos x 10^posicao, digitos without leading zeros, posicao <= 0. The
// exact decimal sum x + 2^-16382 lies in the binade whose spacing is that of
// the subnormals, so its one rounding there, less 2^-16382 (exact), is x
// rounded to the nearest subnormal. False when the sum cannot be read.
bool LerSubnormal(const std::string& digitos, long long posicao, bool negativo, long double& valor)
{
    const std::string& minimo = DigitosDoMenorNormal();
    std::string soma(static_cast<std::size_t>(-posicao), '0');
    soma += digitos;
    if (soma.size() < minimo.size())
        soma.append(minimo.size() - soma.size(), '0');
    int vaiUm = 0;
    for (std::size_t i = minimo.size(); i-- > 0;) {
        const int d = (soma[i] - '0') + (minimo[i] - '0') + vaiUm;
        soma[i] = static_cast<char>('0' + d % 10);
        vaiUm = d / 10;
    }
    // x < 2^-16382, so the sum stays below 2^-16381 < 1: no carry is left.
    soma.insert(0, "0.");
    long double lido = 0;
    const auto [fim, erro] = std::from_chars(soma.data(), soma.data() + soma.size(), lido);
    if (erro != std::errc{} || fim != soma.data() + soma.size())
        return false;
    const long double x = lido - std::numeric_limits<long double>::min();
    valor = negativo ? -x : x;
    return true;
}

// The locale's number form: [sign] digits with at most one decimal separator
// [E|e [sign] digits]. The digits go to std::from_chars in the "C" form, so
// the result never depends on the C library's locale. False when the text is
// not of that form or its value overflows; a value below the subnormal range
// reads as zero.
bool LerReal(std::string_view texto, long double& valor)
{
    const std::string& separador = SeparadorDecimal();
    std::size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
        negativo = texto[i++] == '-';

    std::string inteiros, fracao;
    bool temSeparador = false;
    while (i < texto.size()) {
        if (EhDigito(texto[i])) {
            (temSeparador ? fracao : inteiros).push_back(texto[i++]);
        } else if (!temSeparador && !separador.empty() &&
                   texto.substr(i, separador.size()) == separador) {
            temSeparador = true;
            i += separador.size();
        } else {
            break;
        }
    }
    if (inteiros.empty() && fracao.empty() && !temSeparador)
        return false;

    std::string expoente;
    bool expoenteNegativo = false;
    if (i < texto.size() && (texto[i] == 'E' || texto[i] == 'e')) {
        ++i;
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-'))
            expoenteNegativo = texto[i++] == '-';
        while (i < texto.size() && EhDigito(texto[i]))
            expoente.push_back(texto[i++]);
    }
    if (i != texto.size())
        return false;

    std::string normal;
    normal.reserve(inteiros.size() + fracao.size() + expoente.size() + 6);
    if (negativo)
        normal += '-';
    normal += inteiros.empty() ? "0" : inteiros;
    normal += '.';
    normal += fracao.empty() ? "0" : fracao;
    if (!expoente.empty()) {
        normal += expoenteNegativo ? "e-" : "e";
        normal += expoente;
    }

    long double lido = 0;
    const auto [fim, erro] = std::from_chars(normal.data(), normal.data() + normal.size(), lido);
    if (erro == std::errc::result_out_of_range) {
        // from_chars reports underflow and overflow alike; tell them apart by
        // the decimal magnitude of the text: 10^(magnitude-1) <= |x| < 10^magnitude.
        const std::string digitos = inteiros + fracao;
        const std::size_t primeiro = digitos.find_first_not_of('0');
        if (primeiro == std::string::npos) {
            valor = 0;
            return true;
        }
        long long magnitude =
            static_cast<long long>(inteiros.size()) - static_cast<long long>(primeiro);
        long long e = 0;
        for (char c : expoente) {
            e = e * 10 + (c - '0');
            if (e > 1'000'000'000LL)
                break;
        }
        magnitude += expoenteNegativo ? -e : e;
        if (magnitude > 0)
            return false;
        // Below 10^-4951, under half the smallest subnormal, only zero is near.
        if (magnitude <= -4951) {
            valor = negativo ? -0.0L : 0.0L;
            return true;
        }
        return LerSubnormal(digitos.substr(primeiro), magnitude, negativo, valor);
    }
    if (erro != std::errc{} || fim != normal.data() + normal.size())
        return false;
    valor = lido;
    return true;
}

// Digits of the integer part of `numero` ("-" optional, then digits) with a
// thousands separator before every third digit from the right, at most
// `maximo` of them and never directly after the sign.
std::string Agrupar(std::string_view numero, int maximo)
{
    const std::string& separador = SeparadorMilhares();
    std::string resultado;
    std::size_t inicio = 0;
    if (!numero.empty() && numero[0] == '-') {
        resultado.push_back('-');
        inicio = 1;
    }
    const std::string_view digitos = numero.substr(inicio);
    const std::size_t n = digitos.size();
    resultado.reserve(numero.size() + (n / 3) * separador.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t aDireita = n - i;
        if (i > 0 && aDireita % 3 == 0 && (maximo < 0 || aDireita / 3 <= std::size_t(maximo)))
            resultado += separador;
        resultado.push_back(digitos[i]);
    }
    return resultado;
}

// The significant digits of |valor| (finite, not zero) rounded to at most 15,
// halves away from zero, trailing zeros dropped, with the exponent e such that
// |valor| = 0.d1d2d3... x 10^e.
struct Decimal {
    std::string digitos;
    int expoente = 0;
};

Decimal QuinzeDigitos(long double valor)
{
    valor = std::fabs(valor);
    // x = m * 2^(e-64) with a 64-bit m: the exact decimal expansion has at most
    // (64 - e) fractional digits and about e*log10(2) integer digits. Asking
    // for that many digits makes to_chars exact, so the 16th digit alone
    // decides the rounding and a true half is seen as one (printf's rounding
    // would send it to the even neighbour).
    int e2 = 0;
    (void)std::frexp(valor, &e2);
    const int fracionarios = e2 < 64 ? 64 - e2 : 0;
    const int inteiros = e2 > 0 ? e2 * 30103 / 100000 + 2 : 0;
    const int precisao = fracionarios + inteiros + 2;

    std::string texto(static_cast<std::size_t>(precisao) + 16, '\0');
    const auto [fim, erro] = std::to_chars(texto.data(), texto.data() + texto.size(), valor,
                                           std::chars_format::scientific, precisao);
    if (erro != std::errc{})
        throw Falha("Falha na conversão de número em texto.");
    texto.resize(static_cast<std::size_t>(fim - texto.data()));

    // "d.ddd...e[+-]xx"
    const std::size_t posE = texto.find('e');
    Decimal d;
    d.digitos.reserve(16);
    for (std::size_t i = 0; i < posE && d.digitos.size() < 16; ++i)
        if (EhDigito(texto[i]))
            d.digitos.push_back(texto[i]);
    int expoente10 = 0;
    const char* inicioExp = texto.data() + posE + 1;
    if (*inicioExp == '+')
        ++inicioExp;
    std::from_chars(inicioExp, texto.data() + texto.size(), expoente10);
    d.expoente = expoente10 + 1;

    if (d.digitos.size() > 15) {
        const bool sobe = d.digitos[15] >= '5';
        d.digitos.resize(15);
        if (sobe) {
            int i = 14;
            while (i >= 0 && d.digitos[i] == '9')
                d.digitos[i--] = '0';
            if (i >= 0) {
                ++d.digitos[i];
            } else {
                d.digitos.insert(d.digitos.begin(), '1');
                d.digitos.pop_back();
                ++d.expoente;
            }
        }
    }
    const std::size_t ultimo = d.digitos.find_last_not_of('0');
    d.digitos.resize(ultimo + 1);
    return d;
}

} // namespace

long double TextoParaReal(std::string_view texto)
{
    try {
        long double valor = 0;
        return LerReal(SemBrancos(texto), valor) ? valor : 0.0L;
    } catch (...) {
        return 0;
    }
}

std::int64_t TextoParaInteiro(std::string_view texto)
{
    try {
        std::string s = SemBrancos(texto);
        for (const std::string* separador : {&SeparadorMilhares(), &SeparadorDecimal()}) {
            if (separador->empty())
                continue;
            const std::size_t p = s.find(*separador);
            if (p != std::string::npos)
                s.resize(p);
        }
        const char* inicio = s.data();
        const char* fim = s.data() + s.size();
        bool negativo = false;
        if (inicio != fim && (*inicio == '+' || *inicio == '-'))
            negativo = *inicio++ == '-';
        if (inicio == fim || !EhDigito(*inicio))
            return 0;
        std::uint64_t magnitude = 0;
        const auto [p, erro] = std::from_chars(inicio, fim, magnitude);
        if (erro != std::errc{} || p != fim)
            return 0;
        // The integer readers take 32-bit values only.
        if (magnitude > (negativo ? 2147483648ULL : 2147483647ULL))
            return 0;
        const auto valor = static_cast<std::int64_t>(magnitude);
        return negativo ? -valor : valor;
    } catch (...) {
        return 0;
    }
}

std::int64_t TextoAgrupadoParaInteiro(std::string_view texto)
{
    try {
        return TextoParaInteiro(SemOcorrencias(texto, SeparadorMilhares()));
    } catch (...) {
        return 0;
    }
}

long double FracaoDoTexto(std::string_view texto)
{
    const std::string s = SemOcorrencias(texto, SeparadorMilhares());
    std::string_view numero = s;
    const std::size_t primeiro = numero.find_first_not_of(' ');
    numero = primeiro == std::string_view::npos ? std::string_view{} : numero.substr(primeiro);
    numero = numero.substr(0, numero.find_last_not_of(' ') + 1);
    long double valor = 0;
    if (!LerReal(numero, valor))
        throw Falha("'" + std::string(texto) + "' não é um valor de ponto flutuante válido");
    return ParteFracionaria(valor);
}

std::int64_t DigitosInteiros(std::string_view texto)
{
    try {
        const std::string s = SemOcorrencias(texto, SeparadorMilhares());
        const std::string& separador = SeparadorDecimal();
        const std::size_t p = separador.empty() ? std::string::npos : s.find(separador);
        return ContarCaracteres(p == std::string::npos ? std::string_view(s)
                                                       : std::string_view(s).substr(0, p));
    } catch (...) {
        // Only an allocation can fail here; count in place instead.
        return ContarCaracteres(texto);
    }
}

std::string RealParaTexto(long double valor)
{
    try {
        if (!std::isfinite(valor))
            return ZeroComTresCasas();
        if (valor == 0)
            return "0";
        const Decimal d = QuinzeDigitos(valor);
        const std::string& separador = SeparadorDecimal();
        const int n = static_cast<int>(d.digitos.size());
        const int e = d.expoente;
        std::string s;
        if (std::signbit(valor))
            s.push_back('-');
        if (e >= -3 && e <= 15) {
            if (e > 0) {
                if (n <= e) {
                    s += d.digitos;
                    s.append(static_cast<std::size_t>(e - n), '0');
                } else {
                    s.append(d.digitos, 0, static_cast<std::size_t>(e));
                    s += separador;
                    s.append(d.digitos, static_cast<std::size_t>(e));
                }
            } else {
                s += '0';
                s += separador;
                s.append(static_cast<std::size_t>(-e), '0');
                s += d.digitos;
            }
        } else {
            s.push_back(d.digitos[0]);
            if (n > 1) {
                s += separador;
                s.append(d.digitos, 1);
            }
            s += 'E';
            s += std::to_string(e - 1);
        }
        return s;
    } catch (...) {
        return ZeroComTresCasas();
    }
}

std::string InteiroParaTexto(std::int64_t valor)
{
    try {
        char buffer[24];
        const auto [fim, erro] = std::to_chars(buffer, buffer + sizeof buffer, valor);
        if (erro != std::errc{})
            return "0";
        return std::string(buffer, fim);
    } catch (...) {
        return "0";
    }
}

std::string FormatarReal(long double valor)
{
    try {
        const std::string s = RealParaTexto(valor);
        if (s.find('E') != std::string::npos)
            return s;
        const std::string& separador = SeparadorDecimal();
        const std::size_t p = s.find(separador);
        std::string resultado = Agrupar(std::string_view(s).substr(0, p), -1);
        resultado += separador;
        if (p == std::string::npos) {
            resultado += "000";
        } else {
            // The general text has only ASCII digits after the separator.
            std::string casas = s.substr(p + separador.size(), 3);
            casas.append(3 - casas.size(), '0');
            resultado += casas;
        }
        return resultado;
    } catch (...) {
        return ZeroComTresCasas();
    }
}

std::string FormatarInteiro(long double valor)
{
    try {
        if (!std::isfinite(valor))
            return ZeroComTresCasas();
        // Nearest, ties to even, done by hand so that the FPU's rounding mode
        // does not matter; valor - trunc(valor) is exact.
        long double inteiro = std::trunc(valor);
        const long double resto = std::fabs(valor - inteiro);
        const long double passo = std::signbit(valor) ? -1.0L : 1.0L;
        if (resto > 0.5L || (resto == 0.5L && std::fmod(inteiro, 2.0L) != 0))
            inteiro += passo;
        // A magnitude of 2^63 or more does not fit, -2^63 included.
        if (std::fabs(inteiro) >= kDoisA63)
            return ZeroComTresCasas();
        return Agrupar(InteiroParaTexto(static_cast<std::int64_t>(inteiro)), -1);
    } catch (...) {
        return ZeroComTresCasas();
    }
}

std::string AgruparMilhares(std::int64_t valor)
{
    try {
        return Agrupar(InteiroParaTexto(valor), 4);
    } catch (...) {
        return "0";
    }
}

std::string ZerosAEsquerda(std::int32_t largura, std::int64_t valor)
{
    try {
        std::string s = InteiroParaTexto(valor);
        if (largura > 0 && static_cast<std::size_t>(largura) > s.size())
            s.insert(0, static_cast<std::size_t>(largura) - s.size(), '0');
        return s;
    } catch (...) {
        return "0";
    }
}

std::string UltimosDigitos(std::int64_t quantidade, std::int64_t valor)
{
    const std::string s = InteiroParaTexto(valor);
    if (quantidade <= 0)
        return {};
    if (static_cast<std::uint64_t>(quantidade) >= s.size())
        return s;
    return s.substr(s.size() - static_cast<std::size_t>(quantidade));
}

long double TruncarTresCasas(long double valor)
{
    try {
        std::string s = RealParaTexto(valor);
        if (s.find('E') != std::string::npos) {
            // Exponent form: from 10^15 up the general text has no decimals to
            // cut; below 0.0001 nothing is left before the fourth decimal.
            return std::fabs(valor) >= 1 ? TextoParaReal(s) : 0.0L;
        }
        const std::string& separador = SeparadorDecimal();
        const std::size_t p = s.find(separador);
        if (p != std::string::npos && s.size() > p + separador.size() + 3)
            s.resize(p + separador.size() + 3);
        return TextoParaReal(s);
    } catch (...) {
        return 0;
    }
}

std::int64_t ParteInteira(long double valor)
{
    if (!std::isfinite(valor))
        throw Falha("Operação de ponto flutuante inválida");
    const long double inteiro = std::trunc(valor);
    if (inteiro < -kDoisA63 || inteiro >= kDoisA63)
        throw Falha("Valor fora do intervalo de inteiros de 64 bits");
    return static_cast<std::int64_t>(inteiro);
}

long double ParteFracionaria(long double valor)
{
    // Every Real of magnitude 2^63 or more is whole, so only a value that is
    // not finite has no fractional part.
    if (!std::isfinite(valor))
        throw Falha("Operação de ponto flutuante inválida");
    return valor - std::trunc(valor);
}

std::int64_t Teto(long double valor)
{
    // ceil rather than "integer part of value + 1": the same for the
    // non-negative values it is called with, and still a ceiling below zero.
    if (!std::isfinite(valor))
        throw Falha("Operação de ponto flutuante inválida");
    return ParteInteira(std::ceil(valor));
}

} // namespace Util
