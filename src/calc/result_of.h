// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Internal to Calc: where the Util building blocks throw, Calc refuses. A
// calculation runs inside ResultadoDe, and an exception it raises becomes a
// Recusa carrying the exception's own message.

#include "calc/result.h"
#include "util/failure.h"

#include <exception>
#include <type_traits>

namespace Calc {

template <class F> auto ResultadoDe(F&& calculo) -> Resultado<std::invoke_result_t<F&>>
{
    try {
        return calculo();
    } catch (const Util::Falha& e) {
        return Recusa{e.Mensagem()};
    } catch (const std::exception& e) {
        return Recusa{e.what()};
    }
}

} // namespace Calc
