// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The stardate page's pickers as the user types into them in manual mode:
// a date or a time typed as it is shown is what the field then holds, the
// figures follow what the field shows, and leaving the field never drops
// what it shows without a sound.
#include "window_fixture.h"

#include "platform/system_sound.h"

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
        Plataforma::DefinirObservadorDeSom([this](TipoMensagem tipo) { sons_.push_back(tipo); });
        Mostrar();
        janela_->BotaoEditar->click();
        ASSERT_FALSE(ModoAutomatico());
    }
    void TearDown() override { Plataforma::DefinirObservadorDeSom({}); }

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

} // namespace
