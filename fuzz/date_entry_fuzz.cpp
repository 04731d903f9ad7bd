// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The inputs' rules: the kind of an entered text (field 1), the key filters
// on each of its characters, and the dialog's validation; a Julian day
// (field 2, clamped into the calendar) written grouped passes them all.
#include "calc/calendar.h"
#include "calc/date_entry.h"
#include "calc/numeric_keys.h"
#include "fuzz_support.h"
#include "util/number_text.h"

#include <algorithm>

namespace {

using namespace Fuzz;

// The UTF-8 characters of a text; a stray byte is a character of its own.
std::vector<std::string_view> Caracteres(std::string_view texto)
{
    std::vector<std::string_view> caracteres;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t n = 1;
        while (i + n < texto.size() && (static_cast<unsigned char>(texto[i + n]) & 0xC0) == 0x80)
            ++n;
        caracteres.push_back(texto.substr(i, n));
        i += n;
    }
    return caracteres;
}

void Digitada(std::string_view texto)
{
    const Calc::TipoDeEntrada tipo =
        SemExcecao("TipoDoTexto", [&] { return Calc::TipoDoTexto(texto); });
    const std::string extra =
        SemExcecao("TeclaExtraDoTipo", [&] { return Calc::TeclaExtraDoTipo(tipo); });
    for (std::string_view c : Caracteres(texto)) {
        (void)SemExcecao("TeclaDeDataAceita", [&] { return Calc::TeclaDeDataAceita(c, extra); });
        (void)SemExcecao("TeclaNumericaAceita", [&] { return Calc::TeclaNumericaAceita(c); });
    }
    for (Calc::TipoDeEntrada t :
         {Calc::TipoDeEntrada::DiaJuliano, Calc::TipoDeEntrada::DataEstelar}) {
        const auto validada =
            SemExcecao("ValidarEntrada", [&] { return Calc::ValidarEntrada(t, texto); });
        if (!validada) {
            FUZZ_EXIGIR(!validada.Motivo().empty(), "a refusal without a message");
        } else if (t == Calc::TipoDeEntrada::DiaJuliano) {
            const std::int64_t dia = Util::TextoAgrupadoParaInteiro(texto);
            FUZZ_EXIGIR(dia >= Calc::kPrimeiroDiaJuliano && dia <= Calc::kUltimoDiaJuliano,
                        std::string(texto));
        } else {
            FUZZ_EXIGIR(Util::DigitosInteiros(texto) == 5, std::string(texto));
        }
    }
}

// A Julian day as the page writes it passes the dialog's key filter and
// validation, and reads back.
void DiaJulianoEscrito(long long n)
{
    const std::int64_t dia =
        std::clamp<long long>(n, Calc::kPrimeiroDiaJuliano, Calc::kUltimoDiaJuliano);
    const std::string texto = Util::AgruparMilhares(dia);
    FUZZ_EXIGIR(Calc::TipoDoTexto(texto) == Calc::TipoDeEntrada::DiaJuliano, texto);
    const std::string extra = Calc::TeclaExtraDoTipo(Calc::TipoDeEntrada::DiaJuliano);
    for (std::string_view c : Caracteres(texto))
        FUZZ_EXIGIR(Calc::TeclaDeDataAceita(c, extra), texto);
    FUZZ_EXIGIR(Calc::ValidarEntrada(Calc::TipoDeEntrada::DiaJuliano, texto).Ok(), texto);
    FUZZ_EXIGIR(Util::TextoAgrupadoParaInteiro(texto) == dia, texto);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const Fuzz::Entrada entrada(dados, tamanho);
    Convencoes(entrada.Campo(0));
    Digitada(entrada.Campo(1));
    DiaJulianoEscrito(Inteiro(entrada.Campo(2)));
    return 0;
}
