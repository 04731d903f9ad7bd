// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The time picker that follows the clock (CampoDeHora, the page's
// HoraTerrestre): after the clock's ticks it shows and tells a screen reader
// the clock's time exactly as a stock QTimeEdit set to that time does, pixel
// for pixel under each style; manual mode starts from that time, as
// QTimeEdit's own value too, and edits it.
#include "styled_window_fixture.h"

#include <QAccessible>
#include <QImage>
#include <QScreen>
#include <QSignalBlocker>
#include <memory>

namespace {

// A stock QTimeEdit beside the page's picker, built and set as the page
// builds and sets its own.
std::unique_ptr<QTimeEdit> Gemeo(const QTimeEdit* campo)
{
    auto gemeo = std::make_unique<QTimeEdit>(campo->parentWidget());
    gemeo->setLocale(campo->locale());
    gemeo->setDisplayFormat(campo->displayFormat());
    gemeo->setEnabled(campo->isEnabled());
    gemeo->setGeometry(campo->geometry());
    gemeo->findChild<QLineEdit*>()->setAutoFillBackground(true);
    gemeo->show();
    return gemeo;
}

void DefinirComoOCodigo(QTimeEdit* gemeo, QTime hora)
{
    const QSignalBlocker bloqueio(gemeo);
    gemeo->setTime(hora);
}

// What a screen reader reads of a picker (its text field has no interface of
// its own): its value text, its text as the text interface gives it, and its
// value.
QStringList Leitura(QObject* objeto)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(objeto);
    if (iface == nullptr)
        return {QStringLiteral("(no interface)")};
    QAccessibleTextInterface* texto = iface->textInterface();
    QAccessibleValueInterface* valor = iface->valueInterface();
    return {iface->text(QAccessible::Value),
            texto ? texto->text(0, texto->characterCount()) : QStringLiteral("(no text)"),
            valor ? valor->currentValue().toString() : QStringLiteral("(no value)")};
}

class CampoDeHoraNoRelogio : public JanelaDeTeste {
  protected:
    QLineEdit* Texto(const QTimeEdit* campo) const { return campo->findChild<QLineEdit*>(); }

    // Every place the picker's time can be read agrees with `hora`, and with
    // a stock picker set to it. QTimeEdit's own value, which nobody can read
    // off the disabled picker, catches up as the picker is enabled.
    void ConferirLeituras(QTime hora, QTimeEdit* gemeo) const
    {
        Controles::CampoDeHora* campo = janela_->HoraTerrestre;
        const QString esperado = hora.toString(QStringLiteral("HH:mm:ss"));
        EXPECT_EQ(campo->time(), hora);
        if (campo->isEnabled()) {
            EXPECT_EQ(static_cast<QTimeEdit*>(campo)->time(), hora);
            EXPECT_EQ(campo->dateTime(), gemeo->dateTime());
        }
        EXPECT_EQ(campo->text(), esperado);
        EXPECT_EQ(Texto(campo)->text(), esperado);
        EXPECT_EQ(Texto(campo)->displayText(), esperado);
        EXPECT_TRUE(Texto(campo)->hasAcceptableInput());
        EXPECT_EQ(Leitura(campo).mid(0, 2), (QStringList{esperado, esperado}));
        EXPECT_EQ(Leitura(campo), Leitura(gemeo));
    }
};

// The times include "11", which some fonts kern, and every digit.
const QTime kHoras[] = {QTime(13, 14, 16), QTime(11, 11, 11), QTime(20, 47, 9),
                        QTime(0, 0, 0),    QTime(23, 59, 59), QTime(5, 36, 28)};

TEST_F(CampoDeHoraNoRelogio, AfterEachTickEveryReadingIsTheClocksTime)
{
    Mostrar();
    auto gemeo = Gemeo(janela_->HoraTerrestre);
    for (const QTime hora : kHoras) {
        SCOPED_TRACE(hora.toString().toStdString());
        AjustarRelogio(QDate(2024, 5, 17), hora);
        Tique();
        DefinirComoOCodigo(gemeo.get(), hora);
        ConferirLeituras(hora, gemeo.get());
    }
}

// A tick repaints the picker's text field alone, not its frame and arrows;
// what the window then holds on screen is, pixel for pixel, the text field
// painted afresh. The times change their last digit, their last two, a
// middle digit, all of them, and run through "11", which some fonts kern.
TEST_F(CampoDeHoraNoRelogio, OnScreenAfterTicksIsTheFieldPaintedAfresh)
{
    Mostrar();
    QLineEdit* texto = Texto(janela_->HoraTerrestre);
    const QTime horas[] = {QTime(13, 14, 15), QTime(13, 14, 16), QTime(13, 14, 19),
                           QTime(13, 14, 20), QTime(13, 15, 0),  QTime(13, 59, 59),
                           QTime(14, 0, 0),   QTime(11, 11, 10), QTime(11, 11, 11),
                           QTime(21, 11, 11), QTime(20, 47, 9),  QTime(5, 36, 28)};
    for (const QTime hora : horas) {
        SCOPED_TRACE(hora.toString().toStdString());
        AjustarRelogio(QDate(2024, 5, 17), hora);
        Tique();
        QApplication::processEvents();
        const QRect area(texto->mapTo(janela_.get(), QPoint(0, 0)), texto->size());
        const QImage naTela =
            janela_->screen()
                ->grabWindow(janela_->winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage afresco = texto->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(naTela.size(), afresco.size());
        EXPECT_EQ(naTela, afresco);
    }
}

TEST_F(CampoDeHoraNoRelogio, ManualModeStartsFromTheClocksTimeAndEditsIt)
{
    Mostrar();
    for (const QTime hora : {QTime(13, 14, 15), QTime(13, 14, 16)}) {
        AjustarRelogio(QDate(2024, 5, 17), hora);
        Tique();
    }
    const QString estelarAntes = janela_->DataEstelar->text();

    janela_->BotaoEditar->click();
    ASSERT_FALSE(ModoAutomatico());
    QTimeEdit* campo = janela_->HoraTerrestre;
    auto gemeo = Gemeo(campo);
    DefinirComoOCodigo(gemeo.get(), QTime(13, 14, 16));
    ConferirLeituras(QTime(13, 14, 16), gemeo.get());

    // A step of the hour, then seconds typed over their section.
    campo->setFocus(Qt::OtherFocusReason);
    campo->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClick(campo, Qt::Key_Up);
    EXPECT_EQ(campo->time(), QTime(14, 14, 16));
    campo->setSelectedSection(QDateTimeEdit::SecondSection);
    QTest::keyClicks(campo, QStringLiteral("42"));
    EXPECT_EQ(campo->time(), QTime(14, 14, 42));
    EXPECT_EQ(Texto(campo)->text(), QStringLiteral("14:14:42"));
    EXPECT_NE(janela_->DataEstelar->text(), estelarAntes);
    EXPECT_EQ(janela_->DataEstelar->text(), QStringLiteral("60448,593"));

    // What the user types is still checked: no 99th hour.
    campo->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(campo, QStringLiteral("99"));
    EXPECT_FALSE(Texto(campo)->text().startsWith(QStringLiteral("99")));
    EXPECT_EQ(Texto(campo)->text(), campo->time().toString(QStringLiteral("HH:mm:ss")));
}

class CampoDeHoraSobEstilo : public JanelaSobEstilo {
  protected:
    static QLineEdit* Texto(const QTimeEdit* campo) { return campo->findChild<QLineEdit*>(); }

    void SetUp() override
    {
        JanelaSobEstilo::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela_.get()));
        QApplication::processEvents();
    }
};

// The picker as it stands after a tick, and in manual mode, is the picture a
// stock picker set to the same time gives.
TEST_P(CampoDeHoraSobEstilo, LooksAsAStockPickerAtEachTime)
{
    auto gemeo = Gemeo(janela_->HoraTerrestre);
    for (const bool manual : {false, true}) {
        SCOPED_TRACE(manual ? "manual" : "automatic");
        if (manual) {
            janela_->BotaoEditarClick();
            gemeo->setEnabled(true);
        }
        for (const QTime hora : kHoras) {
            SCOPED_TRACE(hora.toString().toStdString());
            if (manual) {
                ASSERT_TRUE(janela_->DefinirHoraTerrestre(ValorDaHora(hora)));
            } else {
                AjustarRelogio(QDate(2024, 5, 17), hora);
                Tique();
            }
            DefinirComoOCodigo(gemeo.get(), hora);
            // The picture is of the text as the painted picker lays it out
            // once it follows the clock: without shaping.
            EXPECT_TRUE(Texto(janela_->HoraTerrestre)->font().styleStrategy() &
                        QFont::PreferNoShaping);
            const QImage campo = janela_->HoraTerrestre->grab().toImage();
            const QImage estoque = gemeo->grab().toImage();
            EXPECT_FALSE(campo.isNull());
            EXPECT_EQ(campo, estoque);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Estilos, CampoDeHoraSobEstilo, ::testing::Values("", "Fusion", "Windows"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return *info.param ? std::string(info.param)
                                                : std::string("Environment");
                         });

} // namespace
