// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/value_checks.h"

#include "calc/calendar.h"
#include "calc/distance_input.h"
#include "cli/output.h"
#include "cli/typed_number.h"
#include "util/date_text.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <cmath>

namespace Cli {

namespace {

std::string Decimal(const char* inteiro, const char* fracao)
{
    return std::string(inteiro) + Util::Configuracao().separadorDecimal + fracao;
}

std::optional<std::string> ConferirData(const std::string& nome, const std::string& texto)
{
    if (std::isfinite(Util::TextoParaData(texto)))
        return std::nullopt;
    const std::string& s = Util::Configuracao().separadorData;
    return nome + " " + Citado(texto) + " não é uma data; espera DD" + s + "MM" + s +
           "AAAA, como 25" + s + "12" + s + "2004.";
}

std::optional<std::string> ConferirHora(const std::string& nome, const std::string& texto)
{
    if (Calc::LerHoraDoDia(texto))
        return std::nullopt;
    const std::string& s = Util::Configuracao().separadorHora;
    return nome + " " + Citado(texto) + " não é uma hora; espera HH" + s + "MM[" + s +
           "SS], como 18" + s + "30.";
}

// The text with every digit made a zero: a number of the same form that no
// magnitude makes unreadable.
std::string ComZeros(std::string texto)
{
    for (char& c : texto)
        if (c >= '0' && c <= '9')
            c = '0';
    return texto;
}

// Why a text that `legivel` does not read is no number: of a number's form
// but beyond what a Real holds (5000 digits, 1e5000), or not of that form.
std::string NaoLido(const std::string& nome, const std::string& texto, const std::string& exemplo,
                    bool (*legivel)(std::string_view))
{
    const std::string motivo =
        legivel(ComZeros(texto)) ? " é um número grande demais para ser lido" : " não é um número";
    return nome + " " + Citado(texto) + motivo + "; espera " + exemplo + ".";
}

// A number as the factor and time inputs read it.
std::optional<std::string> ConferirNumero(const std::string& nome, const std::string& texto,
                                          const std::string& exemplo)
{
    if (Util::EhNumero(texto))
        return std::nullopt;
    return NaoLido(nome, texto, exemplo, Util::EhNumero);
}

// A number as the distance inputs read it: thousands separators allowed
// where they group correctly.
std::optional<std::string> ConferirAgrupado(const std::string& nome, const std::string& texto,
                                            const std::string& exemplo)
{
    if (Calc::DistanciaLegivel(texto))
        return std::nullopt;
    return NaoLido(nome, texto, exemplo, Calc::DistanciaLegivel);
}

// A stardate or a Julian day: digits, maybe grouped, maybe negative; a
// stardate with its decimals.
std::optional<std::string> ConferirDigitado(const std::string& nome, const std::string& texto,
                                            bool comFracao, const std::string& exemplo)
{
    if (LerNumeroDigitado(texto, comFracao))
        return std::nullopt;
    return nome + " " + Citado(texto) + " não é " + exemplo + ".";
}

std::optional<std::string> ConferirTempo(const Pedido& p)
{
    const std::pair<const char*, const std::string*> campos[] = {
        {"--anos", &p.anos}, {"--dias", &p.dias}, {"--horas", &p.horas}, {"--minutos", &p.minutos}};
    for (const auto& [nome, texto] : campos)
        if (auto erro = ConferirNumero(nome, *texto, "um número como " + Decimal("1", "5")))
            return erro;
    return std::nullopt;
}

std::optional<std::string> ConferirFator(const Pedido& p)
{
    return ConferirNumero("--fator", p.fator, "um fator de dobra como " + Decimal("9", "5"));
}

std::optional<std::string> ConferirDistancia(const std::string& nome, const std::string& texto)
{
    return ConferirAgrupado(nome, texto, "uma distância em anos-luz como " + Decimal("4", "3"));
}

std::optional<std::string> ConferirEstelar(const Pedido& p)
{
    const std::string exemplo = "uma data estelar; espera algo como " +
                                (p.ficcional ? Decimal("41153", "7") : Decimal("60346", "250"));
    if (auto erro = ConferirDigitado("S", p.valor, true, exemplo))
        return erro;
    if (p.referencia)
        return ConferirData("--referencia", *p.referencia);
    return std::nullopt;
}

} // namespace

std::optional<std::string> ConferirValores(const Pedido& p)
{
    switch (p.comando) {
    case Comando::Agora:
        return std::nullopt;
    case Comando::Data:
        if (p.data == "-")
            return std::nullopt;
        if (auto erro = ConferirData("DATA", p.data))
            return erro;
        return ConferirHora("HORA", p.hora);
    case Comando::DiaJuliano:
        return ConferirDigitado("N", p.valor, false,
                                "um dia juliano; espera um número inteiro como " +
                                    Util::FormatarInteiro(2460346));
    case Comando::Estelar:
        return ConferirEstelar(p);
    case Comando::DobraFDT:
        if (auto erro = ConferirFator(p))
            return erro;
        return ConferirDistancia("--distancia", p.distancia);
    case Comando::DobraFTD:
        if (auto erro = ConferirFator(p))
            return erro;
        return ConferirTempo(p);
    case Comando::DobraDTF:
        if (auto erro = ConferirDistancia("--distancia", p.distancia))
            return erro;
        return ConferirTempo(p);
    case Comando::Distancia:
        return ConferirDistancia("AL", p.valor);
    }
    return std::nullopt;
}

} // namespace Cli
