// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// What a screen reader learns from the windows through Qt's accessibility
// interfaces: every control it can land on, on every page, has a name and the
// role of its kind; the stardate page, the date dialog and the tray menu say
// exactly what they hold; the spinners can be worked through their actions.
#include "window_fixture.h"

#include "calc/fictional_stardate.h"
#include "widgets/date_field.h"
#include "widgets/spinner.h"
#include "widgets/time_field.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

using Papel = QAccessible::Role;

// Every interface under `raiz` that is showing, with the path to it.
void Percorrer(QAccessibleInterface* raiz, const QString& caminho,
               const std::function<void(QAccessibleInterface*, const QString&)>& visitar)
{
    // A hidden interface ends the walk for its whole subtree, so controls on a page that is not
    // showing are never visited and need a walk of their own once that page is up.
    if (raiz->state().invisible)
        return;
    // object() is null for parts that are not QObjects, such as the tabs of a tab bar; those, and
    // objects without an object name, appear in the path under their accessible name.
    const QObject* objeto = raiz->object();
    const QString aqui =
        caminho + QLatin1Char('/') +
        (objeto && !objeto->objectName().isEmpty() ? objeto->objectName()
                                                   : raiz->text(QAccessible::Name));
    visitar(raiz, aqui);
    // child() may return null, and such a child is skipped. `aqui` becomes the prefix, so a
    // failure deep in the tree carries the names of all its ancestors.
    for (int i = 0; i < raiz->childCount(); ++i)
        if (QAccessibleInterface* filho = raiz->child(i))
            Percorrer(filho, aqui, visitar);
}

// The role each kind of control must have; nullopt for containers and labels.
std::optional<Papel> PapelDoTipo(const QObject* objeto)
{
    if (qobject_cast<const QLineEdit*>(objeto) || qobject_cast<const QPlainTextEdit*>(objeto))
        return QAccessible::EditableText;
    if (qobject_cast<const QAbstractSpinBox*>(objeto) ||
        qobject_cast<const AjusteNumerico*>(objeto))
        return QAccessible::SpinBox;
    // QCheckBox derives from QAbstractButton, so it has to be asked for first; after the button
    // test a check box would be expected to have the role Button.
    if (qobject_cast<const QCheckBox*>(objeto))
        return QAccessible::CheckBox;
    if (qobject_cast<const QAbstractButton*>(objeto))
        return QAccessible::Button;
    if (qobject_cast<const QTabBar*>(objeto))
        return QAccessible::PageTabList;
    // No expectation for this type. NomesEPapeis accepts that only if the interface cannot take
    // focus.
    return std::nullopt;
}

// A control the user works: focusable, or of a role that is operated.
bool Controle(QAccessibleInterface* iface)
{
    static const Papel operados[] = {QAccessible::EditableText, QAccessible::SpinBox,
                                     QAccessible::Button,       QAccessible::CheckBox,
                                     QAccessible::PageTab,      QAccessible::MenuItem,
                                     QAccessible::ComboBox};
    // Either half is enough: a button that refuses keyboard focus still counts through its role,
    // and a focusable interface of an unlisted role still counts through its state.
    return iface->state().focusable ||
           std::find(std::begin(operados), std::end(operados), iface->role()) != std::end(operados);
}

// Makes two separate checks on each showing interface: operable ones need a name, and known kinds
// need their role. The checks do not abort, so one walk reports every offender. `raiz` must not be
// null, because Percorrer dereferences it at once.
void NomesEPapeis(QAccessibleInterface* raiz)
{
    Percorrer(raiz, QString(), [](QAccessibleInterface* iface, const QString& caminho) {
        SCOPED_TRACE(caminho.toStdString());
        if (Controle(iface)) {
            // Trimmed first, so a name made only of spaces counts as missing.
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << "role " << iface->role() << " without a name";
        }
        // The null case comes first because PapelDoTipo has no answer for a null object, and an
        // item with a wrong role would then pass unless it was focusable.
        if (iface->object() == nullptr) // an item of a control: the tabs of a tab bar
            EXPECT_EQ(iface->role(), QAccessible::PageTab);
        else if (const std::optional<Papel> papel = PapelDoTipo(iface->object()))
            EXPECT_EQ(iface->role(), *papel);
        else if (iface->state().focusable)
            ADD_FAILURE() << "focusable, but not a control a screen reader knows (role "
                          << iface->role() << ")";
    });
}

// One row of expectations, keyed by object name. A short row such as {"BotaoOk", Button, "OK"}
// still asserts something through its defaults: the control must not be read-only.
struct Esperado {
    const char* objeto;
    Papel papel;
    QString nome;
    bool somenteLeitura = false;
    // An empty list checks nothing about labels; it does not demand that there be none.
    std::vector<const char*> rotulos = {}; // the labels that name it
};

// Compares each row with the live interface. A missing object or interface returns from this
// function, leaving the later rows unchecked while the calling test goes on; wrong values are
// recorded and the loop continues.
void Conferir(QWidget* janela, const std::vector<Esperado>& esperados)
{
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.objeto);
        // findChild looks only at descendants, so the window itself, as in the rows "Aplicativo"
        // and "DialogoData", has to be matched by its own name first.
        QObject* objeto = janela->objectName() == QLatin1String(e.objeto)
                              ? janela
                              : janela->findChild<QObject*>(QString::fromLatin1(e.objeto));
        ASSERT_NE(objeto, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(objeto);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), e.papel);
        EXPECT_EQ(iface->text(QAccessible::Name), e.nome);
        // Compared for every row, so an editable field that turns read-only fails as surely as the
        // reverse.
        EXPECT_EQ(bool(iface->state().readOnly), e.somenteLeitura);
        QStringList rotulos;
        // The argument filters the relations to labels, so `relacao` needs no look. Each pair
        // holds the interface at the other end, whose object name identifies the label.
        for (const auto& [outro, relacao] : iface->relations(QAccessible::Label))
            rotulos << outro->object()->objectName();
        // Containment, not equality: TempoTotalReal2a must be tied to both TempoTitulo2 and
        // TempoTitulo2a, while a further label would go unnoticed.
        for (const char* rotulo : e.rotulos)
            EXPECT_TRUE(rotulos.contains(QString::fromLatin1(rotulo))) << rotulo;
    }
}

// Every test here starts with the window showing. Percorrer turns back at an invisible root, so on
// a hidden window NomesEPapeis would pass without checking a single control.
class Acessibilidade : public JanelaDeTeste {
  protected:
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        Mostrar();
        Tique(); // the long date and the figures are written
    }

    QAccessibleInterface* Janela() const
    {
        return QAccessible::queryAccessibleInterface(janela_.get());
    }
};

TEST_F(Acessibilidade, EveryControlOnEveryPageHasANameAndTheRoleOfItsKind)
{
    const TAplicativo& j = *janela_;
    // The whole window is walked again for each page, since a walk reaches only what is showing at
    // that moment.
    EmCadaPagina([this] { NomesEPapeis(Janela()); });
    // Manual mode enables the pickers and the calculator buttons.
    j.Paginas->setCurrentWidget(j.PaginaData);
    j.BotaoEditar->click();
    NomesEPapeis(Janela());
}

TEST_F(Acessibilidade, TheStardatePageSaysWhatEachControlHolds)
{
    // The expected name is read from the label itself because it varies with the date. The check
    // for emptiness matters: an empty label with an empty name would otherwise agree.
    const QString dataPorExtenso = janela_->DataExtn->text();
    ASSERT_FALSE(dataPorExtenso.isEmpty());
    Conferir(
        janela_.get(),
        {
            {"Aplicativo", QAccessible::Window, QStringLiteral("Calculadora Zendralítica")},
            {"PaginaData", QAccessible::Client, QStringLiteral("Data Estelar")},
            {"DataExtn", QAccessible::StaticText, dataPorExtenso, true},
            {"OpcaoFormato", QAccessible::CheckBox, QStringLiteral("Calcular data ficcional")},
            {"DataTerrestre",
             QAccessible::SpinBox,
             QStringLiteral("Data"),
             false,
             {"DataConvencionalTitulo"}},
            {"BotaoAjustar", QAccessible::Button,
             QStringLiteral("Ajustar data e hora automaticamente")},
            {"HoraTerrestre",
             QAccessible::SpinBox,
             QStringLiteral("Hora"),
             false,
             {"HoraConvencionalTitulo"}},
            {"BotaoEditar", QAccessible::Button, QStringLiteral("Ajustar data e hora manualmente")},
            {"DataJuliana",
             QAccessible::EditableText,
             QStringLiteral("Dia Juliano"),
             true,
             {"DataJulianaTitulo"}},
            {"BotaoCalcularDJ", QAccessible::Button,
             QStringLiteral("Calcular data convencional a partir do dia juliano")},
            {"DataEstelar",
             QAccessible::EditableText,
             QStringLiteral("Data Estelar"),
             true,
             {"DataEstelarTitulo"}},
            {"BotaoCalcularDE", QAccessible::Button,
             QStringLiteral("Calcular data convencional a partir da data estelar")},
        });
}

// Where a label names several fields, or a unit label follows the field, the
// field's hint names it.
TEST_F(Acessibilidade, FieldsWithoutALabelOfTheirOwnAreNamedByTheirHint)
{
    // Conferir looks fields up by object name and does not ask whether they show, so no page is
    // selected first. Name and labels are checked apart: FatorValor1 takes its name from the hint
    // yet stays tied to FatorTitulo1.
    Conferir(janela_.get(),
             {
                 {"PaginaDobraPagina3", QAccessible::Client, QStringLiteral("DTF")},
                 {"FatorValor1",
                  QAccessible::EditableText,
                  QStringLiteral("Fator de Dobra"),
                  false,
                  {"FatorTitulo1"}},
                 {"FatorAjuste1", QAccessible::SpinBox, QStringLiteral("Ajuste do fator de dobra")},
                 {"TempoTotalReal1",
                  QAccessible::EditableText,
                  QStringLiteral("Tempo"),
                  true,
                  {"TempoTitulo1"}},
                 {"VelocidadeMult1",
                  QAccessible::EditableText,
                  QStringLiteral("Velocidade (em múltiplos de \"c\")"),
                  true,
                  {"VelocidadeTitulo1"}},
                 {"VelocidadeReal1", QAccessible::EditableText,
                  QStringLiteral("Velocidade (em km/s)"), true},
                 {"TempoTotalReal2a",
                  QAccessible::EditableText,
                  QStringLiteral("Anos"),
                  false,
                  {"TempoTitulo2", "TempoTitulo2a"}},
                 {"TempoTotalReal3m",
                  QAccessible::EditableText,
                  QStringLiteral("Minutos"),
                  false,
                  {"TempoTitulo3m"}},
                 {"AjudaValor", QAccessible::EditableText, QStringLiteral("Ajuda"), true},
                 {"DistaValorKM",
                  QAccessible::EditableText,
                  QStringLiteral("Dist. (km)"),
                  true,
                  {"DistanciaTituloKM"}},
             });
}

TEST_F(Acessibilidade, TheDateDialogNamesItsEditAndButtons)
{
    // The checks run inside the handler, so without this flag a dialog that never opened would let
    // the test pass.
    bool aberto = false;
    // Set before exec(), which does not return until the dialog closes. The handler must therefore
    // also close it, as reject() does at its end.
    AoAbrirDialogo([&](TDialogoData* dialogo) {
        aberto = true;
        NomesEPapeis(QAccessible::queryAccessibleInterface(dialogo));
        Conferir(dialogo, {
                              {"DialogoData", QAccessible::Dialog, QStringLiteral("Dia Juliano")},
                              {"EditData",
                               QAccessible::EditableText,
                               QStringLiteral("Especifique a nova data"),
                               false,
                               {"EditDataTitulo"}},
                              {"BotaoOk", QAccessible::Button, QStringLiteral("OK")},
                              {"BotaoCancelar", QAccessible::Button, QStringLiteral("Cancelar")},
                          });
        dialogo->reject();
    });
    // The text has no decimal comma, so the dialog takes it for a Julian day; hence the title "Dia
    // Juliano" expected above.
    janela_->Dialogo()->TextoData = QStringLiteral("2.453.123");
    janela_->Dialogo()->exec();
    EXPECT_TRUE(aberto);
}

TEST_F(Acessibilidade, TheTrayMenuItemsAreNamedByTheirCaptions)
{
    janela_->MenuFlutuantePopup(); // window shown: "Recolher", not "Expandir"
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(janela_->MenuFlutuante);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    QStringList itens;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        ASSERT_NE(item, nullptr);
        const auto* acao = qobject_cast<QAction*>(item->object());
        ASSERT_NE(acao, nullptr);
        // Hidden actions are still children of the menu, so they are left out here to compare only
        // what the user would see.
        if (!acao->isVisible())
            continue;
        EXPECT_EQ(item->role(),
                  acao->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem);
        // A separator enters the list as "-", so the comparison below also fixes where the
        // separators stand, not just the order of the captions.
        itens << (acao->isSeparator() ? QStringLiteral("-") : item->text(QAccessible::Name));
    }
    EXPECT_EQ(itens,
              QStringList({QStringLiteral("Sobre"), QStringLiteral("-"), QStringLiteral("Recolher"),
                           QStringLiteral("-"), QStringLiteral("Finalizar")}));
}

// A screen reader works a spinner through its actions, as a mouse through its arrows.
TEST_F(Acessibilidade, ASpinnersActionsStepItsEdit)
{
    QAccessibleInterface* ajuste = QAccessible::queryAccessibleInterface(janela_->FatorAjuste1);
    ASSERT_NE(ajuste, nullptr);
    QAccessibleActionInterface* acoes = ajuste->actionInterface();
    ASSERT_NE(acoes, nullptr);
    EXPECT_EQ(acoes->actionNames(), QStringList({QAccessibleActionInterface::increaseAction(),
                                                 QAccessibleActionInterface::decreaseAction()}));
    acoes->doAction(QAccessibleActionInterface::increaseAction());
    acoes->doAction(QAccessibleActionInterface::increaseAction());
    // The result is read from the edit, not the spinner: two increases give 3 and one decrease
    // brings it back to 2, so each action moves the value by one.
    EXPECT_EQ(Ler(QStringLiteral("FatorValor1")), QStringLiteral("3"));
    acoes->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(Ler(QStringLiteral("FatorValor1")), QStringLiteral("2"));
}

} // namespace

namespace {

// A screen reader presses a glyph button through its action; the call comes
// back at once, and the click (here opening the date entry dialog) follows,
// so that the reader is not held while the dialog is open.
TEST_F(Acessibilidade, AGlyphButtonsPressActionAnswersBeforeTheClickRuns)
{
    QAccessibleInterface* botao = QAccessible::queryAccessibleInterface(janela_->BotaoCalcularDE);
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->role(), QAccessible::Button);
    QAccessibleActionInterface* acoes = botao->actionInterface();
    ASSERT_NE(acoes, nullptr);
    ASSERT_EQ(acoes->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    bool aberto = false;
    // Armed before the press, because the dialog opens later from the event loop and needs
    // something to close it.
    AoAbrirDialogo([&](TDialogoData* dialogo) {
        aberto = true;
        dialogo->reject();
    });
    acoes->doAction(QAccessibleActionInterface::pressAction());
    // No events have been processed since doAction returned, so a true flag here could only mean
    // that the click ran inside the call.
    EXPECT_FALSE(aberto) << "the press ran the dialog inside the reader's call";
    // Runs the event loop until the delayed click has opened the dialog, or fails on timeout. The
    // handler writes to a local variable, so the wait also keeps that variable alive for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return aberto; }));

    // Disabled, it offers no action and does nothing.
    QAccessibleInterface* ajustar = QAccessible::queryAccessibleInterface(janela_->BotaoAjustar);
    // BotaoEditar has not been clicked, so the window is still in automatic mode and the button
    // that returns to it is disabled. The action interface still exists; only its list of names is
    // empty.
    EXPECT_TRUE(ajustar->actionInterface()->actionNames().isEmpty());
}

// A screen reader ticks the fictional switch through its toggle action: the
// call comes back first, then the box is clicked and its handler runs once,
// as for a click (here, in manual mode, the date moves 350 years once and the
// year before 2324 brings its message). The box set from code runs nothing.
TEST_F(Acessibilidade, TheCheckBoxsToggleRunsItsHandlerOnceAfterTheCall)
{
    janela_->BotaoEditar->click();
    janela_->DataTerrestre->setDate(QDate(1900, 5, 17));
    const qsizetype vistasAntes = Mensagens().size();
    QAccessibleInterface* caixa = QAccessible::queryAccessibleInterface(janela_->OpcaoFormato);
    ASSERT_NE(caixa, nullptr);
    EXPECT_EQ(caixa->role(), QAccessible::CheckBox);
    EXPECT_TRUE(caixa->state().checkable);
    QAccessibleActionInterface* acoes = caixa->actionInterface();
    ASSERT_NE(acoes, nullptr);
    ASSERT_EQ(acoes->actionNames().value(0), QAccessibleActionInterface::toggleAction());

    acoes->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(janela_->OpcaoFormato->isChecked()) << "ticked inside the reader's call";
    EXPECT_EQ(Mensagens().size(), vistasAntes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return janela_->OpcaoFormato->isChecked(); }));
    EXPECT_TRUE(caixa->state().checked);
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2250, 5, 17));
    EXPECT_FALSE(janela_->DataJuliana->isEnabled());
    ASSERT_EQ(Mensagens().size(), vistasAntes + 1);
    EXPECT_EQ(Mensagens().back().texto, QString::fromUtf8(Calc::kMensagemAnoInferior));

    janela_->OpcaoFormato->setChecked(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2250, 5, 17));
    EXPECT_FALSE(janela_->DataJuliana->isEnabled());

    acoes->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return janela_->OpcaoFormato->isChecked(); }));
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2600, 5, 17));

    // Disabled, it offers no toggle and the action does nothing.
    janela_->OpcaoFormato->setEnabled(false);
    EXPECT_FALSE(acoes->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    acoes->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(janela_->OpcaoFormato->isChecked());
}

} // namespace

namespace {

// A screen reader edits the date or time picker through its editable text:
// the call comes back before the picker changes, and the change (with its
// recalculation and the message it may bring, here a fictional year before
// 2324) follows once the event loop runs. Edits made in a row apply in their
// order; a picker the clock drives takes none.
TEST_F(Acessibilidade, APickerEditedByAScreenReaderChangesAfterTheCall)
{
    janela_->BotaoEditar->click();
    janela_->OpcaoFormato->click();
    Definir(QDate(2400, 5, 17), QTime(13, 14, 15));
    Controles::CampoDeData* data = janela_->DataTerrestre;
    Controles::CampoDeHora* hora = janela_->HoraTerrestre;
    const auto texto = [](QAbstractSpinBox* seletor, const auto& valor) {
        return seletor->locale().toString(valor, seletor->property("displayFormat").toString());
    };
    const auto editavel = [](QAbstractSpinBox* seletor) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(seletor);
        EXPECT_NE(iface, nullptr);
        return iface ? iface->editableTextInterface() : nullptr;
    };
    const QString anoInferior = QString::fromUtf8(Calc::kMensagemAnoInferior);
    const QString estelar = janela_->DataEstelar->text();

    struct Caso {
        const char* nome;
        QAbstractSpinBox* seletor;
        std::function<void(QAccessibleEditableTextInterface*)> editar;
        QDate data;
        QTime hora;
    };
    const Caso casos[] = {
        {"the whole date replaced", data,
         [&](QAccessibleEditableTextInterface* e) {
             e->replaceText(0, static_cast<int>(data->text().size()),
                            texto(data, QDate(1900, 1, 1)));
         },
         QDate(1900, 1, 1), QTime(13, 14, 15)},
        {"the time replaced", hora,
         [&](QAccessibleEditableTextInterface* e) {
             e->replaceText(0, static_cast<int>(hora->text().size()),
                            texto(hora, QTime(7, 45, 10)));
         },
         QDate(1900, 1, 1), QTime(7, 45, 10)},
        {"the year deleted, then inserted", data,
         [&](QAccessibleEditableTextInterface* e) {
             e->deleteText(6, 10);
             e->insertText(6, QStringLiteral("2000"));
         },
         QDate(2000, 1, 1), QTime(7, 45, 10)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QAccessibleEditableTextInterface* edicao = editavel(c.seletor);
        ASSERT_NE(edicao, nullptr);
        const QString antes = c.seletor->text();
        const qsizetype vistas = Mensagens().size();
        c.editar(edicao);
        EXPECT_EQ(c.seletor->text(), antes) << "changed inside the reader's call";
        EXPECT_EQ(Mensagens().size(), vistas) << "a message inside the reader's call";
        ASSERT_TRUE(QTest::qWaitFor([&] { return Mensagens().size() > vistas; }));
        EXPECT_EQ(data->date(), c.data);
        EXPECT_EQ(hora->time(), c.hora);
        ASSERT_EQ(Mensagens().size(), vistas + 1);
        EXPECT_EQ(Mensagens().back().texto, anoInferior);
        EXPECT_NE(janela_->DataEstelar->text(), estelar);
    }

    // Automatic mode: the clock sets the pickers, a reader's edit is dropped.
    janela_->BotaoAjustar->click();
    const QString antes = data->text();
    editavel(data)->replaceText(0, static_cast<int>(antes.size()), texto(data, QDate(1950, 2, 3)));
    QCoreApplication::processEvents();
    EXPECT_EQ(data->text(), antes);
}

} // namespace
