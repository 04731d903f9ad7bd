// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The stardate page: recalculation from the pickers, the automatic and manual
// modes, the clock's tick (with the injected clock) and the fictional switch,
// with the messages they show.
#include "window_fixture.h"

#include "desktop/program.h"

#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <initializer_list>

namespace {

class PaginaData : public JanelaDeTeste {
  protected:
    void Ligar() const { janela_->OpcaoFormato->click(); }

    QString Juliano() const { return janela_->DataJuliana->text(); }
    QString Estelar() const { return janela_->DataEstelar->text(); }
    QString Extenso() const { return janela_->DataExtn->text(); }

    bool JulianoHabilitado() const
    {
        const bool rotulo = janela_->DataJulianaTitulo->isEnabled();
        EXPECT_EQ(janela_->DataJuliana->isEnabled(), rotulo);
        EXPECT_EQ(janela_->BotaoCalcularDJ->isEnabled(), rotulo);
        return rotulo;
    }
};

// --- Civil stardate through the pickers ------------------------------------

TEST_F(PaginaData, EachPickerChangeRecalculatesTheCivilStardate)
{
    janela_->BotaoEditarClick();
    Definir(QDate(2004, 12, 24), QTime(18, 30, 0));

    janela_->DataTerrestre->setDate(QDate(2004, 12, 25));
    EXPECT_EQ(Juliano(), "2.453.365");
    EXPECT_EQ(Estelar(), "53365,770");
    EXPECT_EQ(Extenso(), "Sábado, 25 de dezembro de 2004.");

    janela_->HoraTerrestre->setTime(QTime(12, 0, 0));
    EXPECT_EQ(Estelar(), "53365,500");
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(PaginaData, TheFirstCivilCalculationEnablesTheBackConversionButtons)
{
    EXPECT_FALSE(janela_->BotaoCalcularDJ->isEnabled());
    EXPECT_FALSE(janela_->BotaoCalcularDE->isEnabled());
    Tique();
    EXPECT_TRUE(janela_->BotaoCalcularDJ->isEnabled());
    EXPECT_TRUE(janela_->BotaoCalcularDE->isEnabled());
}

TEST_F(PaginaData, SettingThePickersFromCodeRecalculatesNothing)
{
    janela_->BotaoEditarClick();
    Definir(QDate(2004, 12, 25), QTime(18, 30, 0));
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2004, 12, 25));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(18, 30, 0));
    EXPECT_EQ(Juliano(), "");
    EXPECT_EQ(Estelar(), "");
    janela_->DataHoraTerrestreChange();
    EXPECT_EQ(Estelar(), "53365,770");
}

TEST_F(PaginaData, PickerSettersRefuseWhatThePickerCannotHold)
{
    const QDate inicio = janela_->DataTerrestre->date();
    EXPECT_FALSE(janela_->DefinirDataTerrestre(ValorDaData(QDate(1752, 9, 13))));
    EXPECT_EQ(janela_->DataTerrestre->date(), inicio);
    EXPECT_TRUE(janela_->DefinirDataTerrestre(ValorDaData(QDate(1752, 9, 14))));
    EXPECT_TRUE(janela_->DefinirDataTerrestre(ValorDaData(QDate(9999, 12, 31))));
    EXPECT_EQ(janela_->ValorDataTerrestre(), ValorDaData(QDate(9999, 12, 31)));
    EXPECT_FALSE(janela_->DefinirDataTerrestre(ValorDaData(QDate(9999, 12, 31)) + 1));
}

// --- Modes -----------------------------------------------------------------

TEST_F(PaginaData, ModesFollowTheTwoButtonsAndNothingIsRecalculated)
{
    EXPECT_TRUE(ModoAutomatico());

    janela_->BotaoEditar->click();
    EXPECT_FALSE(ModoAutomatico());
    EXPECT_EQ(Juliano(), "");
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2000, 1, 1));

    Escolher(QDate(2004, 12, 25), QTime(18, 30, 0));
    janela_->BotaoAjustar->click();
    EXPECT_TRUE(ModoAutomatico());
    // The pickers keep the manual values until the next tick.
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2004, 12, 25));
    EXPECT_EQ(Estelar(), "53365,770");

    Tique();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 5, 17));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(13, 14, 15));
    EXPECT_EQ(Juliano(), "2.460.448");
    EXPECT_EQ(Extenso(), "Sexta-feira, 17 de maio de 2024.");
}

TEST_F(PaginaData, TheTickFollowsTheClockInAutomaticModeOnly)
{
    AjustarRelogio(QDate(2004, 12, 25), QTime(18, 30, 0));
    Tique();
    EXPECT_EQ(Juliano(), "2.453.365");
    EXPECT_EQ(Estelar(), "53365,770");
    EXPECT_EQ(Extenso(), "Sábado, 25 de dezembro de 2004.");

    // In manual mode the clock is stopped, and a tick already under way
    // leaves the pickers alone.
    janela_->BotaoEditarClick();
    EXPECT_FALSE(janela_->Contador->isActive());
    AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 15));
    janela_->ContadorTimer();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2004, 12, 25));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(18, 30, 0));
    EXPECT_EQ(Estelar(), "53365,770");
}

// A hidden window's clock rests; shown again in automatic mode, the page
// catches up at once and the clock runs on. Manual mode keeps its values.
TEST_F(PaginaData, HiddenTheClockRestsAndShownThePageCatchesUp)
{
    Mostrar();
    AjustarRelogio(QDate(2004, 12, 25), QTime(18, 30, 0));
    Tique();
    ASSERT_EQ(Estelar(), "53365,770");

    janela_->FormKeyDown(Qt::Key_Escape, Qt::NoModifier);
    ASSERT_FALSE(janela_->isVisible());
    EXPECT_FALSE(janela_->Contador->isActive());
    EXPECT_FALSE(janela_->DataTerrestre->isEnabled()); // still automatic mode
    EXPECT_FALSE(janela_->BotaoAjustar->isEnabled());
    EXPECT_TRUE(janela_->BotaoEditar->isEnabled());

    AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 15));
    janela_->MensagemBandeja(QSystemTrayIcon::Trigger);
    ASSERT_TRUE(janela_->isVisible());
    EXPECT_TRUE(ModoAutomatico());
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 5, 17));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(13, 14, 15));
    EXPECT_EQ(Juliano(), "2.460.448");
    EXPECT_EQ(Extenso(), "Sexta-feira, 17 de maio de 2024.");
    Tique();
    EXPECT_EQ(Juliano(), "2.460.448");

    janela_->BotaoEditarClick();
    Escolher(QDate(2004, 12, 25), QTime(18, 30, 0));
    janela_->FormDeactivate();
    janela_->FormActivate();
    EXPECT_FALSE(ModoAutomatico());
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2004, 12, 25));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(18, 30, 0));
    EXPECT_EQ(Estelar(), "53365,770");
    EXPECT_TRUE(Mensagens().isEmpty());
}

// --- The fictional switch --------------------------------------------------

TEST_F(PaginaData, SwitchInAutomaticModeChangesTheJulianControlsAtOnceAndTheDateAtTheTick)
{
    AjustarRelogio(QDate(2024, 6, 15), QTime(10, 30, 0));
    Tique();
    const QString civil = Estelar();
    ASSERT_EQ(civil, "60477,437");
    EXPECT_TRUE(JulianoHabilitado());

    Ligar();
    EXPECT_FALSE(JulianoHabilitado());
    EXPECT_EQ(Juliano(), "");
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 6, 15));
    EXPECT_EQ(Estelar(), civil);

    Tique();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 6, 15));
    EXPECT_EQ(Estelar(), "51455,6");
    EXPECT_EQ(Juliano(), "");
    EXPECT_FALSE(JulianoHabilitado());

    janela_->OpcaoFormato->click();
    EXPECT_TRUE(JulianoHabilitado());
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 6, 15));
    Tique();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 6, 15));
    EXPECT_EQ(Estelar(), civil);
    EXPECT_EQ(Juliano(), "2.460.477");
}

TEST_F(PaginaData, SwitchInManualModeMovesTheDateBothWaysAndRecalculates)
{
    janela_->BotaoEditarClick();
    Escolher(QDate(2024, 3, 14), QTime(12, 0, 0));
    ASSERT_EQ(Estelar(), "60384,500");

    Ligar();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 3, 14));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(12, 0, 0));
    EXPECT_EQ(Estelar(), "51200,6");
    EXPECT_EQ(Juliano(), "");
    EXPECT_FALSE(JulianoHabilitado());
    // The long date line keeps the last civil calculation.
    EXPECT_EQ(Extenso(), "Quinta-feira, 14 de março de 2024.");

    janela_->OpcaoFormato->click();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 3, 14));
    EXPECT_EQ(Estelar(), "60384,500");
    EXPECT_EQ(Juliano(), "2.460.384");
    EXPECT_TRUE(JulianoHabilitado());
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_FALSE(ModoAutomatico());
}

TEST_F(PaginaData, PickerEditsWithTheSwitchOnShowTheFictionalStardate)
{
    janela_->BotaoEditarClick();
    Ligar();
    Escolher(QDate(2364, 1, 1), QTime(21, 36, 0));
    EXPECT_EQ(Estelar(), "41004");
    janela_->HoraTerrestre->setTime(QTime(23, 59, 0));
    EXPECT_EQ(Estelar(), "41004,1");
}

TEST_F(PaginaData, YearsBeforeTheReferenceBringTheInformationMessage)
{
    janela_->BotaoEditarClick();
    Definir(QDate(1973, 1, 1), QTime(0, 0, 0));
    Ligar();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2323, 1, 1));
    EXPECT_EQ(Estelar(), "-3,1");
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].texto, "Ano inferior ao de referência (2324)!");
    EXPECT_EQ(Mensagens()[0].titulo, "Informação");
    EXPECT_EQ(Mensagens()[0].icone, QMessageBox::Information);
    EXPECT_EQ(Mensagens()[0].botoes, QStringList{"&Ok"});

    // And again at every recalculation of such a date; 2324 brings none.
    janela_->HoraTerrestre->setTime(QTime(0, 1, 0));
    EXPECT_EQ(Estelar(), "-3,2");
    EXPECT_EQ(Mensagens().size(), 2);
    janela_->DataTerrestre->setDate(QDate(2324, 1, 1));
    EXPECT_EQ(Estelar(), "1003,2");
    EXPECT_EQ(Mensagens().size(), 2);
}

TEST_F(PaginaData, SwitchingOn29FebruaryInManualModeIsReportedOnceAndMovesNothing)
{
    janela_->BotaoEditarClick();
    Escolher(QDate(2024, 2, 29), QTime(12, 0, 0));
    const QString civil = Estelar();
    ASSERT_EQ(civil, "60370,500");

    Ligar();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].titulo, QString::fromUtf8(kTituloDoPrograma)); // the error report
    EXPECT_EQ(Mensagens()[0].icone, QMessageBox::Critical);
    EXPECT_FALSE(Mensagens()[0].texto.isEmpty());
    // The switch and the Julian-day controls have changed; date and figures have not.
    EXPECT_TRUE(janela_->OpcaoFormato->isChecked());
    EXPECT_FALSE(JulianoHabilitado());
    EXPECT_EQ(Juliano(), "");
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 2, 29));
    EXPECT_EQ(Estelar(), civil);
}

TEST_F(PaginaData, TicksOn29FebruaryWithTheSwitchOnShowThe28thQuietly)
{
    AjustarRelogio(QDate(2024, 2, 29), QTime(12, 0, 0));
    Ligar();
    for (int i = 0; i < 3; ++i)
        Tique();
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 2, 28));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(12, 0, 0));
    EXPECT_EQ(Estelar(), "51162,6");

    // The next day moves on as usual.
    AjustarRelogio(QDate(2024, 3, 1), QTime(0, 0, 0));
    Tique();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 3, 1));
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(PaginaData, AClockThePageCannotFollowIsReportedOnceUntilATickGoesThrough)
{
    struct Caso {
        QDate data;
        bool ficcional;
        const char* motivo;
    };
    const Caso casos[] = {
        {QDate(9650, 1, 1), true, "'1/1/10000' não é uma data válida."},
        {QDate(10000, 1, 1), false,
         "Data fora do intervalo do calendário (14/09/1752 a 31/12/9999)."},
        {QDate(1752, 9, 13), false,
         "Data fora do intervalo do calendário (14/09/1752 a 31/12/9999)."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.data.toString(QStringLiteral("d/M/yyyy")).toStdString());
        NovaJanela();
        if (caso.ficcional)
            Ligar();
        const qsizetype antes = Mensagens().size();
        AjustarRelogio(caso.data, QTime(12, 0, 0));
        for (int i = 0; i < 3; ++i)
            Tique();
        ASSERT_EQ(Mensagens().size(), antes + 1);
        EXPECT_EQ(Mensagens().back().titulo, QString::fromUtf8(kTituloDoPrograma));
        EXPECT_EQ(Mensagens().back().texto, QString::fromUtf8(caso.motivo));
        EXPECT_TRUE(ModoAutomatico());

        // A tick that goes through, and the next failure is reported again, once.
        AjustarRelogio(QDate(2024, 5, 17), QTime(12, 0, 0));
        Tique();
        EXPECT_FALSE(Estelar().isEmpty());
        EXPECT_EQ(Mensagens().size(), antes + 1);
        AjustarRelogio(caso.data, QTime(12, 0, 1));
        Tique();
        Tique();
        EXPECT_EQ(Mensagens().size(), antes + 2);

        // Hidden and shown again, the page catches up with the same clock and
        // the window sets the pickers from it: nothing new to report.
        janela_->FormDeactivate();
        Q_EMIT janela_->DadosIcone->activated(QSystemTrayIcon::Trigger);
        ASSERT_TRUE(janela_->isVisible());
        EXPECT_EQ(Mensagens().size(), antes + 2);

        // The first failure met at showing is reported once.
        AjustarRelogio(QDate(2024, 5, 17), QTime(12, 0, 0));
        Tique();
        janela_->FormDeactivate();
        AjustarRelogio(caso.data, QTime(12, 0, 2));
        Q_EMIT janela_->DadosIcone->activated(QSystemTrayIcon::Trigger);
        EXPECT_EQ(Mensagens().size(), antes + 3);
        Tique();
        EXPECT_EQ(Mensagens().size(), antes + 3);
    }
}

TEST_F(PaginaData, WithoutTheSwitch29FebruaryIsAnOrdinaryDay)
{
    AjustarRelogio(QDate(2024, 2, 29), QTime(12, 0, 0));
    Tique();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 2, 29));
    EXPECT_EQ(Estelar(), "60370,500");
    EXPECT_TRUE(Mensagens().isEmpty());
}

// Ticks that cannot change the figures leave them as they are; the figures
// still follow the thousandth of the day and midnight, and whatever the user
// did to the fields in between is set right by the next tick, as always.
TEST_F(PaginaData, TheTickKeepsTheFiguresInStepWithTheClock)
{
    AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 52));
    Tique();
    EXPECT_EQ(Estelar(), "60448,551");

    AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 53)); // 47693 s: the 552nd thousandth
    Tique();
    EXPECT_EQ(Estelar(), "60448,552");

    Escrever("DataEstelar", "12345");
    AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 54));
    Tique();
    EXPECT_EQ(Estelar(), "60448,552");
    janela_->DataEstelar->setCursorPosition(3);
    janela_->DataJuliana->setCursorPosition(2);
    AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 55));
    Tique();
    EXPECT_EQ(janela_->DataEstelar->cursorPosition(), 0);
    EXPECT_EQ(janela_->DataJuliana->cursorPosition(), 0);
    janela_->DataExtn->setText(QString());
    AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 56));
    Tique();
    EXPECT_EQ(Extenso(), "Sexta-feira, 17 de maio de 2024.");

    AjustarRelogio(QDate(2024, 5, 17), QTime(23, 59, 59));
    Tique();
    EXPECT_EQ(Estelar(), "60448,999");
    AjustarRelogio(QDate(2024, 5, 18), QTime(0, 0, 0));
    Tique();
    EXPECT_EQ(Juliano(), "2.460.449");
    EXPECT_EQ(Estelar(), "60449,000");
    EXPECT_EQ(Extenso(), "Sábado, 18 de maio de 2024.");

    // Switched to the fictional stardate and back, the civil figures return.
    Ligar();
    Tique();
    Ligar();
    Tique();
    EXPECT_EQ(Juliano(), "2.460.449");
    EXPECT_EQ(Estelar(), "60449,000");
}

// --- What a tick repaints ----------------------------------------------------

// Counts the paint events of the widgets it watches.
class ContadorDePinturas : public QObject {
  public:
    explicit ContadorDePinturas(std::initializer_list<QWidget*> vigiados)
    {
        for (QWidget* w : vigiados) {
            w->installEventFilter(this);
            pinturas_[w] = 0;
        }
    }
    int operator[](QWidget* w) const { return pinturas_.value(w); }
    void Zerar()
    {
        for (auto it = pinturas_.begin(); it != pinturas_.end(); ++it)
            it.value() = 0;
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++pinturas_[static_cast<QWidget*>(objeto)];
        return false;
    }

  private:
    QHash<QWidget*, int> pinturas_;
};

// Following the clock, a tick repaints the time's text alone: neither the
// picker's frame nor the page behind it. The picture on screen stays the one
// a fresh paint of the whole window gives, and the value stays exact.
TEST_F(PaginaData, ATickRepaintsOnlyTheTimeText)
{
    Mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(janela_.get()));
    auto* texto = janela_->HoraTerrestre->findChild<QLineEdit*>();
    ASSERT_NE(texto, nullptr);
    QWidget* caixa = janela_->HoraTerrestre->parentWidget();
    ContadorDePinturas pinturas{texto, janela_->HoraTerrestre, caixa, janela_->PaginaData};
    // The first tick brings the whole page to the test's clock; what it and
    // the showing left to paint is painted first.
    Tique();
    QTest::qWait(0);
    QApplication::processEvents();

    for (const int segundo : {16, 17, 18}) {
        SCOPED_TRACE(segundo);
        pinturas.Zerar();
        AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, segundo));
        Tique();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pinturas[texto] > 0; }));
        QApplication::processEvents();
        EXPECT_EQ(pinturas[janela_->HoraTerrestre], 0);
        EXPECT_EQ(pinturas[caixa], 0);
        EXPECT_EQ(pinturas[janela_->PaginaData], 0);
        EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(13, 14, segundo));
        EXPECT_EQ(texto->text(), QStringLiteral("13:14:%1").arg(segundo));
    }

    const QImage naTela = janela_->screen()->grabWindow(janela_->winId()).toImage();
    const QImage pintadaAgora = janela_->grab().toImage();
    EXPECT_EQ(naTela.convertToFormat(QImage::Format_RGB32),
              pintadaAgora.convertToFormat(QImage::Format_RGB32));
}

// The text field's own background is the colour the picker paints under it:
// the picker looks the same with it as without, in either mode.
TEST_F(PaginaData, TheTimeFieldsOwnBackgroundChangesNoPixel)
{
    auto* texto = janela_->HoraTerrestre->findChild<QLineEdit*>();
    ASSERT_NE(texto, nullptr);
    ASSERT_TRUE(texto->autoFillBackground());
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual" : "automatic");
        if (manual)
            janela_->BotaoEditarClick();
        texto->setAutoFillBackground(true);
        const QImage com = janela_->HoraTerrestre->grab().toImage();
        texto->setAutoFillBackground(false);
        const QImage sem = janela_->HoraTerrestre->grab().toImage();
        EXPECT_EQ(com, sem);
    }
}

} // namespace
