// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The stardate page's pickers as the user types into them in manual mode:
// a date or a time typed as it is shown is what the field then holds, the
// figures follow what the field shows, and leaving the field never drops
// what it shows without a sound. Alt+Down and F4 open the date's calendar.
#include "window_fixture.h"

#include "messages/system_sound.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <string>
#include <vector>

namespace {

class DigitacaoNosSeletores : public JanelaDeTeste {
  protected:
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        Mensagens::DefinirObservadorDeSom([this](TipoMensagem tipo) { sons_.push_back(tipo); });
        Mostrar();
        janela_->BotaoEditar->click();
        ASSERT_FALSE(ModoAutomatico());
    }
    void TearDown() override { Mensagens::DefinirObservadorDeSom({}); }

    // Typed from the first section on, as after a click on it.
    static void Digitar(QDateTimeEdit* campo, const char* teclas)
    {
        campo->setFocus(Qt::MouseFocusReason);
        campo->setSelectedSection(campo->sectionAt(0));
        QTest::keyClicks(campo, QString::fromUtf8(teclas));
    }

    // Leaves the field for the next control, as Tab does.
    void Sair(QDateTimeEdit* campo) const
    {
        janela_->BotaoAjustar->setFocus(Qt::TabFocusReason);
        EXPECT_FALSE(campo->hasFocus());
    }

    static std::string Mostrado(const QDateTimeEdit* campo)
    {
        return campo->findChild<QLineEdit*>()->text().toStdString();
    }

    std::vector<TipoMensagem> sons_;
};

struct DataDigitada {
    QDate antes;
    const char* teclas;
    const char* mostrada; // the field's text once typed and once left
    QDate data;
    const char* juliano;
    const char* extenso;
};

// The time stays at 13:14:15: thousandths 551.
const DataDigitada kDatas[] = {
    // a separator right after the picker moved on by itself is that move
    {{2026, 12, 31},
     "25/12/2004",
     "25/12/2004",
     {2004, 12, 25},
     "2.453.365",
     "Sábado, 25 de dezembro de 2004."},
    {{2026, 12, 31},
     "5/3/2024",
     "05/03/2024",
     {2024, 3, 5},
     "2.460.375",
     "Terça-feira, 05 de março de 2024."},
    {{2026, 12, 31},
     "1/1/2000",
     "01/01/2000",
     {2000, 1, 1},
     "2.451.545",
     "Sábado, 01 de janeiro de 2000."},
    {{2000, 1, 1},
     "25122004",
     "25/12/2004",
     {2004, 12, 25},
     "2.453.365",
     "Sábado, 25 de dezembro de 2004."},
    // the day typed outlives a month that has no such day
    {{2026, 12, 31},
     "29022024",
     "29/02/2024",
     {2024, 2, 29},
     "2.460.370",
     "Quinta-feira, 29 de fevereiro de 2024."},
    {{2026, 12, 31},
     "29/02/2024",
     "29/02/2024",
     {2024, 2, 29},
     "2.460.370",
     "Quinta-feira, 29 de fevereiro de 2024."},
    {{2026, 12, 31},
     "31022024",
     "29/02/2024",
     {2024, 2, 29},
     "2.460.370",
     "Quinta-feira, 29 de fevereiro de 2024."},
    {{2026, 12, 31},
     "29022026",
     "28/02/2026",
     {2026, 2, 28},
     "2.461.100",
     "Sábado, 28 de fevereiro de 2026."},
};

TEST_F(DigitacaoNosSeletores, ADateTypedAsShownIsTheDateAndItsFigures)
{
    for (const DataDigitada& caso : kDatas) {
        SCOPED_TRACE(std::string(caso.teclas) + " over " + caso.antes.toString().toStdString());
        Definir(caso.antes, QTime(13, 14, 15));
        QDateTimeEdit* campo = janela_->DataTerrestre;
        Digitar(campo, caso.teclas);
        for (const bool saiu : {false, true}) {
            SCOPED_TRACE(saiu ? "left" : "typed");
            if (saiu)
                Sair(campo);
            EXPECT_EQ(Mostrado(campo), std::string(caso.mostrada));
            EXPECT_EQ(campo->date(), caso.data);
            EXPECT_EQ(janela_->DataJuliana->text().toStdString(), std::string(caso.juliano));
            EXPECT_EQ(janela_->DataEstelar->text().toStdString(),
                      (QString::fromUtf8(caso.juliano).remove('.').mid(2) + ",551").toStdString());
            EXPECT_EQ(janela_->DataExtn->text().toStdString(), std::string(caso.extenso));
        }
    }
    EXPECT_TRUE(sons_.empty());
    EXPECT_TRUE(Mensagens().isEmpty());
}

struct HoraDigitada {
    const char* teclas;
    const char* digitada; // the field's text once typed
    QTime hora;
    const char* estelar;
};

// Over 01:23:45 on 17/05/2024 (Julian day 2.460.448).
const HoraDigitada kHoras[] = {
    {"07:45:10", "07:45:10", {7, 45, 10}, "60448,323"},
    {"7:45:10", "07:45:10", {7, 45, 10}, "60448,323"},
    {"074510", "07:45:10", {7, 45, 10}, "60448,323"},
    {"23:59:59", "23:59:59", {23, 59, 59}, "60448,999"},
    // a section typed in part counts as shown, before the field is left
    {"1:5:3", "01:05:3", {1, 5, 3}, "60448,045"},
    {"0", "0:23:45", {0, 23, 45}, "60448,016"},
};

TEST_F(DigitacaoNosSeletores, ATimeTypedAsShownIsTheTimeAndItsStardate)
{
    for (const HoraDigitada& caso : kHoras) {
        SCOPED_TRACE(caso.teclas);
        Definir(QDate(2024, 5, 17), QTime(1, 23, 45));
        QDateTimeEdit* campo = janela_->HoraTerrestre;
        Digitar(campo, caso.teclas);
        EXPECT_EQ(Mostrado(campo), std::string(caso.digitada));
        EXPECT_EQ(campo->time(), caso.hora);
        EXPECT_EQ(janela_->DataEstelar->text().toStdString(), std::string(caso.estelar));
        Sair(campo);
        EXPECT_EQ(Mostrado(campo), caso.hora.toString(QStringLiteral("HH:mm:ss")).toStdString());
        EXPECT_EQ(campo->time(), caso.hora);
        EXPECT_EQ(janela_->DataEstelar->text().toStdString(), std::string(caso.estelar));
    }
    EXPECT_TRUE(sons_.empty());
}

// A day typed in part is that day at once; a year typed in part is no date
// yet, and leaving it shows the date the figures already hold, with the
// error sound.
TEST_F(DigitacaoNosSeletores, LeavingAYearTypedInPartSaysSoAndShowsTheDateHeld)
{
    QDateTimeEdit* campo = janela_->DataTerrestre;
    Definir(QDate(2026, 12, 31), QTime(13, 14, 15));
    Digitar(campo, "2");
    EXPECT_EQ(Mostrado(campo), std::string("2/12/2026"));
    EXPECT_EQ(janela_->DataExtn->text().toStdString(),
              std::string("Quarta-feira, 02 de dezembro de 2026."));

    QTest::keyClicks(campo, QStringLiteral("5/12/20"));
    EXPECT_EQ(Mostrado(campo), std::string("25/12/20"));
    EXPECT_EQ(campo->date(), QDate(2026, 12, 25));
    EXPECT_EQ(janela_->DataJuliana->text().toStdString(), std::string("2.461.400"));
    EXPECT_TRUE(sons_.empty());

    Sair(campo);
    EXPECT_EQ(Mostrado(campo), std::string("25/12/2026"));
    EXPECT_EQ(campo->date(), QDate(2026, 12, 25));
    EXPECT_EQ(janela_->DataExtn->text().toStdString(),
              std::string("Sexta-feira, 25 de dezembro de 2026."));
    EXPECT_EQ(sons_, std::vector<TipoMensagem>{TipoMensagem::Erro});

    // Enter gives it up alike.
    Digitar(campo, "01/01/1");
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(Mostrado(campo), std::string("01/01/2026"));
    EXPECT_EQ(sons_.size(), 2U);
}

TEST_F(DigitacaoNosSeletores, AltDownAndF4OpenTheCalendarInsteadOfSteppingTheDate)
{
    CampoDeData* campo = janela_->DataTerrestre;
    // Fictional, in a year before the reference one: any recalculation
    // would bring up the year's warning.
    janela_->OpcaoFormato->click();
    Definir(QDate(2024, 5, 17), QTime(13, 14, 15));
    const QString estelar = janela_->DataEstelar->text();
    QCalendarWidget* calendario = campo->calendarWidget();
    ASSERT_NE(calendario, nullptr);
    for (const auto& [tecla, modificador] :
         {std::pair{Qt::Key_Down, Qt::AltModifier}, std::pair{Qt::Key_F4, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(tecla | modificador).toString().toStdString());
        campo->setFocus(Qt::TabFocusReason);
        campo->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClick(campo, tecla, modificador);
        ASSERT_TRUE(calendario->window()->isVisible());
        EXPECT_EQ(calendario->selectedDate(), QDate(2024, 5, 17));
        EXPECT_EQ(campo->date(), QDate(2024, 5, 17));
        EXPECT_EQ(janela_->DataEstelar->text(), estelar);
        EXPECT_TRUE(Mensagens().isEmpty());
        QTest::keyClick(calendario->window(), Qt::Key_Escape);
        EXPECT_FALSE(calendario->window()->isVisible());
    }

    // A day chosen in the calendar is the picker's, and the figures follow.
    Definir(QDate(2374, 5, 17), QTime(13, 14, 15));
    janela_->OpcaoFormato->click();
    ASSERT_EQ(campo->date(), QDate(2024, 5, 17));
    campo->AbrirCalendario();
    ASSERT_TRUE(calendario->window()->isVisible());
    QTest::keyClick(calendario->focusWidget() ? calendario->focusWidget() : calendario,
                    Qt::Key_Right);
    QTest::keyClick(calendario->focusWidget() ? calendario->focusWidget() : calendario,
                    Qt::Key_Return);
    EXPECT_FALSE(calendario->window()->isVisible());
    EXPECT_EQ(campo->date(), QDate(2024, 5, 18));
    EXPECT_EQ(janela_->DataJuliana->text().toStdString(), std::string("2.460.449"));

    // Down alone still steps the section; a disabled picker opens nothing.
    campo->setFocus(Qt::TabFocusReason);
    campo->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(campo, Qt::Key_Down);
    EXPECT_EQ(campo->date(), QDate(2024, 5, 17));
    EXPECT_FALSE(calendario->window()->isVisible());
    janela_->BotaoAjustar->click();
    campo->AbrirCalendario();
    EXPECT_FALSE(calendario->window()->isVisible());
}

// The day given back shows at once, also when the month is then typed in
// part (after a click on it, which keeps the day typed).
TEST_F(DigitacaoNosSeletores, TheDayTypedComesBackWithAMonthTypedInPart)
{
    QDateTimeEdit* campo = janela_->DataTerrestre;
    Definir(QDate(2026, 12, 31), QTime(13, 14, 15));
    Digitar(campo, "3102");
    EXPECT_EQ(Mostrado(campo), "28/02/2026");
    campo->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(campo, '1');
    EXPECT_EQ(Mostrado(campo), "31/1/2026");
    EXPECT_EQ(campo->date(), QDate(2026, 1, 31));
    EXPECT_EQ(janela_->DataExtn->text().toStdString(), "Sábado, 31 de janeiro de 2026.");
    QTest::keyClick(campo, '2');
    EXPECT_EQ(Mostrado(campo), "31/12/2026");
    EXPECT_EQ(campo->date(), QDate(2026, 12, 31));
}

// In fictional mode a date before 2324 brings up the year's message at each
// change, also at a day typed in part; the message takes the focus, and the
// picker it leaves shows the whole date its figures are of.
TEST_F(DigitacaoNosSeletores, APickerLeftForAMessageShowsItsWholeValue)
{
    respondedor_.UsarCaixas(RespondedorModal::Caixas::Reais);
    Definir(QDate(2024, 5, 17), QTime(13, 14, 15));
    janela_->OpcaoFormato->click();
    Definir(QDate(2024, 5, 17), QTime(13, 14, 15));
    const auto mensagens = Mensagens().size();
    Digitar(janela_->DataTerrestre, "3");
    EXPECT_EQ(Mensagens().size(), mensagens + 1);
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 5, 3));
    EXPECT_EQ(Mostrado(janela_->DataTerrestre), "03/05/2024");
}

// What a screen reader reads and does through the date picker: what it reads
// of a stock QDateEdit, an edit as a stock one takes it (once the call has
// been answered), and the action that opens and closes its calendar.
TEST_F(DigitacaoNosSeletores, AScreenReaderReadsTheDatePickerAndOpensItsCalendar)
{
    CampoDeData* campo = janela_->DataTerrestre;
    Definir(QDate(2024, 5, 17), QTime(13, 14, 15));
    QDateEdit estoque(campo->parentWidget());
    estoque.setLocale(campo->locale());
    estoque.setDisplayFormat(campo->displayFormat());
    estoque.setDateRange(campo->minimumDate(), campo->maximumDate());
    estoque.setCalendarPopup(true);
    estoque.setDate(campo->date());
    estoque.setGeometry(campo->geometry());
    estoque.show();

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(campo);
    QAccessibleInterface* gemeo = QAccessible::queryAccessibleInterface(&estoque);
    ASSERT_NE(iface, nullptr);
    ASSERT_NE(gemeo, nullptr);
    const auto leitura = [](QAccessibleInterface* i) {
        QAccessibleTextInterface* texto = i->textInterface();
        QAccessibleValueInterface* valor = i->valueInterface();
        EXPECT_NE(texto, nullptr);
        EXPECT_NE(valor, nullptr);
        EXPECT_NE(i->editableTextInterface(), nullptr);
        if (texto == nullptr || valor == nullptr)
            return std::vector<std::string>{};
        int inicio = -1;
        int fim = -1;
        texto->selection(0, &inicio, &fim);
        return std::vector<std::string>{
            std::to_string(i->role()),
            i->text(QAccessible::Name).toStdString(),
            i->text(QAccessible::Value).toStdString(),
            texto->text(0, texto->characterCount()).toStdString(),
            texto->text(3, 5).toStdString(),
            std::to_string(texto->cursorPosition()),
            std::to_string(texto->selectionCount()) + ":" + std::to_string(inicio) + "-" +
                std::to_string(fim),
            valor->currentValue().toString().toStdString(),
        };
    };
    estoque.setAccessibleName(campo->accessibleName());
    EXPECT_EQ(leitura(iface), leitura(gemeo));
    for (QAccessibleInterface* i : {iface, gemeo}) {
        i->textInterface()->setCursorPosition(4);
        i->textInterface()->setSelection(0, 3, 5);
        i->editableTextInterface()->replaceText(0, 10, QStringLiteral("25/12/2004"));
    }
    QApplication::processEvents(); // the picker takes the reader's edit after the call
    EXPECT_EQ(leitura(iface), leitura(gemeo));
    EXPECT_EQ(campo->date(), QDate(2004, 12, 25));
    EXPECT_EQ(janela_->DataJuliana->text().toStdString(), std::string("2.453.365"));
    EXPECT_EQ(iface->textInterface()->characterRect(0).isValid(),
              gemeo->textInterface()->characterRect(0).isValid());

    QAccessibleActionInterface* acoes = iface->actionInterface();
    ASSERT_NE(acoes, nullptr);
    ASSERT_TRUE(acoes->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    EXPECT_TRUE(iface->state().expandable);
    EXPECT_FALSE(iface->state().expanded);
    acoes->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(campo->CalendarioAberto()) << "opened before the call returned";
    QApplication::processEvents();
    EXPECT_TRUE(campo->CalendarioAberto());
    EXPECT_TRUE(iface->state().expanded);
    acoes->doAction(QAccessibleActionInterface::showMenuAction());
    QApplication::processEvents();
    EXPECT_FALSE(campo->CalendarioAberto());
    EXPECT_FALSE(iface->state().expanded);
    EXPECT_EQ(campo->date(), QDate(2004, 12, 25));

    janela_->BotaoAjustar->click();
    EXPECT_FALSE(acoes->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

} // namespace
