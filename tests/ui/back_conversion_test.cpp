// Setting the civil date from a Julian day or a stardate, through the real
// buttons beside DataJuliana and DataEstelar and the real date entry dialog.
#include "datedialog/dialogo_data.h"
#include "mainwindow/aplicativo.h"
#include "modal_answerer.h"
#include "util/format_settings.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

const QString TituloRelatorio = QStringLiteral("Calculadora Zendralítica");

// What the dialog showed while it was open.
struct DialogoVisto {
    bool aberto = false;
    QString titulo;
    QString texto;
};

class ConversaoDeVolta : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::Configuracao() = Util::Formatos{}; // pt-BR
        janela_ = std::make_unique<TAplicativo>();
        Relogio(QDate(2024, 2, 4), QTime(12, 0));
        janela_->ContadorTimer(); // automatic mode, page at 2.460.345 / 60345,500
    }

    void Relogio(QDate dia, QTime hora)
    {
        const QDateTime agora(dia, hora);
        janela_->Relogio = [agora] { return agora; };
    }

    // Manual mode with the pickers set as the user would.
    void Manual(QDate dia, QTime hora)
    {
        janela_->BotaoEditar->click();
        janela_->DataTerrestre->setDate(dia);
        janela_->HoraTerrestre->setTime(hora);
        janela_->DataHoraTerrestreChange();
    }

    void LigarFiccional()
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
        respondedor_.definirAcao([&](QWidget* modal) {
            auto* dialogo = qobject_cast<TDialogoData*>(modal);
            ASSERT_EQ(dialogo, &dialogo_);
            visto = {true, dialogo->windowTitle(), dialogo->EditData->text()};
            if (durante)
                durante();
            if (entrada) {
                dialogo->EditData->setText(*entrada);
                dialogo->BotaoOk->click();
            } else {
                dialogo->BotaoCancelar->click();
            }
            if (dialogo->isVisible()) {
                ADD_FAILURE() << "the dialog refused the entry";
                dialogo->reject();
            }
        });
        EXPECT_TRUE(botao->isEnabled());
        botao->click();
        return visto;
    }

    bool EmModoManual() const
    {
        return !janela_->Contador->isActive() && janela_->DataTerrestre->isEnabled() &&
               janela_->HoraTerrestre->isEnabled() && janela_->BotaoAjustar->isEnabled() &&
               !janela_->BotaoEditar->isEnabled();
    }

    bool EmModoAutomatico() const
    {
        return janela_->Contador->isActive() && !janela_->DataTerrestre->isEnabled() &&
               !janela_->HoraTerrestre->isEnabled() && !janela_->BotaoAjustar->isEnabled() &&
               janela_->BotaoEditar->isEnabled();
    }

    QDate Data() const { return janela_->DataTerrestre->date(); }
    QTime Hora() const { return janela_->HoraTerrestre->time(); }
    QString Juliano() const { return janela_->DataJuliana->text(); }
    QString Estelar() const { return janela_->DataEstelar->text(); }

    TDialogoData dialogo_;
    RespondedorModal respondedor_;
    std::unique_ptr<TAplicativo> janela_;
};

TEST_F(ConversaoDeVolta, JulianDayMovesOnlyTheDateAndLeavesManualMode)
{
    struct Caso {
        QString entrada;
        QDate data;
        QString juliano;
    };
    const Caso casos[] = {
        {QStringLiteral("2.460.345"), {2024, 2, 4}, QStringLiteral("2.460.345")}, // the one shown
        {QStringLiteral("2.460.346"), {2024, 2, 5}, QStringLiteral("2.460.346")},
        {QStringLiteral("2.361.222"), {1752, 9, 14}, QStringLiteral("2.361.222")},
        {QStringLiteral("5.373.484"), {9999, 12, 31}, QStringLiteral("5.373.484")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        SetUp(); // a fresh window, in automatic mode
        ASSERT_TRUE(EmModoAutomatico());
        const DialogoVisto visto = Converter(janela_->BotaoCalcularDJ, caso.entrada);
        EXPECT_EQ(visto.titulo, QStringLiteral("Dia Juliano"));
        EXPECT_EQ(visto.texto, QStringLiteral("2.460.345"));
        EXPECT_TRUE(EmModoManual());
        EXPECT_EQ(Data(), caso.data);
        EXPECT_EQ(Hora(), QTime(12, 0)); // the time picker is not touched
        EXPECT_EQ(Juliano(), caso.juliano);
    }
    EXPECT_TRUE(respondedor_.mensagens().isEmpty());
}

TEST_F(ConversaoDeVolta, CancelOrAnEmptyFieldChangesNothingNotEvenTheMode)
{
    const DialogoVisto cancelado = Converter(janela_->BotaoCalcularDE, std::nullopt);
    EXPECT_TRUE(cancelado.aberto);
    EXPECT_TRUE(EmModoAutomatico());
    EXPECT_EQ(Data(), QDate(2024, 2, 4));
    EXPECT_EQ(Estelar(), QStringLiteral("60345,500"));

    for (QLineEdit* campo : {janela_->DataJuliana, janela_->DataEstelar}) {
        SCOPED_TRACE(campo->objectName().toStdString());
        campo->clear();
        QToolButton* botao = campo == janela_->DataJuliana ? janela_->BotaoCalcularDJ
                                                           : janela_->BotaoCalcularDE;
        EXPECT_FALSE(Converter(botao, QStringLiteral("2.460.346")).aberto);
        EXPECT_TRUE(EmModoAutomatico());
        EXPECT_EQ(Data(), QDate(2024, 2, 4));
    }
}

TEST_F(ConversaoDeVolta, CivilStardateMovesByTheDayDifferenceAndTakesTheTimeFromTheFraction)
{
    struct Caso {
        QString entrada;
        QDate data;
        QTime hora;
        QString estelar;
    };
    // Shown: 60345,500 on 04/02/2024 12:00:00.
    const Caso casos[] = {
        {QStringLiteral("60346,250"), {2024, 2, 5}, {6, 0}, QStringLiteral("60346,250")},
        {QStringLiteral("60345,750"), {2024, 2, 4}, {18, 0}, QStringLiteral("60345,750")},
        {QStringLiteral("60.346,250"), {2024, 2, 5}, {6, 0}, QStringLiteral("60346,250")},
        // No wrap-around at 100000: 60345 days back.
        {QStringLiteral("00000,000"), {1858, 11, 16}, {0, 0}, QStringLiteral("00000,000")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        SetUp();
        const DialogoVisto visto = Converter(janela_->BotaoCalcularDE, caso.entrada);
        EXPECT_EQ(visto.titulo, QStringLiteral("Data Estelar"));
        EXPECT_EQ(visto.texto, QStringLiteral("60345,500"));
        EXPECT_TRUE(EmModoManual());
        EXPECT_EQ(Data(), caso.data);
        EXPECT_EQ(Hora(), caso.hora);
        EXPECT_EQ(Estelar(), caso.estelar);
    }
    EXPECT_TRUE(respondedor_.mensagens().isEmpty());
}

TEST_F(ConversaoDeVolta, ShiftThePickerRefusesIsReportedAndLeavesThePickers)
{
    // 01/01/1800 is 78497,000: 78497 days back falls before 14/09/1752.
    Manual(QDate(1800, 1, 1), QTime(8, 0));
    ASSERT_EQ(Estelar(), QStringLiteral("78497,333"));
    Converter(janela_->BotaoCalcularDE, QStringLiteral("00000,500"));

    ASSERT_EQ(respondedor_.mensagens().size(), 1);
    const MensagemVista vista = respondedor_.mensagens().first();
    EXPECT_EQ(vista.titulo, QStringLiteral("Erro"));
    EXPECT_EQ(vista.icone, QMessageBox::Critical);
    EXPECT_EQ(vista.texto, QStringLiteral("Erro ao tentar ajustar a data terrestre."));
    EXPECT_TRUE(EmModoManual());
    EXPECT_EQ(Data(), QDate(1800, 1, 1));
    EXPECT_EQ(Hora(), QTime(8, 0));
    EXPECT_EQ(Estelar(), QStringLiteral("78497,333"));
}

TEST_F(ConversaoDeVolta, UnreadableStardateReachesTheErrorReportWithOnlyTheModeChanged)
{
    // Two decimal separators pass the dialog but not the number reader.
    Converter(janela_->BotaoCalcularDE, QStringLiteral("60346,2,5"));

    ASSERT_EQ(respondedor_.mensagens().size(), 1);
    const MensagemVista vista = respondedor_.mensagens().first();
    EXPECT_EQ(vista.titulo, TituloRelatorio);
    EXPECT_EQ(vista.icone, QMessageBox::Critical);
    EXPECT_FALSE(vista.texto.isEmpty());
    EXPECT_TRUE(EmModoManual());
    EXPECT_EQ(Data(), QDate(2024, 2, 4));
    EXPECT_EQ(Hora(), QTime(12, 0));
    EXPECT_EQ(Estelar(), QStringLiteral("60345,500"));
    EXPECT_EQ(Juliano(), QStringLiteral("2.460.345"));
}

TEST_F(ConversaoDeVolta, FictionalStardateSetsDateAndTimeFromTheSeriesStardate)
{
    struct Caso {
        QDate inicio;
        QTime horaInicio;
        QString entrada;
        QString titulo;
        QDate data;
        QTime hora;
        QString estelar;
        bool anoInferior;
    };
    const Caso casos[] = {
        {{2364, 1, 1}, {0, 0}, QStringLiteral("41153,7"), QStringLiteral("Data Estelar"),
         {2364, 2, 25}, {14, 24}, QStringLiteral("41154,7"), false},
        {{2364, 1, 1}, {0, 0}, QStringLiteral("42000,6"), QStringLiteral("Data Estelar"),
         {2365, 1, 1}, {12, 0}, QStringLiteral("42003,6"), false},
        {{2364, 1, 1}, {0, 0}, QStringLiteral("-1003,1"), QStringLiteral("Data Estelar"),
         {2322, 1, 1}, {4, 48}, QStringLiteral("-1003,3"), true},
        // 41004 has no decimal separator, so the dialog takes it for a Julian
        // day; the accepted number still goes to the fictional conversion.
        {{2364, 1, 1}, {21, 36}, QStringLiteral("2451545"), QStringLiteral("Dia Juliano"),
         {4774, 7, 18}, {21, 36}, QStringLiteral("2451547"), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada.toStdString());
        SetUp();
        LigarFiccional();
        Manual(caso.inicio, caso.horaInicio);
        EXPECT_FALSE(janela_->BotaoCalcularDJ->isEnabled());
        const DialogoVisto visto = Converter(janela_->BotaoCalcularDE, caso.entrada);
        EXPECT_EQ(visto.titulo, caso.titulo);
        EXPECT_EQ(Data(), caso.data);
        EXPECT_EQ(Hora(), caso.hora);
        EXPECT_EQ(Estelar(), caso.estelar);
        EXPECT_TRUE(Juliano().isEmpty());
        EXPECT_TRUE(EmModoManual());
    }
    // Only the year before 2324 brings up its advisory, on the recalculation.
    const QList<MensagemVista> vistas = respondedor_.mensagens();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas.first().titulo, QStringLiteral("Informação"));
    EXPECT_EQ(vistas.first().texto, QStringLiteral("Ano inferior ao de referência (2324)!"));
}

TEST_F(ConversaoDeVolta, FictionalTimeTheReaderRefusesLeavesOnlyTheDateMoved)
{
    LigarFiccional();
    Manual(QDate(2374, 3, 14), QTime(12, 0));
    ASSERT_EQ(Estelar(), QStringLiteral("51200,6"));
    // 41003,05 gives the time -1:-12.
    Converter(janela_->BotaoCalcularDE, QStringLiteral("41003,05"));

    ASSERT_EQ(respondedor_.mensagens().size(), 1);
    EXPECT_EQ(respondedor_.mensagens().first().titulo, TituloRelatorio);
    EXPECT_EQ(respondedor_.mensagens().first().icone, QMessageBox::Critical);
    EXPECT_EQ(Data(), QDate(2364, 1, 1));
    EXPECT_EQ(Hora(), QTime(12, 0));
    EXPECT_EQ(Estelar(), QStringLiteral("51200,6")); // no recalculation ran
    EXPECT_TRUE(EmModoManual());
}

TEST_F(ConversaoDeVolta, ClockKeepsTheAutomaticPageCurrentUnderTheDialogAndTheShiftUsesIt)
{
    struct Caso {
        const char* botao;
        QString entrada;
        QString mostradoAposTique;
        QDate data;
        QTime hora;
    };
    // The tick moves the page from 04/02/2024 12:00 to 05/02/2024 18:00 while
    // the dialog is open; the entry is one day past what the page then shows.
    // Against the text handed to the dialog the date would land on 07/02.
    const Caso casos[] = {
        {"BotaoCalcularDJ", QStringLiteral("2.460.347"), QStringLiteral("2.460.346"),
         {2024, 2, 6}, {18, 0}},
        {"BotaoCalcularDE", QStringLiteral("60347,250"), QStringLiteral("60346,750"),
         {2024, 2, 6}, {6, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.botao);
        SetUp();
        auto* botao = janela_->findChild<QToolButton*>(QLatin1String(caso.botao));
        ASSERT_NE(botao, nullptr);
        QLineEdit* campo = botao == janela_->BotaoCalcularDJ ? janela_->DataJuliana
                                                             : janela_->DataEstelar;
        QString mostradoSobODialogo;
        Converter(botao, caso.entrada, [&] {
            Relogio(QDate(2024, 2, 5), QTime(18, 0));
            janela_->ContadorTimer();
            mostradoSobODialogo = campo->text();
        });
        EXPECT_EQ(mostradoSobODialogo, caso.mostradoAposTique);
        EXPECT_EQ(Data(), caso.data);
        EXPECT_EQ(Hora(), caso.hora);
        EXPECT_TRUE(EmModoManual());
    }
}

} // namespace
