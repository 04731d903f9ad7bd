// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "platform/accessibility.h"

#include "platform/glyph_button.h"
#include "platform/spinner.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace Plataforma {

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

// A button worked by a screen reader is clicked once the call has been
// answered: its click may open a modal dialog or message, whose loop would
// otherwise hold the reader's call (and the reader) until it closed.
void ClicarAposAChamada(QAbstractButton* botao)
{
    QTimer::singleShot(0, botao, [botao] {
        if (botao->isEnabled())
            botao->click();
    });
}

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
        if (acao == pressAction() && widget()->isEnabled())
            ClicarAposAChamada(static_cast<BotaoDeGlifo*>(widget()));
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The toggle of CaixaDeMarcar clicks it; role, name and state are those of
// Qt's own check box.
class CaixaDeMarcarAcessivel : public QAccessibleWidget {
  public:
    explicit CaixaDeMarcarAcessivel(CaixaDeMarcar* caixa)
        : QAccessibleWidget(caixa, QAccessible::CheckBox)
    {
    }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(tipo);
        // The caption without its mnemonic mark ("&&" is an ampersand).
        QString nome = Caixa()->text();
        for (qsizetype i = 0; i < nome.size(); ++i)
            if (nome.at(i) == QLatin1Char('&'))
                nome.remove(i, 1);
        return nome;
    }

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.checkable = true;
        estado.checked = Caixa()->checkState() == Qt::Checked;
        estado.checkStateMixed = Caixa()->checkState() == Qt::PartiallyChecked;
        return estado;
    }

    QStringList actionNames() const override
    {
        QStringList acoes = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            acoes.prepend(toggleAction());
        return acoes;
    }

    void doAction(const QString& acao) override
    {
        if (acao != toggleAction())
            QAccessibleWidget::doAction(acao);
        else if (widget()->isEnabled())
            ClicarAposAChamada(Caixa());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QCheckBox* Caixa() const { return static_cast<QCheckBox*>(widget()); }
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
    if (auto* caixa = qobject_cast<CaixaDeMarcar*>(objeto))
        return new CaixaDeMarcarAcessivel(caixa);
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

} // namespace Plataforma
