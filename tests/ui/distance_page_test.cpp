// The page "Distâncias" driven through its real edits.
#include "window_fixture.h"
#include "util/format_settings.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PaginaDistancias : public JanelaDeTeste {
protected:
    QStringList Saidas() const
    {
        return {Ler("DistaValorPC"), Ler("DistaValorUA"), Ler("DistaValorKM")};
    }
};

TEST_F(PaginaDistancias, ConversionTable)
{
    struct Caso {
        const char* anosLuz;
        const char* parsecs;
        const char* ua;
        const char* km;
    };
    const Caso casos[] = {
        {"1", "0,306", "63.239,000", "9.460.530.000.000,000"}, // parsecs cut, not rounded
        {"10", "3,067", "632.390,000", "94.605.300.000.000,000"},
        {"105", "32,203", "6.640.095,000", "993.355.650.000.000,000"},
        {"106", "32,510", "6.703.334,000", "1,00281618E15"},
        {"32767", "10.049,638", "2.072.152.313,000", "3,0999318651E17"},
        {"1.000", "306,700", "63.239.000,000", "9,46053E15"}, // as the spinner writes it
        {"0", "0,000", "0,000", "0,000"},
        {"", "0,000", "0,000", "0,000"},
        {"abc", "0,000", "0,000", "0,000"},
        {"-10", "-3,067", "-632.390,000", "-94.605.300.000.000,000"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.anosLuz);
        Edit("DistaValorAL")->setText(QStringLiteral("?")); // so that every row is a change
        Edit("DistaValorAL")->setText(QString::fromUtf8(caso.anosLuz));
        EXPECT_EQ(Saidas(), (QStringList{QString::fromUtf8(caso.parsecs),
                                         QString::fromUtf8(caso.ua), QString::fromUtf8(caso.km)}));
    }
    EXPECT_EQ(MensagensNovas(), 0);
}

TEST_F(PaginaDistancias, OverflowKeepsTheOutputsSilently)
{
    Edit("DistaValorAL")->setText(QStringLiteral("10"));
    const QStringList antes = Saidas();

    // Readable as a number, but its products overflow even extended precision.
    Edit("DistaValorAL")->setText(QStringLiteral("1") + QString(4930, u'0'));

    EXPECT_EQ(Saidas(), antes);
    EXPECT_EQ(MensagensNovas(), 0);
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
