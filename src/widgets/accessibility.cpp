// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "widgets/accessibility.h"

#include "widgets/date_field.h"
#include "widgets/glyph_button.h"
#include "widgets/spinner.h"
#include "widgets/time_field.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <utility>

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

// A date or time picker is the spin box Qt presents: role, value, text and
// editable text, the last two those of its text field, read as Qt's line
// edit interface reads them (Qt makes none for a spin box's own field). An
// edit (a new value or text) is made once the call has been answered, as a
// glyph button's click: the picker's change recalculates the page, which may
// bring a message, whose modal loop would otherwise hold the reader's call.
// Edits made in a row apply in that order, each to the text the one before
// left; a picker disabled by then (the clock sets it) takes none.
class SeletorAcessivel : public QAccessibleWidget,
                         public QAccessibleValueInterface,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
  public:
    explicit SeletorAcessivel(QAbstractSpinBox* seletor)
        : QAccessibleWidget(seletor, QAccessible::SpinBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        switch (tipo) {
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(tipo);
        }
    }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Value)
            return Seletor()->text();
        return QAccessibleWidget::text(tipo);
    }

    // The value, as Qt gives it for any spin box (a date or time picker has
    // no "value" property, so this is empty, as for a stock one).
    QVariant currentValue() const override { return Seletor()->property("value"); }
    void setCurrentValue(const QVariant& valor) override
    {
        QPointer<QAbstractSpinBox> seletor(Seletor());
        QTimer::singleShot(0, seletor, [seletor, valor] {
            if (seletor && seletor->isEnabled())
                seletor->setProperty("value", valor);
        });
    }
    QVariant maximumValue() const override { return Seletor()->property("maximum"); }
    QVariant minimumValue() const override { return Seletor()->property("minimum"); }
    QVariant minimumStepSize() const override { return Seletor()->property("stepSize"); }

    void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
    QString attributes(int posicao, int* inicio, int* fim) const override
    {
        *inicio = *fim = posicao;
        return {};
    }
    int cursorPosition() const override { return Linha()->cursorPosition(); }
    QRect characterRect(int posicao) const override
    {
        // The text is short and left-aligned, never scrolled: it starts at
        // the field's contents and its text margin (2 pixels in Qt).
        const QLineEdit* linha = Linha();
        const QString texto = linha->text();
        if (posicao < 0 || posicao >= texto.size())
            return {};
        const QFontMetrics medidas = linha->fontMetrics();
        const QRect conteudo = linha->contentsRect().marginsRemoved(linha->textMargins());
        const QRect local(conteudo.left() + 2 + medidas.horizontalAdvance(texto.left(posicao)),
                          conteudo.top() + (conteudo.height() - medidas.height()) / 2,
                          medidas.horizontalAdvance(texto.at(posicao)), medidas.height());
        return {linha->mapToGlobal(local.topLeft()), local.size()};
    }
    int selectionCount() const override { return Linha()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint& ponto) const override
    {
        return Linha()->cursorPositionAt(Linha()->mapFromGlobal(ponto));
    }
    void selection(int indice, int* inicio, int* fim) const override
    {
        *inicio = *fim = 0;
        if (indice != 0)
            return;
        *inicio = Linha()->selectionStart();
        *fim = *inicio + static_cast<int>(Linha()->selectedText().size());
    }
    QString text(int inicio, int fim) const override
    {
        if (inicio > fim)
            return {};
        return Linha()->text().mid(inicio, fim - inicio);
    }
    void removeSelection(int indice) override
    {
        if (indice == 0)
            Linha()->deselect();
    }
    void setCursorPosition(int posicao) override { Linha()->setCursorPosition(posicao); }
    void setSelection(int indice, int inicio, int fim) override
    {
        if (indice == 0)
            Linha()->setSelection(inicio, fim - inicio);
    }
    int characterCount() const override { return static_cast<int>(Linha()->text().size()); }
    void scrollToSubstring(int inicio, int fim) override
    {
        Linha()->setCursorPosition(fim);
        Linha()->setCursorPosition(inicio);
    }
    void deleteText(int inicio, int fim) override
    {
        EditarAposAChamada([inicio, fim](QString& texto) { texto.remove(inicio, fim - inicio); });
    }
    void insertText(int posicao, const QString& novo) override
    {
        EditarAposAChamada([posicao, novo](QString& texto) { texto.insert(posicao, novo); });
    }
    void replaceText(int inicio, int fim, const QString& novo) override
    {
        EditarAposAChamada(
            [inicio, fim, novo](QString& texto) { texto.replace(inicio, fim - inicio, novo); });
    }

  protected:
    QAbstractSpinBox* Seletor() const { return static_cast<QAbstractSpinBox*>(widget()); }

  private:
    QLineEdit* Linha() const { return Seletor()->findChild<QLineEdit*>(); }

    void EditarAposAChamada(std::function<void(QString&)> editar)
    {
        QPointer<QAbstractSpinBox> seletor(Seletor());
        QTimer::singleShot(0, seletor, [seletor, editar = std::move(editar)] {
            if (!seletor || !seletor->isEnabled())
                return;
            QLineEdit* linha = seletor->findChild<QLineEdit*>();
            QString texto = linha->text();
            editar(texto);
            linha->setText(texto);
        });
    }
};

// The date picker adds what a combo box has for its list: the action
// "ShowMenu" that opens or closes its drop-down calendar, and the states
// expandable and expanded (while the calendar shows). The calendar opens once
// the call has been answered, like a glyph button's click.
class CampoDeDataAcessivel : public SeletorAcessivel {
  public:
    explicit CampoDeDataAcessivel(CampoDeData* campo) : SeletorAcessivel(campo) {}

    CampoDeData* Campo() const { return static_cast<CampoDeData*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.expandable = true;
        estado.expanded = Campo()->CalendarioAberto();
        return estado;
    }

    QStringList actionNames() const override
    {
        QStringList nomes = QAccessibleWidget::actionNames();
        if (Campo()->isEnabled())
            nomes.append(showMenuAction());
        return nomes;
    }

    void doAction(const QString& acao) override
    {
        if (acao != showMenuAction()) {
            QAccessibleWidget::doAction(acao);
            return;
        }
        QPointer<CampoDeData> campo(Campo());
        // Opens the calendar, or closes it when open, as for a combo box.
        QTimer::singleShot(0, campo, [campo] {
            if (campo && campo->CalendarioAberto())
                campo->FecharCalendario();
            else if (campo)
                campo->AbrirCalendario();
        });
    }

    QStringList keyBindingsForAction(const QString& acao) const override
    {
        if (acao == showMenuAction())
            return {QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText),
                    QKeySequence(Qt::Key_F4).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(acao);
    }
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
    if (auto* campo = qobject_cast<CampoDeData*>(objeto))
        return new CampoDeDataAcessivel(campo);
    if (auto* campo = qobject_cast<CampoDeHora*>(objeto))
        return new SeletorAcessivel(campo);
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
