// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// TAplicativo's event filter, on the window and every control in it: the key
// preview (FormKeyDown sees each key before the control), hint inheritance,
// the first paint that completes the start, and showing, hiding and
// activation.
// TAplicativo: InstalarFiltro, FiltrarEditsNumericos, eventFilter, PreverTecla, MostrarDica
#include "mainwindow/main_window.h"

#include "messages/error_report.h"
#include "widgets/key_filter.h"

#include <QChildEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

namespace Janelas {

namespace {

constexpr int kDuracaoDaDica = 30000; // ms a hint stays up

// Runs a handler now, from inside event delivery, where no exception may
// escape: a failure goes to the general error report.
template <class F> void ExecutarProtegido(F&& f)
{
    Mensagens::Protegido(std::forward<F>(f))();
}

} // namespace

void TAplicativo::InstalarFiltro(QWidget* raiz)
{
    raiz->installEventFilter(this);
    for (QWidget* filho : raiz->findChildren<QWidget*>())
        filho->installEventFilter(this);
}

void TAplicativo::FiltrarEditsNumericos()
{
    auto* filtro =
        new Controles::FiltroDeTeclas([this](QChar& tecla) { return NumeroKeyPress(tecla); },
                                      Controles::FiltroDeTeclas::TeclasDeDialogo::Filtradas, this);
    for (QLineEdit* edit :
         {FatorValor1, DistaValor1, FatorValor2, TempoTotalReal2a, TempoTotalReal2d,
          TempoTotalReal2h, TempoTotalReal2m, DistaValor3, TempoTotalReal3a, TempoTotalReal3d,
          TempoTotalReal3h, TempoTotalReal3m, DistaValorAL})
        filtro->Vigiar(edit);
}

bool TAplicativo::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!widget)
        return QWidget::eventFilter(objeto, evento);

    switch (evento->type()) {
    case QEvent::ChildAdded: {
        // Controls made later (by a page's own code) get the same preview and hints.
        auto* filho = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evento)->child());
        if (filho)
            filho->installEventFilter(this);
        break;
    }
    case QEvent::KeyPress:
        if (widget->window() == this)
            return PreverTecla(objeto, static_cast<QKeyEvent*>(evento));
        break;
    case QEvent::KeyRelease:
        teclaEmEntrega_ = nullptr; // the next press is a new key, whatever its address
        break;
    case QEvent::ToolTip:
        if (widget->window() == this)
            return MostrarDica(widget, evento);
        break;
    case QEvent::Paint:
        // The first paint of any part of the window: under a style whose page
        // control fills its background, the window itself paints nothing.
        if (!conclusaoAgendada_ && widget->window() == this)
            AgendarConclusaoDoInicio();
        break;
    case QEvent::Hide:
        if (objeto == this) {
            ativacaoPendente_ = true;
            AoMostrarOuOcultar(false);
            // Hidden (or minimised) before its first paint: the icon must
            // still come, as the way back to the window.
            AgendarConclusaoDoInicio();
        }
        break;
    case QEvent::Show:
        if (objeto == this)
            ExecutarProtegido([this] { AoMostrarOuOcultar(true); });
        break;
    case QEvent::WindowActivate:
        // Activation after each showing, not on every return of the focus
        // (closing a message, switching back from another program).
        if (objeto == this && ativacaoPendente_ && isVisible()) {
            ativacaoPendente_ = false;
            ExecutarProtegido([this] { FormActivate(); });
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

bool TAplicativo::PreverTecla(QObject* objeto, QKeyEvent* evento)
{
    // An ignored key event is offered to each parent in turn: the same event
    // reaching an ancestor of its last receiver is not a new key. The marker
    // lives until the key's release, since Qt reuses the address of one key
    // event for the next.
    bool propagando = false;
    if (evento == teclaEmEntrega_ && receptorDaTecla_ && receptorDaTecla_ != objeto) {
        for (QObject* acima = receptorDaTecla_->parent(); acima; acima = acima->parent())
            if (acima == objeto) {
                propagando = true;
                break;
            }
    }
    teclaEmEntrega_ = evento;
    receptorDaTecla_ = objeto;
    if (propagando)
        return false;

    QPointer<QObject> receptor(objeto);
    ExecutarProtegido([&] { FormKeyDown(evento->key(), evento->modifiers()); });
    // A key whose handler destroyed its receiver goes no further.
    return !receptor;
}

bool TAplicativo::MostrarDica(QWidget* alvo, QEvent* evento)
{
    auto* ajuda = static_cast<QHelpEvent*>(evento);
    // A control without a hint shows the nearest enclosing one's.
    for (QWidget* controle = alvo; controle; controle = controle->parentWidget()) {
        if (!controle->toolTip().isEmpty()) {
            QToolTip::showText(ajuda->globalPos(), controle->toolTip(), alvo, QRect(),
                               kDuracaoDaDica);
            return true;
        }
        if (controle == this)
            break;
    }
    QToolTip::hideText();
    evento->ignore();
    return true;
}

} // namespace Janelas
