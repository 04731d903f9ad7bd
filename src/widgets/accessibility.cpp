// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/accessibility.h"

#include "widgets/glyph_button.h"
#include "widgets/spinner.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

namespace Controles {

void Rotular(QLabel* rotulo, QWidget* controle, const QString& nome)
{
    rotulo->setBuddy(controle);
    QString texto = nome;
    if (texto.isEmpty()) {
        texto = rotulo->text().trimmed();
        if (texto.endsWith(QLatin1Char(':')))
            texto.chop(1);
    }
    controle->setAccessibleName(texto);
}

namespace {

// The spinner is a spin button; its two actions are its arrows.
class AjusteAcessivel : public QAccessibleWidget {
  public:
    explicit AjusteAcessivel(AjusteNumerico* ajuste)
        : QAccessibleWidget(ajuste, QAccessible::SpinBox)
    {
    }

    QStringList actionNames() const override
    {
        if (!widget()->isEnabled())
            return {};
        return {increaseAction(), decreaseAction()};
    }

    void doAction(const QString& acao) override
    {
        auto* ajuste = static_cast<AjusteNumerico*>(widget());
        if (!ajuste->isEnabled())
            return;
        if (acao == increaseAction())
            ajuste->Incrementar();
        else if (acao == decreaseAction())
            ajuste->Decrementar();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A glyph button pressed by a screen reader clicks once the call has been
// answered: its click may open a modal dialog, whose loop would otherwise hold
// the reader's call (and the reader) until the dialog closed.
class BotaoDeGlifoAcessivel : public QAccessibleWidget {
  public:
    explicit BotaoDeGlifoAcessivel(BotaoDeGlifo* botao)
        : QAccessibleWidget(botao, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& acao) override
    {
        if (acao != pressAction() || !widget()->isEnabled())
            return;
        QPointer<BotaoDeGlifo> botao(static_cast<BotaoDeGlifo*>(widget()));
        QTimer::singleShot(0, botao, [botao] {
            if (botao && botao->isEnabled())
                botao->click();
        });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A tab widget hands the focus to its tab bar, which is what a screen reader
// lands on; the widget itself is a container and says it takes no focus.
class PaginasAcessiveis : public QAccessibleWidget {
  public:
    explicit PaginasAcessiveis(QTabWidget* paginas) : QAccessibleWidget(paginas) {}

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.focusable = false;
        estado.focused = false;
        return estado;
    }
};

QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto)
{
    // Asked once for each class from the most derived one up: answer only for
    // the object's own class, so that a subclass keeps whatever Qt gives it.
    if (classe != QLatin1String(objeto->metaObject()->className()))
        return nullptr;
    if (auto* ajuste = qobject_cast<AjusteNumerico*>(objeto))
        return new AjusteAcessivel(ajuste);
    if (auto* botao = qobject_cast<BotaoDeGlifo*>(objeto))
        return new BotaoDeGlifoAcessivel(botao);
    if (auto* paginas = qobject_cast<QTabWidget*>(objeto))
        return new PaginasAcessiveis(paginas);
    // Qt presents a window made of a plain QWidget as a bare client area,
    // which screen readers do not announce as a window.
    auto* janela = qobject_cast<QWidget*>(objeto);
    if (janela && janela->isWindow() &&
        objeto->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(janela, QAccessible::Window);
    return nullptr;
}

void InstalarFabrica()
{
    QAccessible::installFactory(&Fabrica);
}

} // namespace

// Runs when the application object is made, in the program and in the tests.
Q_COREAPP_STARTUP_FUNCTION(InstalarFabrica)

} // namespace Controles
