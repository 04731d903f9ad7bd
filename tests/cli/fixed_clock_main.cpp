// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// vortelix-cli on a fixed clock, for the tests only (never installed):
// VORTELIX_TEST_RELOGIO=AAAA-MM-DDTHH:MM:SS[/AAAA-MM-DDTHH:MM:SS] makes a clock
// that stands at the first time and, asked to sleep, moves straight to the
// time asked for; past the second time it has run out, which ends a watch.
#include "cli/program.h"
#include "util/civil_day.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Cli::Instante;

class RelogioFixo final : public Cli::Relogio {
  public:
    RelogioFixo(Instante inicio, std::optional<Instante> fim) : agora_(inicio), fim_(fim) {}

    Instante Agora() override { return agora_; }

    bool DormirAte(Instante alvo) override
    {
        if (fim_ && alvo > *fim_)
            return false;
        agora_ = std::max(agora_, alvo);
        return true;
    }

  private:
    Instante agora_;
    std::optional<Instante> fim_;
};

// AAAA-MM-DDTHH:MM:SS, any year of six digits at most.
std::optional<Instante> LerInstante(std::string_view texto)
{
    int ano = 0, h = 0, m = 0, s = 0;
    unsigned mes = 0, dia = 0;
    char resto = 0;
    const std::string t(texto);
    if (std::sscanf(t.c_str(), "%6d-%2u-%2uT%2d:%2d:%2d%c", &ano, &mes, &dia, &h, &m, &s, &resto) !=
        6)
        return std::nullopt;
    return Instante{Util::DataDoDiaCivil({ano, mes, dia}), h * 3600 + m * 60 + s};
}

} // namespace

int main(int argc, char** argv)
{
    const char* valor = std::getenv("VORTELIX_TEST_RELOGIO");
    const std::string_view texto = valor != nullptr ? valor : "";
    const std::size_t barra = texto.find('/');
    const std::optional<Instante> inicio = LerInstante(texto.substr(0, barra));
    std::optional<Instante> fim;
    if (barra != std::string_view::npos)
        fim = LerInstante(texto.substr(barra + 1));
    if (!inicio || (barra != std::string_view::npos && !fim)) {
        std::fprintf(stderr, "VORTELIX_TEST_RELOGIO: '%s' is no AAAA-MM-DDTHH:MM:SS[/...]\n",
                     std::string(texto).c_str());
        return 99;
    }
    RelogioFixo relogio(*inicio, fim);
    return Cli::Executar(argc, argv, relogio);
}
