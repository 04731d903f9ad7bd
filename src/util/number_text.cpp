#include "util/number_text.h"

#include "util/failure.h"
#include "util/format_settings.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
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

// The exact way: the whole decimal expansion, as long as the exponent asks.
Decimal QuinzeDigitosExatos(long double valor)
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

// The fast way: |valor| = m * 2^q with a 64-bit m is scaled by 10^k so that
// its integer part N has 15 digits, and the fraction left over decides the
// rounding. Between about 1e-13 and 1e38 the scaling is exact in 128-bit
// integers, so an exact half is seen as one. Outside that range no long
// double is a half: a 16-digit decimal D * 10^p with D ending in 5 that is
// m * 2^q needs 5^-p to divide D (p >= -22) or D * 5^p = m < 2^64 (p <= 6),
// which keeps it between 1e-7 and 1e22. There 10^k is a 128-bit
// approximation whose error is far below the margin kept around the half;
// a value within that margin of a half is left to the exact way.
__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t kDezA14 = 100'000'000'000'000ULL;
constexpr std::uint64_t kDezA15 = 1'000'000'000'000'000ULL;

// mantissa * 2^expoente, mantissa with its top bit set.
struct Potencia {
    U128 mantissa = 0;
    int expoente = 0;
};

// The upper 128 bits of a * b, and whether bit 255 of the product is set.
constexpr U128 Alto(U128 a, U128 b)
{
    const U128 m64 = ~std::uint64_t{0};
    const U128 ah = a >> 64, al = a & m64, bh = b >> 64, bl = b & m64;
    const U128 ll = al * bl, lh = al * bh, hl = ah * bl, hh = ah * bh;
    const U128 meio = (ll >> 64) + (lh & m64) + (hl & m64);
    return hh + (lh >> 64) + (hl >> 64) + (meio >> 64);
}

// Product cut to 128 bits (error below 2^-126 of it).
constexpr Potencia Vezes(Potencia a, Potencia b)
{
    U128 alto = Alto(a.mantissa, b.mantissa);
    int expoente = a.expoente + b.expoente + 128;
    if ((alto >> 127) == 0) {
        alto <<= 1;
        --expoente;
    }
    return {alto, expoente};
}

// 10^(2^j) and 10^-(2^j) for j = 0..12: enough for every exponent of a long double.
struct Tabela {
    Potencia positiva[13];
    Potencia negativa[13];
};

constexpr Tabela CriarTabela()
{
    Tabela t{};
    t.positiva[0] = {U128{10} << 124, -124};
    // 2^128 = 10q + 6, so floor(2^131 / 10) = 8q + 4.
    const U128 q = ~U128{0} / 10;
    t.negativa[0] = {8 * q + 4, -131};
    for (int j = 1; j < 13; ++j) {
        t.positiva[j] = Vezes(t.positiva[j - 1], t.positiva[j - 1]);
        t.negativa[j] = Vezes(t.negativa[j - 1], t.negativa[j - 1]);
    }
    return t;
}

constexpr Tabela kPotencias = CriarTabela();

Potencia PotenciaDeDez(int k)
{
    const Potencia* tabela = k >= 0 ? kPotencias.positiva : kPotencias.negativa;
    unsigned n = static_cast<unsigned>(k >= 0 ? k : -k);
    Potencia p{U128{1} << 127, -127};
    for (int j = 0; n != 0; ++j, n >>= 1)
        if (n & 1)
            p = Vezes(p, tabela[j]);
    return p;
}

// 10^n for n <= 38, and 5^n for n <= 54: exact in 128 bits.
U128 PotenciaExata(unsigned base, int n)
{
    U128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= base;
    return p;
}

enum class Arredondamento { Baixo, Cima, Incerto };

// floor(|valor| * 10^k) and how its fraction rounds, for m * 2^q = |valor|.
struct Escalado {
    std::uint64_t inteiro = 0;
    Arredondamento arredondamento = Arredondamento::Incerto;
};

Arredondamento Comparar(U128 resto, U128 metade)
{
    return resto < metade ? Arredondamento::Baixo : Arredondamento::Cima;
}

// Exact, when the arithmetic fits 128 bits; false otherwise.
bool EscalarExato(std::uint64_t m, int q, int k, Escalado& r)
{
    // Without its trailing zero bits, m * 5^k fits for k <= 27.
    const int zeros = __builtin_ctzll(m);
    m >>= zeros;
    q += zeros;
    if (k >= 0) {
        if (k > 27)
            return false;
        const U128 a = U128{m} * PotenciaExata(5, k); // x * 10^k = a * 2^(q + k)
        const int s = q + k;
        if (s >= 0) {
            if (s > 60 || (a >> (64 - s)) != 0)
                return false;
            r = {static_cast<std::uint64_t>(a << s), Arredondamento::Baixo};
            return true;
        }
        if (-s > 120)
            return false;
        const U128 um = U128{1} << -s;
        r = {static_cast<std::uint64_t>(a >> -s), Comparar(a & (um - 1), um >> 1)};
        return true;
    }
    if (-k > 38)
        return false;
    const U128 divisor0 = PotenciaExata(10, -k);
    if (q >= 0) {
        if (q > 63)
            return false;
        const U128 x = U128{m} << q;
        const U128 resto = x % divisor0;
        r = {static_cast<std::uint64_t>(x / divisor0), Comparar(resto, divisor0 - resto)};
        return true;
    }
    if (-q > 60 || (divisor0 >> (127 + q)) != 0)
        return false;
    const U128 divisor = divisor0 << -q;
    const U128 resto = U128{m} % divisor;
    r = {static_cast<std::uint64_t>(U128{m} / divisor), Comparar(resto, divisor - resto)};
    return true;
}

Escalado Escalar(std::uint64_t m, int q, int k)
{
    Escalado r;
    if (EscalarExato(m, q, k, r))
        return r;
    // m * P has 191 or 192 bits; its integer part N < 2^54 lies above bit s.
    const Potencia p = PotenciaDeDez(k);
    const U128 baixo = U128{m} * static_cast<std::uint64_t>(p.mantissa);
    const U128 alto = U128{m} * static_cast<std::uint64_t>(p.mantissa >> 64) + (baixo >> 64);
    // value = (alto * 2^64 + low 64 bits) * 2^(q + expoente)
    const int t = -(q + p.expoente) - 64; // fraction bits within `alto`
    if (t <= 64 || t >= 128)
        return r; // the estimate of k is far off: cannot happen for a finite value
    r.inteiro = static_cast<std::uint64_t>(alto >> t);
    const auto fracao = static_cast<std::uint64_t>((alto << (128 - t)) >> 64);
    // The power is within 2^-110 of 10^k, so the product within 2^-56 of
    // N + fraction: 2^8 units of `fracao`. A margin of 2^24 leaves room to spare.
    constexpr std::uint64_t kMeio = std::uint64_t{1} << 63, kMargem = std::uint64_t{1} << 24;
    if (fracao < kMeio - kMargem)
        r.arredondamento = Arredondamento::Baixo;
    else if (fracao > kMeio + kMargem)
        r.arredondamento = Arredondamento::Cima;
    return r;
}

// |valor| = m * 2^q with m's top bit set, read from the bits of the x87
// 80-bit format (64-bit significand with its integer bit): no arithmetic on
// the value, which the x87 unit does slowly for subnormal values.
void Decompor(long double valor, std::uint64_t& m, int& q)
{
    static_assert(std::numeric_limits<long double>::digits == 64, "x87 long double expected");
    std::uint16_t sinalExpoente = 0;
    std::memcpy(&m, &valor, sizeof m);
    std::memcpy(&sinalExpoente, reinterpret_cast<const unsigned char*>(&valor) + sizeof m,
                sizeof sinalExpoente);
    const int expoente = sinalExpoente & 0x7FFF;
    q = (expoente == 0 ? 1 : expoente) - 16383 - 63;
    const int zeros = __builtin_clzll(m); // subnormal: leading zeros
    m <<= zeros;
    q -= zeros;
}

Decimal QuinzeDigitos(long double valor)
{
    std::uint64_t m = 0;
    int q = 0;
    Decompor(valor, m, q);
    const int e2 = q + 64; // valor in [2^(e2-1), 2^e2)
    // floor(log10(valor)) is floor((e2 - 1) * log10(2)) or one more.
    constexpr std::int64_t kLog10De2 = 1292913986; // log10(2) * 2^32
    const auto decimal = static_cast<int>((std::int64_t{e2 - 1} * kLog10De2) >> 32);
    int k = 14 - decimal;
    Escalado r = Escalar(m, q, k);
    if (r.inteiro >= kDezA15) {
        --k;
        r = Escalar(m, q, k);
    }
    if (r.arredondamento == Arredondamento::Incerto || r.inteiro < kDezA14 || r.inteiro >= kDezA15)
        return QuinzeDigitosExatos(valor);

    std::uint64_t n = r.inteiro + (r.arredondamento == Arredondamento::Cima ? 1 : 0);
    int expoente = 15 - k;
    if (n == kDezA15) {
        n = kDezA14;
        ++expoente;
    }
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, n).ptr;
    Decimal d;
    d.digitos.assign(digitos, fim);
    d.digitos.resize(d.digitos.find_last_not_of('0') + 1);
    d.expoente = expoente;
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

bool EhNumero(std::string_view texto)
{
    try {
        long double valor = 0;
        return LerReal(SemBrancos(texto), valor);
    } catch (...) {
        return false;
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
