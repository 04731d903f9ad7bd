// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Fixture for core tests: pt-BR text conventions and a fixed two-digit-year
// window, with the process-wide settings restored afterwards so that a test
// changing a separator cannot leak into the next one.

#include "util/format_settings.h"

#include <gtest/gtest.h>

class ConvencoesPtBr : public ::testing::Test {
  protected:
    void SetUp() override
    {
        salvo_ = Util::Configuracao();
        Util::Formatos& f = Util::Configuracao();
        f.separadorDecimal = ",";
        f.separadorMilhares = ".";
        f.separadorData = "/";
        f.separadorHora = ":";
        f.inicioJanelaDoisDigitos = 1975;
    }
    void TearDown() override { Util::Configuracao() = salvo_; }

  private:
    Util::Formatos salvo_;
};
