// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The page "Distâncias" driven through its real edits.
#include "window_fixture.h"

namespace {

class PaginaDistancias : public JanelaDeTeste {
  protected:
    QStringList Saidas() const
    {
        return {Ler("DistaValorPC"), Ler("DistaValorUA"), Ler("DistaValorKM")};
    }
};

// The calculator's own tests hold its values; here each output edit gets its
// own figure, and emptying the input after it zeroes them.
TEST_F(PaginaDistancias, EveryChangeWritesTheThreeConversions)
{
    struct Caso {
        const char* anosLuz;
        const char* parsecs;
        const char* ua;
        const char* km;
    };
    const Caso casos[] = {
        {"10", "3,067", "632.390,000", "94.605.300.000.000,000"},
        {"", "0,000", "0,000", "0,000"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.anosLuz);
        Escrever("DistaValorAL", caso.anosLuz);
        EXPECT_EQ(Saidas(), (QStringList{QString::fromUtf8(caso.parsecs),
                                         QString::fromUtf8(caso.ua), QString::fromUtf8(caso.km)}));
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(PaginaDistancias, OverflowKeepsTheOutputsSilently)
{
    Edit("DistaValorAL")->setText(QStringLiteral("10"));
    const QStringList antes = Saidas();

    // Readable as a number, but its products overflow even extended precision.
    Edit("DistaValorAL")->setText(QStringLiteral("1") + QString(4930, u'0'));

    EXPECT_EQ(Saidas(), antes);
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(PaginaDistancias, SpinnerStepRecalculates)
{
    QLineEdit* anosLuz = Edit("DistaValorAL");
    anosLuz->setText(QStringLiteral("9"));
    QTest::keyClick(anosLuz, Qt::Key_Up);
    EXPECT_EQ(anosLuz->text(), QStringLiteral("10"));
    EXPECT_EQ(Saidas()[0], QStringLiteral("3,067"));
}

} // namespace
