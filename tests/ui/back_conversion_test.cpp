// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Setting the civil date from a Julian day or a stardate, through the real
// buttons beside DataJuliana and DataEstelar and the window's real date entry
// dialog.
#include "window_fixture.h"

#include "desktop/program.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <optional>

namespace {

// What the dialog showed while it was open.
struct DialogoVisto {
    bool aberto = false;
    QString titulo;
    QString texto;
};

class ConversaoDeVolta : public JanelaDeTeste {
  protected:
    // A fresh window in automatic mode, its page at 04/02/2024 12:00:00:
    // 2.460.345 and 60345,500.
    void Inicio()
    {
        NovaJanela();
        AjustarRelogio(QDate(2024, 2, 4), QTime(12, 0));
        Tique();
    }

    // Manual mode with the pickers set as the user would.
    void Manual(QDate dia, QTime hora)
    {
        janela_->BotaoEditar->click();
        Escolher(dia, hora);
        janela_->DataHoraTerrestreChange();
    }

    void LigarFiccional() const
    {
        janela_->OpcaoFormato->click();
        ASSERT_TRUE(janela_->OpcaoFormato->isChecked());
    }

    // Presses the button; the dialog it opens runs `durante`, then gets the
    // entry and OK, or Cancel when there is no entry.
    DialogoVisto Converter(QToolButton* botao, std::optional<QString> entrada,
                           const std::function<void()>& durante = {})
    {
        DialogoVisto visto;
        AoAbrirDialogo([&](TDialogoData* dialogo) {
            visto = {true, dialogo->windowTitle(), dialogo->EditData->text()};
            if (durante)
                durante();
            if (entrada) {
                dialogo->EditData->setText(*entrada);
                dialogo->BotaoOk->click();
            } else {
                dialogo->BotaoCancelar->click();
            }
        });
        EXPECT_TRUE(botao->isEnabled());
        botao->click();
        respondedor_.DefinirAcao({});
        return visto;
    }

    // The dialog's caption names the field it edits, as the field's label does.
    static QString NomeDoCampo(const QLabel* rotulo)
    {
        return rotulo->text().remove(QLatin1Char(':'));
    }

    QDate Data() const { return janela_->DataTerrestre->date(); }
    QTime Hora() const { return janela_->HoraTerrestre->time(); }
    QString Juliano() const { return janela_->DataJuliana->text(); }
    QString Estelar() const { return janela_->DataEstelar->text(); }
};

TEST_F(ConversaoDeVolta, EnteredFigureMovesThePickersAndLeavesManualMode)
{
    struct Caso {
        bool juliano; // the Julian day's button, else the stardate's
        QString entrada;
        QDate data;
        QTime hora;
    };
    // Shown: 2.460.345 and 60345,500. The Julian day moves only the date, to
    // either end of the dialog's range, which are the date picker's limits.
    const Caso casos[] = {
        {true, QStringLiteral("2.460.346"), {2024, 2, 5}, {12, 0}},
        {true, QStringLiteral("2.361.222"), {1752, 9, 14}, {12, 0}},
        {true, QStringLiteral("5.373.484"), {9999, 12, 31}, {12, 0}},
        {false, QStringLiteral("60346,250"), {2024, 2, 5}, {6, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        Inicio();
        ASSERT_TRUE(ModoAutomatico());
        QToolButton* botao = caso.juliano ? janela_->BotaoCalcularDJ : janela_->BotaoCalcularDE;
        QLineEdit* campo = caso.juliano ? janela_->DataJuliana : janela_->DataEstelar;
        const QLabel* rotulo =
            caso.juliano ? janela_->DataJulianaTitulo : janela_->DataEstelarTitulo;
        const QString mostrado = campo->text();

        const DialogoVisto visto = Converter(botao, caso.entrada);
        EXPECT_EQ(visto.titulo, NomeDoCampo(rotulo));
        EXPECT_EQ(visto.texto, mostrado);
        EXPECT_FALSE(ModoAutomatico());
        EXPECT_EQ(Data(), caso.data);
        EXPECT_EQ(Hora(), caso.hora);
        EXPECT_EQ(campo->text(), caso.entrada);
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(ConversaoDeVolta, CancelOrAnEmptyFieldChangesNothingNotEvenTheMode)
{
    Inicio();
    const DialogoVisto cancelado = Converter(janela_->BotaoCalcularDE, std::nullopt);
    EXPECT_TRUE(cancelado.aberto);
    EXPECT_TRUE(ModoAutomatico());
    EXPECT_EQ(Data(), QDate(2024, 2, 4));
    EXPECT_EQ(Estelar(), QStringLiteral("60345,500"));

    for (QLineEdit* campo : {janela_->DataJuliana, janela_->DataEstelar}) {
        SCOPED_TRACE(campo->objectName().toStdString());
        campo->clear();
        QToolButton* botao =
            campo == janela_->DataJuliana ? janela_->BotaoCalcularDJ : janela_->BotaoCalcularDE;
        EXPECT_FALSE(Converter(botao, QStringLiteral("2.460.346")).aberto);
        EXPECT_TRUE(ModoAutomatico());
        EXPECT_EQ(Data(), QDate(2024, 2, 4));
    }
}

TEST_F(ConversaoDeVolta, ShiftThePickerRefusesIsReportedAndLeavesThePickers)
{
    Inicio();
    // 01/01/1800 is 78497,000: 78497 days back falls before 14/09/1752.
    Manual(QDate(1800, 1, 1), QTime(8, 0));
    ASSERT_EQ(Estelar(), QStringLiteral("78497,333"));
    Converter(janela_->BotaoCalcularDE, QStringLiteral("00000,500"));

    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].titulo, QStringLiteral("Erro"));
    EXPECT_EQ(Mensagens()[0].icone, QMessageBox::Critical);
    EXPECT_EQ(Mensagens()[0].texto, QStringLiteral("Erro ao tentar ajustar a data terrestre."));
    EXPECT_FALSE(ModoAutomatico());
    EXPECT_EQ(Data(), QDate(1800, 1, 1));
    EXPECT_EQ(Hora(), QTime(8, 0));
    EXPECT_EQ(Estelar(), QStringLiteral("78497,333"));
}

TEST_F(ConversaoDeVolta, UnreadableStardateReachesTheErrorReportWithOnlyTheModeChanged)
{
    Inicio();
    // Two decimal separators pass the dialog but not the number reader.
    Converter(janela_->BotaoCalcularDE, QStringLiteral("60346,2,5"));

    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].titulo, QString::fromUtf8(kTituloDoPrograma));
    EXPECT_EQ(Mensagens()[0].icone, QMessageBox::Critical);
    EXPECT_FALSE(Mensagens()[0].texto.isEmpty());
    EXPECT_FALSE(ModoAutomatico());
    EXPECT_EQ(Data(), QDate(2024, 2, 4));
    EXPECT_EQ(Hora(), QTime(12, 0));
    EXPECT_EQ(Estelar(), QStringLiteral("60345,500"));
    EXPECT_EQ(Juliano(), QStringLiteral("2.460.345"));
}

TEST_F(ConversaoDeVolta, FictionalStardateSetsDateAndTimeFromTheSeriesStardate)
{
    struct Caso {
        QTime inicio; // on 01/01/2364
        QString entrada;
        bool comoDiaJuliano; // the dialog takes the text handed in for a Julian day
        QDate data;
        QTime hora;
        QString estelar;
    };
    const Caso casos[] = {
        {{0, 0},
         QStringLiteral("41153,7"),
         false,
         {2364, 2, 25},
         {14, 24},
         QStringLiteral("41154,7")},
        // Before 2324: the recalculation brings the advisory.
        {{0, 0},
         QStringLiteral("-1003,1"),
         false,
         {2322, 1, 1},
         {4, 48},
         QStringLiteral("-1003,3")},
        // At 21:36 the page shows 41004, without a decimal separator, so the
        // dialog takes it for a Julian day; the accepted number still goes to
        // the fictional conversion.
        {{21, 36},
         QStringLiteral("2451545"),
         true,
         {4774, 7, 18},
         {21, 36},
         QStringLiteral("2451547")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        Inicio();
        LigarFiccional();
        Manual(QDate(2364, 1, 1), caso.inicio);
        EXPECT_FALSE(janela_->BotaoCalcularDJ->isEnabled());
        const DialogoVisto visto = Converter(janela_->BotaoCalcularDE, caso.entrada);
        EXPECT_EQ(visto.titulo, NomeDoCampo(caso.comoDiaJuliano ? janela_->DataJulianaTitulo
                                                                : janela_->DataEstelarTitulo));
        EXPECT_EQ(Data(), caso.data);
        EXPECT_EQ(Hora(), caso.hora);
        EXPECT_EQ(Estelar(), caso.estelar);
        EXPECT_TRUE(Juliano().isEmpty());
        EXPECT_FALSE(ModoAutomatico());
    }
    // Only the year before 2324 brings up its advisory, on the recalculation.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].titulo, QStringLiteral("Informação"));
    EXPECT_EQ(Mensagens()[0].texto, QStringLiteral("Ano inferior ao de referência (2324)!"));
}

TEST_F(ConversaoDeVolta, FictionalTimeTheReaderRefusesLeavesOnlyTheDateMoved)
{
    Inicio();
    LigarFiccional();
    Manual(QDate(2374, 3, 14), QTime(12, 0));
    ASSERT_EQ(Estelar(), QStringLiteral("51200,6"));
    // 41003,05 gives the time -1:-12.
    Converter(janela_->BotaoCalcularDE, QStringLiteral("41003,05"));

    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].titulo, QString::fromUtf8(kTituloDoPrograma));
    EXPECT_EQ(Mensagens()[0].icone, QMessageBox::Critical);
    EXPECT_EQ(Data(), QDate(2364, 1, 1));
    EXPECT_EQ(Hora(), QTime(12, 0));
    EXPECT_EQ(Estelar(), QStringLiteral("51200,6")); // no recalculation ran
    EXPECT_FALSE(ModoAutomatico());
}

TEST_F(ConversaoDeVolta, ClockKeepsTheAutomaticPageCurrentUnderTheDialogAndTheShiftUsesIt)
{
    struct Caso {
        bool juliano;
        QString entrada;
        QString mostradoAposTique;
        QDate data;
        QTime hora;
    };
    // The tick moves the page from 04/02/2024 12:00 to 05/02/2024 18:00 while
    // the dialog is open; the entry is one day past what the page then shows.
    // Against the text handed to the dialog the date would land on 07/02.
    const Caso casos[] = {
        {true, QStringLiteral("2.460.347"), QStringLiteral("2.460.346"), {2024, 2, 6}, {18, 0}},
        {false, QStringLiteral("60347,250"), QStringLiteral("60346,750"), {2024, 2, 6}, {6, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        Inicio();
        QToolButton* botao = caso.juliano ? janela_->BotaoCalcularDJ : janela_->BotaoCalcularDE;
        QLineEdit* campo = caso.juliano ? janela_->DataJuliana : janela_->DataEstelar;
        QString mostradoSobODialogo;
        Converter(botao, caso.entrada, [&] {
            AjustarRelogio(QDate(2024, 2, 5), QTime(18, 0));
            Tique();
            mostradoSobODialogo = campo->text();
        });
        EXPECT_EQ(mostradoSobODialogo, caso.mostradoAposTique);
        EXPECT_EQ(Data(), caso.data);
        EXPECT_EQ(Hora(), caso.hora);
        EXPECT_FALSE(ModoAutomatico());
    }
}

} // namespace
