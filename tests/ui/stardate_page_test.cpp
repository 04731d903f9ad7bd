// The stardate page: recalculation from the pickers, the automatic and manual
// modes, the clock's tick (with an injected clock) and the fictional switch,
// with the messages they show.
#include "mainwindow/aplicativo.h"
#include "modal_answerer.h"
#include "ui/date_values.h"
#include "util/failure.h"
#include "util/format_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PaginaData : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::Configuracao() = Util::Formatos{};
        janela_ = std::make_unique<TAplicativo>();
        AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 15));
    }

    void AjustarRelogio(QDate data, QTime hora)
    {
        janela_->Relogio = [agora = QDateTime(data, hora)] { return agora; };
    }

    // As the user does it: each picker change runs the change handler.
    void Escolher(QDate data, QTime hora)
    {
        janela_->DataTerrestre->setDate(data);
        janela_->HoraTerrestre->setTime(hora);
    }

    // The pickers set from code, without a recalculation.
    void Definir(QDate data, QTime hora)
    {
        janela_->DefinirDataTerrestre(Ui::ValorDaData(data));
        janela_->DefinirHoraTerrestre(Ui::ValorDaHora(hora));
    }

    void Ligar() { janela_->OpcaoFormato->click(); }

    QString Juliano() const { return janela_->DataJuliana->text(); }
    QString Estelar() const { return janela_->DataEstelar->text(); }
    QString Extenso() const { return janela_->DataExtn->text(); }

    bool Automatico() const
    {
        const bool automatico = janela_->Contador->isActive() &&
                                !janela_->DataTerrestre->isEnabled() &&
                                !janela_->HoraTerrestre->isEnabled() &&
                                !janela_->BotaoAjustar->isEnabled() &&
                                janela_->BotaoEditar->isEnabled();
        const bool manual = !janela_->Contador->isActive() &&
                            janela_->DataTerrestre->isEnabled() &&
                            janela_->HoraTerrestre->isEnabled() &&
                            janela_->BotaoAjustar->isEnabled() &&
                            !janela_->BotaoEditar->isEnabled();
        EXPECT_NE(automatico, manual) << "the controls show no consistent mode";
        return automatico;
    }

    bool JulianoHabilitado() const
    {
        const bool rotulo = janela_->DataJulianaTitulo->isEnabled();
        EXPECT_EQ(janela_->DataJuliana->isEnabled(), rotulo);
        EXPECT_EQ(janela_->BotaoCalcularDJ->isEnabled(), rotulo);
        return rotulo;
    }

    std::unique_ptr<TAplicativo> janela_;
};

// --- Civil stardate through the pickers ------------------------------------

TEST_F(PaginaData, CivilExamplesThroughThePickers)
{
    struct Caso {
        QDate data;
        QTime hora;
        const char* juliano;
        const char* estelar;
        const char* extenso;
    };
    const Caso casos[] = {
        {{2000, 1, 1}, {0, 0, 0}, "2.451.545", "51545,000", "Sábado, 01 de janeiro de 2000."},
        {{1999, 12, 31}, {12, 0, 0}, "2.451.544", "51544,500",
         "Sexta-feira, 31 de dezembro de 1999."},
        {{2004, 12, 25}, {18, 30, 0}, "2.453.365", "53365,770", "Sábado, 25 de dezembro de 2004."},
        {{2024, 3, 5}, {23, 59, 59}, "2.460.375", "60375,999", "Terça-feira, 05 de março de 2024."},
    };
    RespondedorModal respondedor;
    janela_->BotaoEditarClick();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.estelar);
        // A picker fires only when its value changes.
        Definir(caso.data.addDays(1), caso.hora);
        Escolher(caso.data, caso.hora);
        EXPECT_EQ(Juliano(), caso.juliano);
        EXPECT_EQ(Estelar(), caso.estelar);
        EXPECT_EQ(Extenso(), caso.extenso);
    }
    EXPECT_TRUE(respondedor.mensagens().isEmpty());
}

TEST_F(PaginaData, TheFirstCivilCalculationEnablesTheBackConversionButtons)
{
    EXPECT_FALSE(janela_->BotaoCalcularDJ->isEnabled());
    EXPECT_FALSE(janela_->BotaoCalcularDE->isEnabled());
    janela_->ContadorTimer();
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
    EXPECT_THROW(janela_->DefinirDataTerrestre(Ui::ValorDaData(QDate(1752, 9, 13))), Util::Falha);
    EXPECT_EQ(janela_->DataTerrestre->date(), inicio);
    EXPECT_NO_THROW(janela_->DefinirDataTerrestre(Ui::ValorDaData(QDate(1752, 9, 14))));
    EXPECT_NO_THROW(janela_->DefinirDataTerrestre(Ui::ValorDaData(QDate(9999, 12, 31))));
    EXPECT_EQ(janela_->ValorDataTerrestre(), Ui::ValorDaData(QDate(9999, 12, 31)));
    EXPECT_THROW(janela_->DefinirDataTerrestre(Ui::ValorDaData(QDate(9999, 12, 31)) + 1),
                 Util::Falha);
}

// --- Modes -----------------------------------------------------------------

TEST_F(PaginaData, ModesFollowTheTwoButtonsAndNothingIsRecalculated)
{
    EXPECT_TRUE(Automatico());

    janela_->BotaoEditar->click();
    EXPECT_FALSE(Automatico());
    EXPECT_EQ(Juliano(), "");
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2000, 1, 1));

    Escolher(QDate(2004, 12, 25), QTime(18, 30, 0));
    janela_->BotaoAjustar->click();
    EXPECT_TRUE(Automatico());
    // The pickers keep the manual values until the next tick.
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2004, 12, 25));
    EXPECT_EQ(Estelar(), "53365,770");

    janela_->ContadorTimer();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 5, 17));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(13, 14, 15));
    EXPECT_EQ(Juliano(), "2.460.448");
    EXPECT_EQ(Extenso(), "Sexta-feira, 17 de maio de 2024.");
}

TEST_F(PaginaData, TheTickFollowsTheClockInAutomaticModeOnly)
{
    AjustarRelogio(QDate(2004, 12, 25), QTime(18, 30, 0));
    janela_->ContadorTimer();
    EXPECT_EQ(Juliano(), "2.453.365");
    EXPECT_EQ(Estelar(), "53365,770");
    EXPECT_EQ(Extenso(), "Sábado, 25 de dezembro de 2004.");

    janela_->BotaoEditarClick();
    AjustarRelogio(QDate(2024, 5, 17), QTime(13, 14, 15));
    janela_->ContadorTimer();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2004, 12, 25));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(18, 30, 0));
    EXPECT_EQ(Estelar(), "53365,770");
}

// --- The fictional switch --------------------------------------------------

TEST_F(PaginaData, SwitchInAutomaticModeChangesTheJulianControlsAtOnceAndTheDateAtTheTick)
{
    AjustarRelogio(QDate(2024, 6, 15), QTime(10, 30, 0));
    janela_->ContadorTimer();
    const QString civil = Estelar();
    ASSERT_EQ(civil, "60477,437");
    EXPECT_TRUE(JulianoHabilitado());

    Ligar();
    EXPECT_FALSE(JulianoHabilitado());
    EXPECT_EQ(Juliano(), "");
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 6, 15));
    EXPECT_EQ(Estelar(), civil);

    janela_->ContadorTimer();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 6, 15));
    EXPECT_EQ(Estelar(), "51455,6");
    EXPECT_EQ(Juliano(), "");
    EXPECT_FALSE(JulianoHabilitado());

    janela_->OpcaoFormato->click();
    EXPECT_TRUE(JulianoHabilitado());
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 6, 15));
    janela_->ContadorTimer();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 6, 15));
    EXPECT_EQ(Estelar(), civil);
    EXPECT_EQ(Juliano(), "2.460.477");
}

TEST_F(PaginaData, SwitchInManualModeMovesTheDateBothWaysAndRecalculates)
{
    RespondedorModal respondedor;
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
    EXPECT_TRUE(respondedor.mensagens().isEmpty());
    EXPECT_FALSE(Automatico());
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
    RespondedorModal respondedor;
    janela_->BotaoEditarClick();
    Definir(QDate(1973, 1, 1), QTime(0, 0, 0));
    Ligar();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2323, 1, 1));
    EXPECT_EQ(Estelar(), "-3,1");
    const QList<MensagemVista> mensagens = respondedor.mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0].texto, "Ano inferior ao de referência (2324)!");
    EXPECT_EQ(mensagens[0].titulo, "Informação");
    EXPECT_EQ(mensagens[0].icone, QMessageBox::Information);
    EXPECT_EQ(mensagens[0].botoes, QStringList{"&Ok"});

    // And again at every recalculation of such a date; 2324 brings none.
    janela_->HoraTerrestre->setTime(QTime(0, 1, 0));
    EXPECT_EQ(Estelar(), "-3,2");
    EXPECT_EQ(respondedor.mensagens().size(), 2);
    janela_->DataTerrestre->setDate(QDate(2324, 1, 1));
    EXPECT_EQ(Estelar(), "1003,2");
    EXPECT_EQ(respondedor.mensagens().size(), 2);
}

TEST_F(PaginaData, SwitchingOn29FebruaryInManualModeIsReportedOnceAndMovesNothing)
{
    RespondedorModal respondedor;
    janela_->BotaoEditarClick();
    Escolher(QDate(2024, 2, 29), QTime(12, 0, 0));
    const QString civil = Estelar();
    ASSERT_EQ(civil, "60370,500");

    Ligar();
    const QList<MensagemVista> mensagens = respondedor.mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0].titulo, "Calculadora Zendralítica");
    EXPECT_EQ(mensagens[0].icone, QMessageBox::Critical);
    EXPECT_FALSE(mensagens[0].texto.isEmpty());
    // The switch and the Julian-day controls have changed; date and figures have not.
    EXPECT_TRUE(janela_->OpcaoFormato->isChecked());
    EXPECT_FALSE(JulianoHabilitado());
    EXPECT_EQ(Juliano(), "");
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 2, 29));
    EXPECT_EQ(Estelar(), civil);
}

TEST_F(PaginaData, TicksOn29FebruaryWithTheSwitchOnShowThe28thQuietly)
{
    RespondedorModal respondedor;
    AjustarRelogio(QDate(2024, 2, 29), QTime(12, 0, 0));
    Ligar();
    for (int i = 0; i < 3; ++i)
        janela_->ContadorTimer();
    EXPECT_TRUE(respondedor.mensagens().isEmpty());
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 2, 28));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(12, 0, 0));
    EXPECT_EQ(Estelar(), "51162,6");

    // The next day moves on as usual.
    AjustarRelogio(QDate(2024, 3, 1), QTime(0, 0, 0));
    janela_->ContadorTimer();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 3, 1));
    EXPECT_TRUE(respondedor.mensagens().isEmpty());
}

TEST_F(PaginaData, WithoutTheSwitch29FebruaryIsAnOrdinaryDay)
{
    RespondedorModal respondedor;
    AjustarRelogio(QDate(2024, 2, 29), QTime(12, 0, 0));
    janela_->ContadorTimer();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 2, 29));
    EXPECT_EQ(Estelar(), "60370,500");
    EXPECT_TRUE(respondedor.mensagens().isEmpty());
}

} // namespace
