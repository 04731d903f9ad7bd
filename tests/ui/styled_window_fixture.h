// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// JanelaSobEstilo: the window test's fixture under the style named by the
// test's parameter ("" is the style the environment gives), shown; the style
// before comes back after each test.

#include "window_fixture.h"

#include <QStyle>
#include <QStyleFactory>

class JanelaSobEstilo : public JanelaDeTeste, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override
    {
        estiloAnterior_ = QApplication::style()->name();
        if (*GetParam() != '\0') {
            QStyle* estilo = QStyleFactory::create(QString::fromLatin1(GetParam()));
            ASSERT_NE(estilo, nullptr) << "no style " << GetParam();
            QApplication::setStyle(estilo);
        }
        JanelaDeTeste::SetUp();
        Mostrar();
    }

    void TearDown() override
    {
        janela_.reset();
        if (QApplication::style()->name() != estiloAnterior_)
            QApplication::setStyle(QStyleFactory::create(estiloAnterior_));
    }

  private:
    QString estiloAnterior_;
};
