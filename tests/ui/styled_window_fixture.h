// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// JanelaSobEstilo: the window test's fixture under the style named by the
// test's parameter ("" is the style the environment gives), shown; the style
// before comes back after each test.

#include "parameter_style.h"
#include "window_fixture.h"

class JanelaSobEstilo : public JanelaDeTeste, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override
    {
        estilo_.Aplicar(GetParam());
        if (HasFatalFailure())
            return;
        JanelaDeTeste::SetUp();
        Mostrar();
    }

    void TearDown() override
    {
        janela_.reset();
        estilo_.Restaurar();
    }

  private:
    EstiloDoParametro estilo_;
};
