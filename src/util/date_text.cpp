// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "util/date_text.h"

#include "util/civil_day.h"
#include "util/failure.h"
#include "util/format_settings.h"
#include "util/number_text.h"
#include "util/real_checked.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

namespace Util {

namespace {

using namespace std::chrono;

constexpr int kAnoMinimo = 1;
constexpr int kAnoMaximo = 9999;
constexpr long long kMsPorDia = 86'400'000;

constexpr long long kPrimeiroDia =
    (sys_days{year{kAnoMinimo} / January / 1} - kOrigemDasDatas).count();
constexpr long long kUltimoDia =
    (sys_days{year{kAnoMaximo} / December / 31} - kOrigemDasDatas).count();

// The value's calendar day: the integer part toward zero, so that a negative
// value keeps its day and carries the time of day in the magnitude of its
// fraction (-1.25 is 29 December 1899, 06:00).
sys_days DiaDoValor(double data)
{
    if (!std::isfinite(data) || std::trunc(data) < static_cast<double>(kPrimeiroDia) ||
        std::trunc(data) > static_cast<double>(kUltimoDia)) {
        // printf's "%.17g" in the "C" form, whatever the C library's locale.
        char numero[64];
        const auto fim =
            std::to_chars(numero, numero + sizeof numero, data, std::chars_format::general, 17).ptr;
        // Appended piece by piece: GCC 12 warns (-Wrestrict, a false positive,
        // its bug 105329) where a literal is prepended to a temporary string.
        std::string mensagem = "'";
        mensagem.append(numero, fim);
        mensagem += "' não é um valor de data válido.";
        throw Falha(mensagem);
    }
    return kOrigemDasDatas + days{static_cast<long long>(std::trunc(data))};
}

// Milliseconds since midnight, nearest, of the time of day of the value.
long long MsDoDia(double hora)
{
    if (!std::isfinite(hora))
        throw Falha("Valor de hora inválido.");
    const long double fracao = std::fabs(static_cast<long double>(hora) - std::trunc(hora));
    // 23:59:59.9996 rounds to the next midnight, which is the start of the day.
    return static_cast<long long>(std::nearbyint(fracao * kMsPorDia)) % kMsPorDia;
}

void AcrescentarDigitos(std::string& texto, long long valor, int largura)
{
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, valor).ptr;
    const auto quantos = static_cast<int>(fim - digitos);
    if (quantos < largura)
        texto.append(static_cast<std::size_t>(largura - quantos), '0');
    texto.append(digitos, fim);
}

// The time text, failing where HoraParaTexto falls back.
std::string TextoDaHora(double hora)
{
    const long long segundos = MsDoDia(hora) / 1000; // cut, not rounded
    const std::string& sep = Configuracao().separadorHora;
    std::string texto;
    AcrescentarDigitos(texto, segundos / 3600, 2);
    texto += sep;
    AcrescentarDigitos(texto, segundos / 60 % 60, 2);
    texto += sep;
    AcrescentarDigitos(texto, segundos % 60, 2);
    return texto;
}

// The pieces of a text between occurrences of a (possibly multi-byte)
// separator. Dates and times have three at most; a fourth marks "too many".
struct Campos {
    std::array<std::string_view, 4> campo{};
    std::size_t quantos = 0;

    Campos(std::string_view texto, std::string_view separador)
    {
        while (quantos < campo.size()) {
            const auto pos = separador.empty() ? std::string_view::npos : texto.find(separador);
            campo[quantos++] = texto.substr(0, pos);
            if (pos == std::string_view::npos)
                return;
            texto.remove_prefix(pos + separador.size());
        }
    }
    std::string_view operator[](std::size_t i) const
    {
        return i < quantos ? campo[i] : std::string_view{};
    }
    std::size_t size() const { return quantos; }
};

// Unsigned decimal digits only: no sign, no blanks.
std::optional<int> Numero(std::string_view campo)
{
    int valor = 0;
    if (campo.empty())
        return std::nullopt;
    const auto [fim, erro] = std::from_chars(campo.data(), campo.data() + campo.size(), valor);
    if (erro != std::errc{} || fim != campo.data() + campo.size() || campo.front() == '-')
        return std::nullopt;
    return valor;
}

// One field of a date or time text; a piece that is not a number is a failure.
std::int32_t CampoInteiro(const std::string& texto, std::string_view separador, std::size_t indice)
{
    const std::string_view campo = Campos(texto, separador)[indice];
    const auto valor = Numero(campo);
    if (!valor)
        throw Falha("'" + std::string(campo) + "' não é um número inteiro válido.");
    return *valor;
}

} // namespace

double CodificarData(int ano, int mes, int dia)
{
    // std::chrono keeps month and day in a byte: 269 would be a January.
    const year_month_day ymd{year{ano}, month{static_cast<unsigned>(mes)},
                             day{static_cast<unsigned>(dia)}};
    if (ano < kAnoMinimo || ano > kAnoMaximo || mes < 1 || mes > 12 || dia < 1 || dia > 31 ||
        !ymd.ok())
        throw Falha("'" + std::to_string(dia) + "/" + std::to_string(mes) + "/" +
                    std::to_string(ano) + "' não é uma data válida.");
    return static_cast<double>((sys_days{ymd} - kOrigemDasDatas).count());
}

std::string DataParaTexto(double data)
{
    const year_month_day ymd{DiaDoValor(data)};
    const std::string& sep = Configuracao().separadorData;
    std::string texto;
    AcrescentarDigitos(texto, static_cast<unsigned>(ymd.day()), 2);
    texto += sep;
    AcrescentarDigitos(texto, static_cast<unsigned>(ymd.month()), 2);
    texto += sep;
    AcrescentarDigitos(texto, static_cast<int>(ymd.year()), 4);
    return texto;
}

double LerData(std::string_view texto)
{
    const auto recusar = [texto]() -> Falha {
        return Falha("'" + std::string(texto) + "' não é uma data válida.");
    };
    const auto campos = Campos(texto, Configuracao().separadorData);
    if (campos.size() != 3)
        throw recusar();
    const auto dia = Numero(campos[0]);
    const auto mes = Numero(campos[1]);
    auto ano = Numero(campos[2]);
    if (!dia || !mes || !ano)
        throw recusar();
    if (campos[2].size() <= 2) {
        const int inicio = Configuracao().inicioJanelaDoisDigitos;
        *ano += inicio - inicio % 100;
        if (*ano < inicio)
            *ano += 100;
    }
    if (*ano < kAnoMinimo || *ano > kAnoMaximo || *mes > 12 || *dia > 31)
        throw recusar();
    const year_month_day ymd{year{*ano}, month{static_cast<unsigned>(*mes)},
                             day{static_cast<unsigned>(*dia)}};
    if (!ymd.ok())
        throw recusar();
    return static_cast<double>((sys_days{ymd} - kOrigemDasDatas).count());
}

double LerHora(std::string_view texto)
{
    const auto recusar = [texto]() -> Falha {
        return Falha("'" + std::string(texto) + "' não é uma hora válida.");
    };
    std::string_view resto = texto;
    while (!resto.empty() && resto.front() == ' ')
        resto.remove_prefix(1);
    while (!resto.empty() && resto.back() == ' ')
        resto.remove_suffix(1);
    const auto campos = Campos(resto, Configuracao().separadorHora);
    if (campos.size() > 3)
        throw recusar();
    std::array<int, 3> hms{0, 0, 0};
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const auto valor = Numero(campos[i]);
        if (!valor)
            throw recusar();
        hms[i] = *valor;
    }
    if (hms[0] >= 24 || hms[1] >= 60 || hms[2] >= 60)
        throw recusar();
    return static_cast<double>(hms[0] * 3600 + hms[1] * 60 + hms[2]) / 86400.0;
}

std::int32_t DiaDaData(double data)
{
    return CampoInteiro(DataParaTexto(data), Configuracao().separadorData, 0);
}

std::int32_t MesDaData(double data)
{
    return CampoInteiro(DataParaTexto(data), Configuracao().separadorData, 1);
}

std::int32_t AnoDaData(double data)
{
    return CampoInteiro(DataParaTexto(data), Configuracao().separadorData, 2);
}

std::int32_t HorasDaHora(double hora)
{
    return CampoInteiro(TextoDaHora(hora), Configuracao().separadorHora, 0);
}

std::int32_t MinutosDaHora(double hora)
{
    return CampoInteiro(TextoDaHora(hora), Configuracao().separadorHora, 1);
}

double TextoParaHora(std::string_view texto)
{
    try {
        return LerHora(texto);
    } catch (...) {
        return 0;
    }
}

double FracaoParaHora(long double fracao)
{
    try {
        long double v = fracao * 24;
        std::int64_t h = ParteInteira(v);
        v = (v - h) * 60;
        std::int64_t m = ParteInteira(v);
        v = (v - m) * 60;
        std::int64_t s = Teto(v); // seconds round up
        if (s == 60) {
            s = 0;
            ++m;
        }
        if (m == 60) {
            m = 0;
            ++h;
        }
        // At 24 hours the reader refuses the text and the fallback is midnight.
        const std::string& sep = Configuracao().separadorHora;
        return TextoParaHora(InteiroParaTexto(h) + sep + InteiroParaTexto(m) + sep +
                             InteiroParaTexto(s));
    } catch (...) {
        return 0;
    }
}

std::int64_t DiaJuliano(double data)
{
    // 1 January 2000 is Julian day 2451545; both ends are whole days, so the
    // difference counts the days between them, whatever the distance.
    constexpr std::int64_t kDiaJulianoReferencia = 2451545;
    constexpr sys_days kDiaReferencia = sys_days{year{2000} / January / 1};
    return kDiaJulianoReferencia + (DiaDoValor(data) - kDiaReferencia).count();
}

std::string TextoDoAno(std::int64_t ano)
{
    // One or two digits would fall into the two-digit-year window; any other
    // year reads back as written.
    return ano >= 0 && ano <= 99 ? ZerosAEsquerda(4, ano) : InteiroParaTexto(ano);
}

std::int64_t MilesimosDoDia(double hora)
{
    // The whole seconds the time text shows, counted from the number.
    if (!std::isfinite(hora))
        return 0;
    const long long segundos = MsDoDia(hora) / 1000; // cut, as the text is
    return static_cast<std::int64_t>(1000.0L * static_cast<long double>(segundos) / 86400.0L);
}

std::string DataPorExtenso(double data)
{
    static constexpr std::array<const char*, 7> kDias{
        "Domingo",      "Segunda-feira", "Terça-feira", "Quarta-feira",
        "Quinta-feira", "Sexta-feira",   "Sábado"};
    static constexpr std::array<const char*, 12> kMeses{
        " de janeiro de ",  " de fevereiro de ", " de março de ",    " de abril de ",
        " de maio de ",     " de junho de ",     " de julho de ",    " de agosto de ",
        " de setembro de ", " de outubro de ",   " de novembro de ", " de dezembro de "};

    const sys_days dia = DiaDoValor(data);
    const year_month_day ymd{dia};
    const unsigned mes = static_cast<unsigned>(ymd.month());
    return std::string(kDias[weekday{dia}.c_encoding()]) + ", " +
           ZerosAEsquerda(2, static_cast<unsigned>(ymd.day())) + kMeses[mes - 1] +
           ZerosAEsquerda(4, static_cast<int>(ymd.year())) + ".";
}

double TextoParaData(std::string_view texto)
{
    try {
        return LerData(texto);
    } catch (...) {
        return std::numeric_limits<double>::infinity();
    }
}

double NormalizarData(double data)
{
    try {
        return TextoParaData(DataParaTexto(data));
    } catch (...) {
        return std::numeric_limits<double>::infinity();
    }
}

std::string HoraParaTexto(double hora)
{
    try {
        return TextoDaHora(hora);
    } catch (...) {
        const std::string& sep = Configuracao().separadorHora;
        return "00" + sep + "00" + sep + "00";
    }
}

} // namespace Util
