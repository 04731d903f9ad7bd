// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/decimal_digits.h"

#include "util/failure.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace Util {

DigitosDecimais QuinzeDigitosExatos(long double valor)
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
    DigitosDecimais d;
    d.digitos.reserve(16);
    for (std::size_t i = 0; i < posE && d.digitos.size() < 16; ++i)
        if (texto[i] != '.')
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

namespace {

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

} // namespace

DigitosDecimais QuinzeDigitos(long double valor)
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
    DigitosDecimais d;
    d.digitos.assign(digitos, fim);
    d.digitos.resize(d.digitos.find_last_not_of('0') + 1);
    d.expoente = expoente;
    return d;
}

} // namespace Util
