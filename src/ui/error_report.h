#pragma once
// The general error report. Every handler is connected through Protegido, so
// that a failure no handler catches ends the handling of that event only: it
// is shown in an error box titled "Calculadora Zendralítica" with the
// failure's own message, and the event loop goes on. No exception may cross
// Qt's event loop.

#include <QString>
#include <exception>
#include <utility>

namespace Ui {

// Shows the error box for a failure that reached the event loop.
void RelatarFalha(const QString& mensagem);

template <class Handler>
auto Protegido(Handler handler)
{
    return [handler = std::move(handler)](auto&&... args) {
        try {
            handler(std::forward<decltype(args)>(args)...);
        } catch (const std::exception& falha) {
            RelatarFalha(QString::fromUtf8(falha.what()));
        } catch (...) {
            RelatarFalha(QStringLiteral("Falha desconhecida."));
        }
    };
}

} // namespace Ui
