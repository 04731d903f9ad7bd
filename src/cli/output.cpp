// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "cli/output.h"

#include "cli/time_zone.h"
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
    return json{{"valor", std::move(valor)}, {"texto", texto}};
}

// A figure shown without a number: a placeholder, "Infinito", "9,6+".
json SemValor(const std::string& texto, const std::string& motivo)
{
    return json{{"valor", nullptr}, {"texto", texto}, {"motivo", motivo}};
}

double Numero(long double valor)
{
    return static_cast<double>(valor);
}

std::string DoisDigitos(unsigned n)
{
    char texto[8];
    std::snprintf(texto, sizeof texto, "%02u", n % 100);
    return texto;
}

// The date (and time) in ISO 8601, whatever the locale: 2024-02-05T06:00:00,
// the time followed by its offset from UTC.
std::string Iso(double data, std::optional<double> hora, const std::string& deslocamento)
{
    const Util::DiaCivil dia = Util::DiaCivilDaData(data);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-", dia.ano);
    std::string iso = texto + DoisDigitos(dia.mes) + "-" + DoisDigitos(dia.dia);
    if (hora) {
        const auto segundos = static_cast<unsigned>(*hora * 86400.0 + 0.5);
        iso += "T" + DoisDigitos(segundos / 3600) + ":" + DoisDigitos(segundos / 60 % 60) + ":" +
               DoisDigitos(segundos % 60) + deslocamento;
    }
    return iso;
}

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
    return "9" + Util::Configuracao().separadorDecimal + "995";
}

std::string MotivoInfinito()
{
    return "Fator de dobra acima de " + LimiteDoFator() + ": velocidade infinita.";
}

// The offset of a local date and time, as ISO 8601 writes it.
std::string DeslocamentoLocal(double data, double hora)
{
    const auto segundos = static_cast<std::int32_t>(hora * 86400.0 + 0.5);
    return Calc::TextoDoDeslocamento(DeslocamentoDaHoraLocal(Calc::Momento{data, segundos}), false);
}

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
    if (figuras.ficcional) {
        j["sistema"] = "ficcional";
        const std::string& estelar = figuras.ficcional->dataEstelar;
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

void AcrescentarTexto(std::string& linha, const ViagemComChegada& viagem)
{
    AcrescentarTexto(linha, viagem.fdt);
    if (!viagem.chegada)
        return;
    const Chegada& c = *viagem.chegada;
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

void AcrescentarTexto(std::string& linha, const VelocidadeNaEscala& velocidade)
{
    linha += velocidade.velocidade.velocidadeMultiplo;
    Separar(linha);
    linha += velocidade.velocidade.velocidadeReal;
}

void AcrescentarTexto(std::string& linha, const FatorNaEscala& fator)
{
    linha += fator.fator.fator;
}

void AcrescentarTexto(std::string& linha, const DistanciaPedida& pedida)
{
    // From light-years the window's three texts; from another unit all four.
    const bool daJanela = pedida.de == Calc::Unidade::AnosLuz;
    for (std::size_t i = daJanela ? 1 : 0; i < Calc::kUnidades; ++i) {
        if (i > (daJanela ? 1 : 0))
            Separar(linha);
        linha += pedida.distancia.textos[i];
    }
}

json Json(const Figuras& figuras)
{
    json j = DataEHora(figuras.data, figuras.hora,
                       figuras.momento ? Calc::TextoDoDeslocamento(figuras.momento->deslocamento,
                                                                   figuras.momento->utc)
                                       : DeslocamentoLocal(figuras.data, figuras.hora));
    JsonDaPagina(j, figuras);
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
    if (dtf.limite)
        return json{{"fator", SemValor(dtf.fator, Calc::kMensagemLimiteTeorico)}};
    return json{{"fator", ComValor(dtf.fator, Numero(dtf.valor))}};
}

// The speed's two figures, as FDT gives them.
void Velocidades(json& j, const Calc::ResultadoVelocidade& v, const std::string& marcador)
{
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

json Json(const VelocidadeNaEscala& velocidade)
{
    json j{{"escala", NomeDaEscala(velocidade.escala)}};
    Velocidades(j, velocidade.velocidade, "O fator é zero.");
    return j;
}

json Json(const FatorNaEscala& fator)
{
    json j{{"escala", NomeDaEscala(fator.escala)},
           {"fator", ComValor(fator.fator.fator, Numero(fator.fator.valor))}};
    Velocidades(j, fator.fator.velocidade, "O fator é zero.");
    return j;
}

json Json(const DistanciaPedida& pedida)
{
    constexpr const char* kChaves[] = {"anosLuz", "parsecs", "unidadesAstronomicas", "quilometros"};
    json j{{"de", NomeDaUnidade(pedida.de)},
           {"constantes", pedida.constantes == Calc::Constantes::Iau ? "iau" : "janela"}};
    for (std::size_t i = 0; i < Calc::kUnidades; ++i)
        j[kChaves[i]] = ComValor(pedida.distancia.textos[i], Numero(pedida.distancia.valores[i]));
    return j;
}

std::string LinhaAstro(const MomentoMostrado& momento)
{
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
    return objeto.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string TextoDaMensagem(std::string mensagem)
{
    for (char& c : mensagem)
        if (c == '\r')
            c = '\n';
    return mensagem;
}

std::string SemControles(std::string_view texto)
{
    std::string limpo;
    limpo.reserve(texto.size());
    for (const char c : texto) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r') {
            limpo += "\\r";
        } else if (c == '\t') {
            limpo += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            limpo += escape;
        } else {
            limpo += c;
        }
    }
    return limpo;
}

std::string EstelarSozinha(const Calc::Resultado<Figuras>& figuras)
{
    if (!figuras)
        return TextoDaMensagem(figuras.Motivo());
    return figuras->ficcional ? figuras->ficcional->dataEstelar : figuras->civil->dataEstelar;
}

std::string LinhaWaybar(const Calc::Resultado<Figuras>& mostradas,
                        const Calc::Resultado<Figuras>& civis, bool ficcional)
{
    if (!mostradas)
        return LinhaJson(json{
            {"text", "!"}, {"tooltip", TextoDaMensagem(mostradas.Motivo())}, {"class", "erro"}});
    std::string dica;
    if (civis) {
        dica = *civis->civil->dataPorExtenso + "\nDia Juliano: " + civis->civil->textoDiaJuliano;
    } else {
        dica = TextoDaMensagem(civis.Motivo());
    }
    return LinhaJson(json{{"text", EstelarSozinha(mostradas)},
                          {"tooltip", dica},
                          {"class", ficcional ? "ficcional" : "civil"}});
}

} // namespace Cli
