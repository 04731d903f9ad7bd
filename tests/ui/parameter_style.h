// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// EstiloDoParametro: the style a parameterised test runs under, named by its
// parameter ("" is the style the environment gives). A fixture applies it in
// SetUp and restores the style before in TearDown.

#include <QApplication>
#include <QString>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

class EstiloDoParametro {
  public:
    void Aplicar(const char* nome)
    {
        anterior_ = QApplication::style()->name();
        if (*nome == '\0')
            return;
        QStyle* estilo = QStyleFactory::create(QString::fromLatin1(nome));
        ASSERT_NE(estilo, nullptr) << "no style " << nome;
        QApplication::setStyle(estilo);
    }

    void Restaurar() const
    {
        if (QApplication::style()->name() != anterior_)
            QApplication::setStyle(QStyleFactory::create(anterior_));
    }

  private:
    QString anterior_;
};
