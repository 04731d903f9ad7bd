// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Calc::Resultado in tests: gtest prints a result as its value or its
// refusal, and matchers state which of the two a result must be.

#include "calc/result.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace Calc {

template <class T> void PrintTo(const Resultado<T>& r, std::ostream* os)
{
    if (r)
        *os << "valor " << ::testing::PrintToString(*r);
    else
        *os << "recusa " << ::testing::PrintToString(r.Motivo());
}

inline void PrintTo(const Resultado<void>& r, std::ostream* os)
{
    if (r)
        *os << "aceito";
    else
        *os << "recusa " << ::testing::PrintToString(r.Motivo());
}

} // namespace Calc

MATCHER(Aceito, negation ? "recusado" : "aceito")
{
    return arg.Ok();
}

MATCHER_P(Vale, valor, (negation ? "não vale " : "vale ") + ::testing::PrintToString(valor))
{
    return arg.Ok() && *arg == valor;
}

MATCHER_P(RecusadoCom, motivo, "recusado com " + ::testing::PrintToString(motivo))
{
    return !arg.Ok() && arg.Motivo() == motivo;
}
