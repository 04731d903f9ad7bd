// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// How results are written: by default one line of the window's texts,
// separated by tabs; with --json one JSON object per result, the numbers as
// JSON numbers beside the texts shown, and null with the reason where the
// window shows a placeholder or refuses; for status bars the stardate alone
// or waybar's custom-module object.

#include "calc/result.h"
#include "cli/commands.h"
#include "cli/moments.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Cli {

// Appends the result's texts, tab-separated, without a line break.
void AcrescentarTexto(std::string& linha, const Figuras& figuras);
void AcrescentarTexto(std::string& linha, const DataDefinida& definida);
void AcrescentarTexto(std::string& linha, const Calc::ResultadoFDT& fdt);
void AcrescentarTexto(std::string& linha, const ViagemComChegada& viagem);
void AcrescentarTexto(std::string& linha, const Calc::ResultadoFTD& ftd);
void AcrescentarTexto(std::string& linha, const Calc::ResultadoDTF& dtf);
void AcrescentarTexto(std::string& linha, const VelocidadeDaDobra& velocidade);
void AcrescentarTexto(std::string& linha, const FatorDaDobra& fator);
void AcrescentarTexto(std::string& linha, const DistanciaPedida& distancia);

nlohmann::ordered_json Json(const Figuras& figuras);
nlohmann::ordered_json Json(const DataDefinida& definida);
nlohmann::ordered_json Json(const Calc::ResultadoFDT& fdt);
nlohmann::ordered_json Json(const ViagemComChegada& viagem);
nlohmann::ordered_json Json(const Calc::ResultadoFTD& ftd);
nlohmann::ordered_json Json(const Calc::ResultadoDTF& dtf);
nlohmann::ordered_json Json(const VelocidadeDaDobra& velocidade);
nlohmann::ordered_json Json(const FatorDaDobra& fator);
nlohmann::ordered_json Json(const DistanciaPedida& distancia);

// The astronomical time of a moment on one line: its Julian Date and MJD in
// UT, and the moment in ISO 8601 with its offset.
std::string LinhaAstro(const MomentoMostrado& momento);

// The same two figures as JSON members "dataJuliana" and
// "dataJulianaModificada", each a number beside its text.
void AcrescentarDataJuliana(nlohmann::ordered_json& objeto, const MomentoMostrado& momento);

// A moment as its date, time and ISO 8601 texts.
nlohmann::ordered_json JsonDoMomento(const MomentoMostrado& momento);

// The information message the window shows beside a result, if any.
std::optional<std::string> Aviso(const Figuras& figuras);
std::optional<std::string> Aviso(const Calc::ResultadoDTF& dtf);
template <class T> std::optional<std::string> Aviso(const T&)
{
    return std::nullopt;
}

// A refusal as a JSON object: {"resultado": null, "motivo": ...}.
nlohmann::ordered_json JsonDaRecusa(const std::string& motivo);

// One line of JSON; text that is not UTF-8 is replaced, never refused.
std::string LinhaJson(const nlohmann::ordered_json& objeto);

// A message of the window for a terminal: its line breaks (\r) become \n.
std::string TextoDaMensagem(std::string mensagem);

// The text with its control characters escaped (\r, \t, \x00), and so the
// characters a terminal does not show as themselves: bytes that are no UTF-8
// (\xFB), format characters such as the bidirectional override U+202E and
// the other invisible ones (\u202E). Whatever an input held, it stays on one
// line and reads as typed.
std::string SemControles(std::string_view texto);

// How much of a long input a message quotes.
constexpr std::size_t kInicioCitado = 32;

// An input quoted in a message: between apostrophes, escaped as above, and
// when longer than kInicioCitado bytes only its beginning, followed by "…".
std::string Citado(std::string_view texto);

// The stardate alone, or the refusal's message.
std::string EstelarSozinha(const Calc::Resultado<Figuras>& figuras);

// Waybar's custom-module object: the stardate as the text, the long date and
// Julian day of `civis` (today's civil figures) as the tooltip, and the
// system as the class ("civil", "ficcional", or "erro" on a refusal).
std::string LinhaWaybar(const Calc::Resultado<Figuras>& mostradas,
                        const Calc::Resultado<Figuras>& civis, bool ficcional);

} // namespace Cli
