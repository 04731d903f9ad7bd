#pragma once
// The general error report. Every handler is connected through Protegido, so
// that a failure no handler catches ends the handling of that event only: it
// is shown in an error box titled "Calculadora Zendralítica" with the
// failure's own message, and the event loop goes on. No exception may cross
// Qt's event loop.

#include <QString>
#include <concepts>
#include <exception>
#include <utility>

namespace Ui {

// Shows the error box for a failure that reached the event loop.
void RelatarFalha(const QString& mensagem);

template <class Handler>
auto Protegido(Handler handler)
{
    // Constrained so that Qt's connect can find how many of a signal's
    // arguments the handler takes (it drops trailing ones, such as
    // QTimer::timeout's private tag, until the call is valid).
    return [handler = std::move(handler)]<class... Args>(Args&&... args)
        requires std::invocable<const Handler&, Args...>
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

} // namespace Ui
