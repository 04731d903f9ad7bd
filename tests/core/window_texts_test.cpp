// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The window's calculators, run as the window's handlers run them, give the
// texts of the shared table (the command-line test checks vortelix-cli
// against the same table).
#include "../figures/window_texts.h"
#include "calc/back_conversion.h"
#include "calc/calendar.h"
#include "calc/civil_stardate.h"
#include "calc/date_entry.h"
#include "calc/distances.h"
#include "calc/fictional_stardate.h"
#include "calc/warp.h"
#include "pt_br_conventions.h"
#include "util/date_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Textos = std::vector<std::string>;

// What the window shows: its texts, or the message of its refusal.
struct Mostrado {
    // Filled when the calculation is accepted and left empty on a refusal, while motivo does the
    // reverse; the test compares both members, so a mixture of the two does not pass.
    Textos textos;
    std::string motivo;
};

Mostrado Recusa(const std::string& motivo)
{
    return {{}, motivo};
}

// The pickers set to a date and a time; the page recalculated.
Mostrado Pagina(const std::string& data, const std::string& hora, bool ficcional)
{
    const auto dia = Calc::LerDataDoCalendario(data);
    if (!dia)
        return Recusa(dia.Motivo());
    // Read without a check, unlike the date above, so the table's rows must carry a time that can
    // be read.
    const double instante = *Calc::LerHoraDoDia(hora);
    // The fictional page has one text, the stardate. The civil page has three, in the order of the
    // table's columns: Julian day, stardate and the date in full.
    if (ficcional)
        return {{Calc::CalculoDataEF(*dia, instante)->dataEstelar}, {}};
    const Calc::DataCivil civil = Calc::CalculoDataER(*dia, instante);
    return {{civil.textoDiaJuliano, civil.dataEstelar, *civil.dataPorExtenso}, {}};
}

// The date entry dialog handed the field's text, then the back-conversion.
Mostrado DiaJuliano(const std::string& relogio, const std::string& novo)
{
    const double hoje = *Calc::LerDataDoCalendario(relogio);
    // The text the field would show is worked out first, at time 0, since both the kind of entry
    // and the conversion below depend on it.
    const std::string mostrado = Calc::CalculoDataER(hoje, 0).textoDiaJuliano;
    const auto entrada = Calc::ValidarEntrada(Calc::TipoDoTexto(mostrado), novo);
    if (!entrada)
        return Recusa(entrada.Motivo());
    const auto data = Calc::DataDoDiaJulianoDigitado(hoje, mostrado, novo);
    // The reason of the failed conversion is replaced by one fixed message, whereas a refused
    // entry above keeps its own.
    if (!data)
        return Recusa(Calc::kErroAjusteDataTerrestre);
    return {{Util::DataParaTexto(*data)}, {}};
}

// Takes the shown date and time, then the newly typed stardate. The old stardate is recomputed
// from the first two, because the conversion starts from what was on display.
Mostrado EstelarCivil(const std::string& dataMostrada, const std::string& hora,
                      const std::string& novo)
{
    const double dia = *Calc::LerDataDoCalendario(dataMostrada);
    const std::string mostrado = Calc::CalculoDataER(dia, *Calc::LerHoraDoDia(hora)).dataEstelar;
    const auto entrada = Calc::ValidarEntrada(Calc::TipoDoTexto(mostrado), novo);
    if (!entrada)
        return Recusa(entrada.Motivo());
    const auto nova = Calc::DataHoraDaEstelarCivil(dia, mostrado, novo);
    if (!nova)
        return Recusa(nova.Motivo());
    // An accepted conversion may still hold no date; that case gets the fixed message, while a
    // refused one has already returned its own reason.
    if (!nova->data)
        return Recusa(Calc::kErroAjusteDataTerrestre);
    return {{Util::DataParaTexto(*nova->data), Util::HoraParaTexto(nova->hora)}, {}};
}

// Here the kind of entry is given outright and not derived from a shown text. Date and time can be
// refused separately, and when both are, the reason of the date is the one reported.
Mostrado EstelarFiccional(const std::string& novo)
{
    const auto entrada = Calc::ValidarEntrada(Calc::TipoDeEntrada::DataEstelar, novo);
    if (!entrada)
        return Recusa(entrada.Motivo());
    const Calc::DataHoraFiccional alvo = Calc::CalculoDataTF(novo);
    if (!alvo.data)
        return Recusa(alvo.data.Motivo());
    if (!alvo.hora)
        return Recusa(alvo.hora.Motivo());
    return {{Util::DataParaTexto(*alvo.data), Util::HoraParaTexto(*alvo.hora)}, {}};
}

// Callers have to name T: a generic lambda turns into this function pointer only once its
// parameter type is known, and only if it captures nothing.
template <class T> Mostrado Calculado(const Calc::Resultado<T>& r, Textos (*textos)(const T&))
{
    return r ? Mostrado{textos(*r), {}} : Recusa(r.Motivo());
}

Mostrado Dobra(const std::string& tipo, const std::vector<std::string>& e)
{
    // The order of the checks decides which message appears when several fields are wrong: first
    // the factor, then the distance of fdt. In dtf the first entry is a distance, so the factor
    // check must not see it.
    if (tipo != "dtf" && Calc::ValidarFator(e[0]) != Calc::ValidacaoFator::Aceito)
        return Recusa(Calc::kMensagemFatorForaDoIntervalo);
    if (tipo == "fdt") {
        const auto distancia = Calc::ValidarDistancia(e[1]);
        if (!distancia)
            return Recusa(distancia.Motivo());
        return Calculado<Calc::ResultadoFDT>(Calc::CalculoDobra1(e[0], e[1]), [](const auto& r) {
            return Textos{r.tempo, r.velocidadeMultiplo, r.velocidadeReal};
        });
    }
    if (tipo == "ftd")
        return Calculado<Calc::ResultadoFTD>(Calc::CalculoDobra2(e[0], e[1], e[2], e[3], e[4]),
                                             [](const auto& r) { return Textos{r.distancia}; });
    return Calculado<Calc::ResultadoDTF>(Calc::CalculoDobra3(e[0], e[1], e[2], e[3], e[4]),
                                         [](const auto& r) { return Textos{r.fator}; });
}

// Chooses the calculator by the row's kind. The at() calls throw on a row with too few entries,
// which gtest reports as a failure of the test.
Mostrado DaJanela(const LinhaDaTabela& l)
{
    const std::vector<std::string>& e = l.entradas;
    if (l.tipo == "civil" || l.tipo == "ficcional")
        return Pagina(e.at(0), e.at(1), l.tipo == "ficcional");
    if (l.tipo == "juliano")
        return DiaJuliano(e.at(0), e.at(1));
    if (l.tipo == "estelar")
        return EstelarCivil(e.at(0), e.at(1), e.at(2));
    if (l.tipo == "tf")
        return EstelarFiccional(e.at(0));
    if (l.tipo == "fdt" || l.tipo == "ftd" || l.tipo == "dtf")
        return Dobra(l.tipo, e);
    if (l.tipo == "distancia")
        return Calculado<Calc::Distancias>(Calc::CalculoDistaX(e.at(0)), [](const auto& d) {
            return Textos{d.parsecs, d.unidadesAstronomicas, d.quilometros};
        });
    // A new kind in the table must fail until it has a branch here; the empty result alone could
    // be mistaken for a refusal without a reason.
    ADD_FAILURE() << "unknown kind " << l.tipo;
    return {};
}

class TextosDaJanela : public ConvencoesPtBr {};

TEST_F(TextosDaJanela, TheCalculatorsGiveTheSharedTable)
{
    const std::vector<LinhaDaTabela> tabela = LerTabelaDaJanela(VORTELIX_WINDOW_TEXTS);
    // Without this check, a table that could not be read or had no rows would let the loop below
    // pass without comparing anything.
    ASSERT_FALSE(tabela.empty());
    for (const LinhaDaTabela& linha : tabela) {
        SCOPED_TRACE(testing::Message() << "window_texts.tsv:" << linha.numero);
        const Mostrado mostrado = DaJanela(linha);
        // Both halves are checked either way: a refusal must bring no texts along, and accepted
        // texts no message.
        if (linha.Recusa()) {
            EXPECT_TRUE(mostrado.textos.empty());
            EXPECT_EQ(mostrado.motivo, linha.Motivo());
        } else {
            EXPECT_EQ(mostrado.textos, linha.textos);
            EXPECT_EQ(mostrado.motivo, "");
        }
    }
}

} // namespace
