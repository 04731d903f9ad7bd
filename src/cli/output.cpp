// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/output.h"

#include "cli/time_zone.h"
#include "util/civil_day.h"
#include "util/date_text.h"
#include "util/format_settings.h"
#include "util/number_text.h"

#include <cstdio>

namespace Cli {

namespace {

using json = nlohmann::ordered_json;

void Separar(std::string& linha)
{
    linha += '\t';
}

// A figure shown with its number.
json ComValor(const std::string& texto, json valor)
{
    // `valor` is a json and not a double because the travel time passes an object of counts here.
    return json{{"valor", std::move(valor)}, {"texto", texto}};
}

// A figure shown without a number: a placeholder, "Infinito", "9,6+".
json SemValor(const std::string& texto, const std::string& motivo)
{
    // The member keeps the shape ComValor gives it, with null for the number, so a reader of the
    // JSON finds "valor" and "texto" in both cases.
    return json{{"valor", nullptr}, {"texto", texto}, {"motivo", motivo}};
}

// The JSON library stores floating-point numbers as double, so the narrowing is made explicit
// here. Digits beyond a double's precision are lost from the number, not from the text beside it.
double Numero(long double valor)
{
    return static_cast<double>(valor);
}

// The date (and time) in ISO 8601, whatever the locale: 2024-02-05T06:00:00,
// the time followed by its offset from UTC.
std::string Iso(double data, std::optional<double> hora, const std::string& deslocamento)
{
    const Util::DiaCivil dia = Util::DiaCivilDaData(data);
    // Written by snprintf: GCC 12 warns (-Wrestrict, a false positive, its
    // bug 105329) where a literal is prepended to a temporary string.
    char iso[32];
    int n = std::snprintf(iso, sizeof iso, "%04d-%02u-%02u", dia.ano, dia.mes, dia.dia);
    if (hora) {
        // Adding a half before the cast rounds to the nearest second: 0.75 of a day gives 64800,
        // hence T18:00:00.
        const auto segundos = static_cast<unsigned>(*hora * 86400.0 + 0.5);
        // `n` is both where the time starts and, after the addition, the length of the whole. With
        // a four-digit year the text takes 10 + 9 characters and a null, well within the buffer.
        n += std::snprintf(iso + n, sizeof iso - static_cast<std::size_t>(n), "T%02u:%02u:%02u",
                           segundos / 3600 % 100, segundos / 60 % 60, segundos % 60);
    }
    // A date alone has no offset in ISO 8601, so the one passed in is ignored when there is no
    // time.
    return std::string(iso, static_cast<std::size_t>(n)) + (hora ? deslocamento : std::string());
}

// A date that DataParaTexto refuses by throwing becomes an empty text. The column or JSON member
// stays in place and the rest of the result is still written.
std::string TextoDaData(double data)
{
    try {
        return Util::DataParaTexto(data);
    } catch (...) {
        return {};
    }
}

// "9,995" in the locale's form, for the reasons below.
std::string LimiteDoFator()
{
    // Built at each call because the separator is a run-time setting; a constant would not follow
    // the locale.
    return "9" + Util::Configuracao().separadorDecimal + "995";
}

std::string MotivoInfinito()
{
    return "Fator de dobra acima de " + LimiteDoFator() + ": velocidade infinita.";
}

// The offset of a local date and time, as ISO 8601 writes it.
std::string DeslocamentoLocal(double data, double hora)
{
    // Rounded the same way as in Iso, so the offset is looked up for the very second that is
    // printed.
    const auto segundos = static_cast<std::int32_t>(hora * 86400.0 + 0.5);
    return Calc::TextoDoDeslocamento(DeslocamentoDaHoraLocal(Calc::Momento{data, segundos}), false);
}

// Without a time the member "hora" is left out rather than set to null, and "iso" holds the date
// alone.
json DataEHora(double data, std::optional<double> hora, const std::string& deslocamento)
{
    json j{{"data", TextoDaData(data)}};
    if (hora)
        j["hora"] = Util::HoraParaTexto(*hora);
    j["iso"] = Iso(data, hora, deslocamento);
    return j;
}

// The stardate page's figures as members of `j`.
void JsonDaPagina(json& j, const Figuras& figuras)
{
    // The fictional figures win when present. Otherwise `civil` is dereferenced unchecked, so a
    // Figuras must hold one of the two; the text form relies on the same rule.
    if (figuras.ficcional) {
        j["sistema"] = "ficcional";
        const std::string& estelar = figuras.ficcional->dataEstelar;
        // The number is read back from the text shown, so it has the digits the user sees and not
        // a more precise value. That reading depends on the text following the separators in use.
        j["dataEstelar"] = ComValor(estelar, Numero(Util::TextoParaReal(estelar)));
        if (figuras.ficcional->anoInferior)
            j["aviso"] = Calc::kMensagemAnoInferior;
        return;
    }
    const Calc::DataCivil& civil = *figuras.civil;
    j["sistema"] = "civil";
    j["diaJuliano"] = ComValor(civil.textoDiaJuliano, *civil.diaJuliano);
    j["dataEstelar"] = ComValor(civil.dataEstelar, Numero(Util::TextoParaReal(civil.dataEstelar)));
    j["dataPorExtenso"] = *civil.dataPorExtenso;
}

} // namespace

// Writes one column for the fictional system and three for the civil one: Julian day, stardate and
// long date. Scripts that split on tabs depend on this order.
void AcrescentarTexto(std::string& linha, const Figuras& figuras)
{
    if (figuras.ficcional) {
        linha += figuras.ficcional->dataEstelar;
        return;
    }
    const Calc::DataCivil& civil = *figuras.civil;
    linha += civil.textoDiaJuliano;
    Separar(linha);
    linha += civil.dataEstelar;
    Separar(linha);
    linha += *civil.dataPorExtenso;
}

void AcrescentarTexto(std::string& linha, const DataDefinida& definida)
{
    linha += TextoDaData(definida.data);
    if (definida.hora) {
        Separar(linha);
        linha += Util::HoraParaTexto(*definida.hora);
    }
}

void AcrescentarTexto(std::string& linha, const Calc::ResultadoFDT& fdt)
{
    linha += fdt.tempo;
    Separar(linha);
    linha += fdt.velocidadeMultiplo;
    Separar(linha);
    linha += fdt.velocidadeReal;
}

// Starts with the three columns of the travel figures and adds four for the arrival. Without an
// arrival the line ends after the third, with no empty columns to mark the gap.
void AcrescentarTexto(std::string& linha, const ViagemComChegada& viagem)
{
    AcrescentarTexto(linha, viagem.fdt);
    if (!viagem.chegada)
        return;
    const Chegada& c = *viagem.chegada;
    // The order of this list is the order of the columns. An arrival date that cannot be written
    // gives an empty text but still gets its tab, so the later columns do not shift.
    for (const std::string& texto :
         {TextoDaData(c.momento.relogio.data), Util::HoraParaTexto(c.momento.Hora()), c.dataEstelar,
          c.dataEstelarFiccional}) {
        Separar(linha);
        linha += texto;
    }
}

void AcrescentarTexto(std::string& linha, const Calc::ResultadoFTD& ftd)
{
    linha += ftd.distancia;
}

void AcrescentarTexto(std::string& linha, const Calc::ResultadoDTF& dtf)
{
    linha += dtf.fator;
}

void AcrescentarTexto(std::string& linha, const VelocidadeDaDobra& velocidade)
{
    linha += velocidade.velocidade.velocidadeMultiplo;
    Separar(linha);
    linha += velocidade.velocidade.velocidadeReal;
}

void AcrescentarTexto(std::string& linha, const FatorDaDobra& fator)
{
    linha += fator.fator.fator;
}

void AcrescentarTexto(std::string& linha, const DistanciaPedida& pedida)
{
    // From light-years the window's three texts; from another unit all four.
    const bool daJanela = pedida.de == Calc::Unidade::AnosLuz;
    // Index 0 is light-years, as the keys in Json below show, so starting at 1 leaves out the unit
    // the user typed.
    for (std::size_t i = daJanela ? 1 : 0; i < Calc::kUnidades; ++i) {
        // The separator goes before each text but the first, whose index depends on the starting
        // unit; testing for 0 alone would put a stray tab in front of a light-year conversion.
        if (i > (daJanela ? 1 : 0))
            Separar(linha);
        linha += pedida.distancia.textos[i];
    }
}

json Json(const Figuras& figuras)
{
    // A known moment brings its own offset, possibly UTC. Without one, the date and time are taken
    // as local and the zone is searched for them.
    json j = DataEHora(figuras.data, figuras.hora,
                       figuras.momento ? Calc::TextoDoDeslocamento(figuras.momento->deslocamento,
                                                                   figuras.momento->utc)
                                       : DeslocamentoLocal(figuras.data, figuras.hora));
    JsonDaPagina(j, figuras);
    // The Julian Date is computed from UT, which needs the offset held in `momento`; without it
    // the two members are left out.
    if (figuras.momento)
        AcrescentarDataJuliana(j, *figuras.momento);
    return j;
}

json Json(const DataDefinida& definida)
{
    return DataEHora(definida.data, definida.hora,
                     definida.hora ? DeslocamentoLocal(definida.data, *definida.hora) : "");
}

json Json(const Calc::ResultadoFDT& fdt)
{
    using Calc::Figura;
    json j;
    // The three members have the same names in each case and differ in which carry numbers: none
    // for a placeholder, the time alone at infinite speed, all three when calculated.
    switch (fdt.figura) {
    case Figura::Marcador: {
        const std::string motivo = "O fator ou a distância é zero.";
        j["tempo"] = SemValor(fdt.tempo, motivo);
        j["velocidade"] = SemValor(fdt.velocidadeMultiplo, motivo);
        j["velocidadeKmS"] = SemValor(fdt.velocidadeReal, motivo);
        return j;
    }
    case Figura::Infinita:
    case Figura::Calculada:
        break;
    }
    const Calc::ContagemDoTempo& c = fdt.contagem;
    // The duration's value is an object of separate counts, so a script need not parse the text to
    // get at the days or hours.
    j["tempo"] = ComValor(fdt.tempo, json{{"anos", c.anos},
                                          {"dias", c.dias},
                                          {"horas", c.horas},
                                          {"minutos", c.minutos},
                                          {"segundos", c.segundos}});
    if (fdt.figura == Figura::Infinita) {
        j["velocidade"] = SemValor(fdt.velocidadeMultiplo, MotivoInfinito());
        j["velocidadeKmS"] = SemValor(fdt.velocidadeReal, MotivoInfinito());
    } else {
        j["velocidade"] = ComValor(fdt.velocidadeMultiplo, Numero(fdt.velocidade));
        j["velocidadeKmS"] = ComValor(fdt.velocidadeReal, Numero(fdt.velocidadeKmS));
    }
    return j;
}

json Json(const ViagemComChegada& viagem)
{
    json j = Json(viagem.fdt);
    j["partida"] = JsonDoMomento(viagem.partida);
    if (!viagem.chegada) {
        // The key stays, with null and a reason, so a trip that has no arrival can be told from a
        // request that asked for none.
        j["chegada"] = json{{"valor", nullptr}, {"motivo", "O fator ou a distância é zero."}};
        return j;
    }
    const Chegada& c = *viagem.chegada;
    json chegada = JsonDoMomento(c.momento);
    chegada["dataEstelar"] = ComValor(c.dataEstelar, Numero(Util::TextoParaReal(c.dataEstelar)));
    chegada["dataEstelarFiccional"] =
        ComValor(c.dataEstelarFiccional, Numero(Util::TextoParaReal(c.dataEstelarFiccional)));
    j["chegada"] = std::move(chegada);
    return j;
}

// The placeholder and infinite cases return from the switch with a reason; the calculated one
// breaks out of it to the return that carries a number.
json Json(const Calc::ResultadoFTD& ftd)
{
    switch (ftd.figura) {
    case Calc::Figura::Marcador:
        return json{{"distancia", SemValor(ftd.distancia, "O fator ou o tempo é zero.")}};
    case Calc::Figura::Infinita:
        return json{{"distancia", SemValor(ftd.distancia, MotivoInfinito())}};
    case Calc::Figura::Calculada:
        break;
    }
    return json{{"distancia", ComValor(ftd.distancia, Numero(ftd.valor))}};
}

json Json(const Calc::ResultadoDTF& dtf)
{
    if (dtf.figura == Calc::Figura::Marcador)
        return json{{"fator", SemValor(dtf.fator, "A distância ou o tempo é zero.")}};
    // Tested after the placeholder and before the number: at the limit the text stands for a
    // bound, so it goes out with null and the message that Aviso also gives.
    if (dtf.limite)
        return json{{"fator", SemValor(dtf.fator, Calc::kMensagemLimiteTeorico)}};
    return json{{"fator", ComValor(dtf.fator, Numero(dtf.valor))}};
}

// The speed's two figures, as FDT gives them.
void Velocidades(json& j, const Calc::ResultadoVelocidade& v, const std::string& marcador)
{
    // Shared by both results that carry a speed. It adds its two members to an object already
    // begun, so they follow "escala" and "fator" in the output, ordered_json keeping the order of
    // insertion.
    switch (v.figura) {
    case Calc::Figura::Marcador:
        j["velocidade"] = SemValor(v.velocidadeMultiplo, marcador);
        j["velocidadeKmS"] = SemValor(v.velocidadeReal, marcador);
        return;
    case Calc::Figura::Infinita:
        j["velocidade"] = SemValor(v.velocidadeMultiplo, MotivoInfinito());
        j["velocidadeKmS"] = SemValor(v.velocidadeReal, MotivoInfinito());
        return;
    case Calc::Figura::Calculada:
        break;
    }
    j["velocidade"] = ComValor(v.velocidadeMultiplo, Numero(v.velocidade));
    j["velocidadeKmS"] = ComValor(v.velocidadeReal, Numero(v.velocidadeKmS));
}

json Json(const VelocidadeDaDobra& velocidade)
{
    json j{{"escala", NomeDaEscala(velocidade.escala)}};
    Velocidades(j, velocidade.velocidade, "O fator é zero.");
    return j;
}

json Json(const FatorDaDobra& fator)
{
    json j{{"escala", NomeDaEscala(fator.escala)},
           {"fator", ComValor(fator.fator.fator, Numero(fator.fator.valor))}};
    Velocidades(j, fator.fator.velocidade, "O fator é zero.");
    return j;
}

json Json(const DistanciaPedida& pedida)
{
    // Indexed together with `textos` and `valores`, so the keys must follow the order of the units
    // and number at least kUnidades. Unlike the text line, the JSON includes light-years even when
    // they are the unit given.
    constexpr const char* kChaves[] = {"anosLuz", "parsecs", "unidadesAstronomicas", "quilometros"};
    json j{{"de", NomeDaUnidade(pedida.de)},
           {"constantes", pedida.constantes == Calc::Constantes::Iau ? "iau" : "janela"}};
    for (std::size_t i = 0; i < Calc::kUnidades; ++i)
        j[kChaves[i]] = ComValor(pedida.distancia.textos[i], Numero(pedida.distancia.valores[i]));
    return j;
}

std::string LinhaAstro(const MomentoMostrado& momento)
{
    // UT() removes the offset of the clock shown, so the same moment gives the same Julian Date
    // whether it is displayed in local time or in UTC.
    const Calc::DataJulianaAstronomica d = Calc::DataJulianaDoMomento(momento.UT());
    std::string linha = d.textoJd;
    Separar(linha);
    linha += d.textoMjd;
    Separar(linha);
    linha += IsoDoMomento(momento);
    return linha;
}

void AcrescentarDataJuliana(json& objeto, const MomentoMostrado& momento)
{
    const Calc::DataJulianaAstronomica d = Calc::DataJulianaDoMomento(momento.UT());
    objeto["dataJuliana"] = ComValor(d.textoJd, d.jd);
    objeto["dataJulianaModificada"] = ComValor(d.textoMjd, d.mjd);
}

json JsonDoMomento(const MomentoMostrado& momento)
{
    return json{{"data", TextoDaData(momento.relogio.data)},
                {"hora", Util::HoraParaTexto(momento.Hora())},
                {"iso", IsoDoMomento(momento)}};
}

std::optional<std::string> Aviso(const Figuras& figuras)
{
    if (figuras.ficcional && figuras.ficcional->anoInferior)
        return std::string(Calc::kMensagemAnoInferior);
    return std::nullopt;
}

std::optional<std::string> Aviso(const Calc::ResultadoDTF& dtf)
{
    if (dtf.limite)
        return std::string(Calc::kMensagemLimiteTeorico);
    return std::nullopt;
}

json JsonDaRecusa(const std::string& motivo)
{
    return json{{"resultado", nullptr}, {"motivo", TextoDaMensagem(motivo)}};
}

std::string LinhaJson(const json& objeto)
{
    // An indent of -1 keeps the object on one line, and line breaks inside strings come out as \n
    // escapes. The `false` leaves accented letters as UTF-8, and `replace` puts U+FFFD where
    // invalid bytes would otherwise make dump throw.
    return objeto.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string TextoDaMensagem(std::string mensagem)
{
    // Replaced one for one, so the length does not change and two \r in a row leave a blank line.
    for (char& c : mensagem)
        if (c == '\r')
            c = '\n';
    return mensagem;
}

namespace {

// The characters that change how a terminal shows the text around them, or
// are not seen at all: the C1 controls, the line and paragraph separators
// (U+2028, U+2029) and Unicode's format characters (category Cf, Unicode 15):
// bidirectional overrides and isolates, zero-width characters, the byte-order
// mark, invisible operators, tags.
bool Invisivel(char32_t c)
{
    struct Faixa {
        char32_t primeiro, ultimo;
    };
    static constexpr Faixa faixas[] = {
        {0x0080, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
        {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},
        {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    // Both ends of a range belong to it. The scan covers the whole table and does not rely on its
    // order.
    for (const Faixa& f : faixas)
        if (c >= f.primeiro && c <= f.ultimo)
            return true;
    return false;
}

// The UTF-8 character at the start of `texto` and its length in bytes; a
// length of 0 when the bytes there are no character (a stray or missing
// continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::pair<char32_t, std::size_t> Caractere(std::string_view texto)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(texto[i]); };
    // Reads the first byte unchecked, so `texto` must not be empty; SemControles calls this with
    // at least one byte left.
    const unsigned char primeiro = byte(0);
    std::size_t n = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    // The first byte tells the length and gives the top bits. 0x80 to 0xBF are continuation bytes,
    // 0xC0 and 0xC1 could begin just overlong forms, and 0xF5 upwards would pass U+10FFFF, so
    // these fall to the refusal below.
    if (primeiro >= 0xC2 && primeiro <= 0xDF) {
        n = 2, c = primeiro & 0x1Fu, minimo = 0x80;
    } else if (primeiro >= 0xE0 && primeiro <= 0xEF) {
        n = 3, c = primeiro & 0x0Fu, minimo = 0x800;
    } else if (primeiro >= 0xF0 && primeiro <= 0xF4) {
        n = 4, c = primeiro & 0x07u, minimo = 0x10000;
    } else {
        return {0, 0};
    }
    // A character cut off by the end of the text is refused before its missing bytes are read.
    if (texto.size() < n)
        return {0, 0};
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 0};
        // Each continuation byte adds six bits. For E2 80 AE, `c` goes from 0x2 to 0x80 and then
        // to 0x202E.
        c = (c << 6) | (byte(i) & 0x3Fu);
    }
    // These checks need the complete value. E0 80 80, for instance, has well-formed bytes but
    // decodes to 0, below the 0x800 that three bytes are meant for.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, n};
}

void Escapar(std::string& destino, const char* formato, unsigned valor)
{
    // The longest escape used, \U with eight digits, takes 10 characters and a null.
    char escape[16];
    std::snprintf(escape, sizeof escape, formato, valor);
    destino += escape;
}

} // namespace

std::string SemControles(std::string_view texto)
{
    std::string limpo;
    limpo.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        const char c = texto[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const auto [caractere, n] = Caractere(texto.substr(i));
            // Just the one bad byte is escaped and decoding starts afresh at the next, so a valid
            // character right after it is kept: FB 41 becomes \xFB followed by A.
            if (n == 0) {
                Escapar(limpo, "\\x%02X", byte);
                ++i;
            } else {
                // The whole character is escaped by its code point, not byte by byte: four digits
                // up to U+FFFF, eight above. Visible characters are copied with their original
                // bytes.
                if (Invisivel(caractere))
                    Escapar(limpo, caractere > 0xFFFF ? "\\U%08X" : "\\u%04X",
                            static_cast<unsigned>(caractere));
                else
                    limpo.append(texto.substr(i, n));
                i += n;
            }
            continue;
        }
        if (c == '\r') {
            limpo += "\\r";
        } else if (c == '\t') {
            // Line feed has no short form here and comes out as \x0A, together with the other
            // controls and DEL.
            limpo += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            Escapar(limpo, "\\x%02X", byte);
        } else {
            // Printable ASCII passes unchanged, the backslash included, so a typed "\t" and an
            // escaped tab look alike in the result.
            limpo += c;
        }
        ++i;
    }
    return limpo;
}

std::string Citado(std::string_view texto)
{
    // Appended piece by piece, as in Iso above.
    std::string citado = "'";
    // The limit counts bytes of the input before escaping, so the quoted text can be longer than
    // kInicioCitado.
    if (texto.size() <= kInicioCitado) {
        citado += SemControles(texto);
        citado += "'";
        return citado;
    }
    // The beginning, not cutting a UTF-8 character.
    std::size_t fim = kInicioCitado;
    // `fim` is a valid index because the text is longer than the limit. If a two-byte letter
    // occupies bytes 31 and 32, byte 32 is a continuation, so the cut moves back to 31 and drops
    // the letter whole. Input made up of continuation bytes alone goes back to 0 and leaves just
    // the ellipsis.
    while (fim > 0 && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80)
        --fim;
    citado += SemControles(texto.substr(0, fim));
    citado += "…'";
    return citado;
}

std::string EstelarSozinha(const Calc::Resultado<Figuras>& figuras)
{
    // A refusal comes back as ordinary text, so a caller that must tell the two apart has to test
    // `figuras` itself, as LinhaWaybar does.
    if (!figuras)
        return TextoDaMensagem(figuras.Motivo());
    return figuras->ficcional ? figuras->ficcional->dataEstelar : figuras->civil->dataEstelar;
}

std::string LinhaWaybar(const Calc::Resultado<Figuras>& mostradas,
                        const Calc::Resultado<Figuras>& civis, bool ficcional)
{
    // A refusal still yields a complete object, with "!" on the bar and the reason in the tooltip,
    // so waybar gets JSON it can parse.
    if (!mostradas)
        return LinhaJson(json{
            {"text", "!"}, {"tooltip", TextoDaMensagem(mostradas.Motivo())}, {"class", "erro"}});
    std::string dica;
    // A refusal of `civis` affects the tooltip alone; the stardate and the class stay. When it
    // succeeds it must hold civil figures, since `civil` is dereferenced without a check.
    if (civis) {
        dica = *civis->civil->dataPorExtenso + "\nDia Juliano: " + civis->civil->textoDiaJuliano;
    } else {
        dica = TextoDaMensagem(civis.Motivo());
    }
    // The class follows the `ficcional` argument and is not derived from `mostradas`, so the
    // caller must pass the two in agreement.
    return LinhaJson(json{{"text", EstelarSozinha(mostradas)},
                          {"tooltip", dica},
                          {"class", ficcional ? "ficcional" : "civil"}});
}

} // namespace Cli
