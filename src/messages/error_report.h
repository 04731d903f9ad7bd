// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// How a handler's failure ends. Every handler is connected through one of two
// wrappers, chosen once at the connect, so that handler bodies stay
// straight-line code and no exception crosses Qt's event loop:
// - Protegido: a failure ends the handling of that event only, and is shown
//   in the general error report, an error box titled with the program's
//   title and holding the failure's own message;
// - Silencioso: a failure ends the handling of that event, and nothing is
//   shown; the outputs keep the texts they had.

#include "calc/result.h"
#include "util/failure.h"

#include <QString>
#include <concepts>
#include <exception>
#include <utility>

namespace Mensagens {

// Shows the general error report for a failure that reached the event loop.
void RelatarFalha(const QString& mensagem);

// Constrained so that Qt's connect can find how many of a signal's arguments
// the handler takes (it drops trailing ones, such as QTimer::timeout's
// private tag, until the call is valid).
template <class Handler> auto Protegido(Handler handler)
{
    return [handler = std::move(handler)]<class... Args>(
        Args && ... args) requires std::invocable<const Handler&, Args...>
    {
        try {
            handler(std::forward<Args>(args)...);
        } catch (const std::exception& falha) {
            RelatarFalha(QString::fromUtf8(falha.what()));
        } catch (...) {
            RelatarFalha(QStringLiteral("Falha desconhecida."));
        }
    };
}

template <class Handler> auto Silencioso(Handler handler)
{
    return [handler = std::move(handler)]<class... Args>(
        Args && ... args) requires std::invocable<const Handler&, Args...>
    {
        try {
            handler(std::forward<Args>(args)...);
        } catch (...) {
        }
    };
}

// The value of a calculation, or the end of the handler: a refusal is thrown
// on as a failure, for the handler's wrapper to report or ignore.
template <class T> T Exigir(const Calc::Resultado<T>& resultado)
{
    if (!resultado)
        throw Util::Falha(resultado.Motivo());
    return *resultado;
}

inline void Exigir(const Calc::Resultado<void>& resultado)
{
    if (!resultado)
        throw Util::Falha(resultado.Motivo());
}

} // namespace Mensagens
