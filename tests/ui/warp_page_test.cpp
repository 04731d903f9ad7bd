// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The page "Dobra Espacial" driven through its real edits: FDT, FTD and DTF,
// their validation messages, and the key filter of the numeric inputs.
#include "window_fixture.h"

#include "util/format_settings.h"

#include <QClipboard>
#include <QInputMethodEvent>

namespace {

// The page's message texts, compared whole with what is shown: a change of wording, accent or
// final full stop in the page makes these tests fail.
const QString kIntervalo = QStringLiteral("Entre com um valor no intervalo: 1..10.");
const QString kPositivo = QStringLiteral("Entre com um valor positivo.");
const QString kLimite =
    QStringLiteral("O fator de dobra calculado está próximo do limite teórico.");

// The expected texts are UTF-8 literals holding characters such as the middle dot of "1,000·c" and
// the ã of "Distância", so they must be decoded as UTF-8; a Latin-1 conversion would split each of
// those into two characters and no comparison would match.
QString U(const char* texto)
{
    return QString::fromUtf8(texto);
}

class PaginaDobra : public JanelaDeTeste {
  protected:
    // Types or pastes an out-of-range factor: the change is handled without a
    // message (a screen reader setting the text gets its answer first), and
    // exactly one range error follows it.
    void EntrarFatorForaDoIntervalo(QLineEdit* fator, const char* entrada, bool digitado) const
    {
        const qsizetype antes = Mensagens().size();
        if (digitado)
            QTest::keyClicks(fator, U(entrada));
        else
            fator->setText(U(entrada));
        EXPECT_EQ(Mensagens().size(), antes);
        EXPECT_EQ(fator->text(), U(entrada));

        AposOEvento();
        const QList<MensagemExibida> vistas = Mensagens().mid(antes);
        ASSERT_EQ(vistas.size(), 1);
        EXPECT_EQ(vistas[0].texto, kIntervalo);
        EXPECT_EQ(vistas[0].icone, QMessageBox::Critical);
    }

    // The three written outputs and the time field's hint as one list, so that comparing two
    // snapshots shows that a refused or abandoned calculation touched none of the four.
    QStringList SaidasFDT() const
    {
        return {Ler("TempoTotalReal1"), Ler("VelocidadeMult1"), Ler("VelocidadeReal1"),
                Edit("TempoTotalReal1")->toolTip()};
    }
};

// --- FDT ----------------------------------------------------------------------

// The calculator's own tests hold its values; here one row for each way the
// outputs are written: a computed time (which also becomes the hint),
// "Infinito" and the placeholders (which leave the hint as it was).
TEST_F(PaginaDobra, FdtWritesEveryOutputAndTheHintFollowsOnlyComputedTimes)
{
    // In the first row, 213,749 times the speed of light (299.792,458 km/s) is 64.080.338 km/s.
    // One light year then takes 365,25 / 213,749 = 1,70878 days: 1 day, 17 hours and 38 seconds.
    // The minutes come to zero and are left out of the text.
    struct Caso {
        const char* fator;
        const char* distancia;
        const char* tempo;
        const char* multiplo;
        const char* real;
        // True where the time becomes the new hint; where false, the hint expected is the one of
        // the last computed row, so the rows depend on their order.
        bool calculado;
    };
    const Caso casos[] = {
        {"5", "1", "1 dia(s), 17 hora(s), 38 seg(s).", "213,749·c", "64.080.338 km/s", true},
        {"10", "0,5", "0 seg.", "Infinito", "Infinito", false},
        {"0", "1", "<Tempo>", "<Velocidade>", "<Velocidade>", false},
        {"2", "10", "362 dia(s), 9 hora(s), 17 min(s), 29 seg(s).", "10,079·c", "3.021.608 km/s",
         true},
        {"5", "", "<Tempo>", "<Velocidade>", "<Velocidade>", false},
    };
    // Carried from row to row: the "Infinito" and "0" rows still expect the hint of the first row,
    // and the last row expects the 362 days of the one before it.
    QString dica = Edit("TempoTotalReal1")->toolTip();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.fator) + " / " + caso.distancia);
        // No factor while the distance is set, so only the last write calculates.
        Escrever("FatorValor1", "");
        Escrever("DistaValor1", caso.distancia);
        Escrever("FatorValor1", caso.fator);
        if (caso.calculado)
            dica = U(caso.tempo);
        EXPECT_EQ(SaidasFDT(), (QStringList{U(caso.tempo), U(caso.multiplo), U(caso.real), dica}));
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

// The factor goes to the nearer end of 1..10 (11 and 10,5 to 10, -3 to 1) and the outputs are
// those of the replaced factor: at factor 1 a distance of 1 takes one year. The replacement itself
// must not raise a second message.
TEST_F(PaginaDobra, FdtFactorOutOfRangeIsResetAfterTheMessage)
{
    struct Caso {
        const char* entrada;
        // A negative factor can only be pasted here, since the key filter refuses the minus sign.
        bool digitado; // typed key by key; otherwise pasted
        const char* reposto;
        const char* tempo;
        const char* multiplo;
    };
    const Caso casos[] = {
        {"11", true, "10", "0 seg.", "Infinito"},
        {"-3", false, "1", "1 ano(s).", "1,000·c"},
        {"10,5", false, "10", "0 seg.", "Infinito"},
    };
    Escrever("DistaValor1", "1");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        QLineEdit* fator = Edit("FatorValor1");
        // Without this the typed keys would be added to the text left in the field, and "11" would
        // not be the whole entry.
        fator->clear();
        EntrarFatorForaDoIntervalo(fator, caso.entrada, caso.digitado);
        EXPECT_EQ(fator->text(), U(caso.reposto));
        EXPECT_EQ(Ler("TempoTotalReal1"), U(caso.tempo));
        EXPECT_EQ(Ler("VelocidadeMult1"), U(caso.multiplo));
    }
}

// A keyboard user types past the range: the real message box comes as the
// keys have been handled, and once it is answered the window's focus is in
// the field, which reads the reset factor.
TEST_F(PaginaDobra, TheRangeMessageLeavesTheFocusInTheField)
{
    respondedor_.UsarCaixas(RespondedorModal::Caixas::Reais);
    Mostrar();
    janela_->Paginas->setCurrentWidget(janela_->PaginaDobra);
    QLineEdit* fator = Edit("FatorValor1");
    fator->setFocus();
    fator->clear();
    QTest::keyClicks(fator, QStringLiteral("11"));
    AposOEvento();

    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Mensagens()[0].texto, kIntervalo);
    EXPECT_EQ(fator->text(), QStringLiteral("10"));
    EXPECT_EQ(Ler("VelocidadeMult1"), QStringLiteral("Infinito"));
    // The window's own focus: where the keys go when it is active again.
    EXPECT_EQ(janela_->focusWidget(), fator);
}

// Two texts set before the loop's turn (a screen reader's calls one after
// the other): the factor in range that came last stays, with no message.
TEST_F(PaginaDobra, AFactorBackInRangeBeforeTheMessageKeepsItsText)
{
    Escrever("DistaValor1", "1");
    Escrever("FatorValor1", "11");
    Escrever("FatorValor1", "5");
    AposOEvento();
    EXPECT_EQ(Ler("FatorValor1"), QStringLiteral("5"));
    EXPECT_EQ(Ler("VelocidadeMult1"), U("213,749·c"));
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(PaginaDobra, FdtNegativeDistanceIsRefusedButAFactorChangeStillUsesIt)
{
    Escrever("DistaValor1", "1");
    Escrever("FatorValor1", "5");
    const QStringList antes = SaidasFDT();

    // Written plainly or grouped as a spinner writes, a negative distance is refused.
    for (const char* negativa : {"-3", "-1.000"}) {
        SCOPED_TRACE(negativa);
        const qsizetype vistasAntes = Mensagens().size();
        Escrever("DistaValor1", negativa);
        EXPECT_EQ(Mensagens().size(), vistasAntes) << "the message came inside the change";
        AposOEvento();
        const QList<MensagemExibida> vistas = Mensagens().mid(vistasAntes);
        ASSERT_EQ(vistas.size(), 1);
        EXPECT_EQ(vistas[0].texto, kPositivo);
        EXPECT_EQ(vistas[0].icone, QMessageBox::Critical);
        EXPECT_EQ(Ler("DistaValor1"), U(negativa));
        EXPECT_EQ(SaidasFDT(), antes);
    }

    // The factor handler does not validate the distance: every count is
    // negative, so no part of the time is written, while the speeds show.
    Escrever("DistaValor1", "-3");
    const qsizetype vistasAntes = Mensagens().size();
    Escrever("FatorValor1", "2");
    EXPECT_EQ(SaidasFDT(), (QStringList{QString(), U("10,079·c"), U("3.021.608 km/s"), QString()}));
    EXPECT_EQ(Mensagens().size(), vistasAntes);
}

// At factor 1 the time in years equals the distance, so 10^19 light years would be 10^19 years,
// more than the 9,22 x 10^18 a signed 64-bit integer holds. The calculation then leaves the
// earlier outputs in place, with neither a placeholder nor a message.
TEST_F(PaginaDobra, FdtAbandonedCalculationKeepsTheOutputsSilently)
{
    struct Caso {
        const char* fatorInicial;
        const char* campo;
        const char* texto;
    };
    const Caso casos[] = {
        {"5", "FatorValor1", "0,1"},                  // cut speed 0.000
        {"1", "DistaValor1", "10000000000000000000"}, // years beyond 64 bits
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        Escrever("DistaValor1", "1");
        Escrever("FatorValor1", caso.fatorInicial);
        const QStringList antes = SaidasFDT();
        // The outputs must start as a computed time; if they were already placeholders, finding
        // them unchanged would prove little.
        ASSERT_FALSE(antes[0].startsWith(u'<'));
        Escrever(caso.campo, caso.texto);
        EXPECT_EQ(SaidasFDT(), antes);
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

// Factor 1 makes the years equal to the distance, which shows how the grouped text is read:
// "1.000" must count as a thousand, where a dot taken for a decimal separator would give one year.
// The time itself is written without grouping, and the comma in "1,000·c" is the decimal one.
TEST_F(PaginaDobra, FdtSpinnerStepToGroupedThousandCalculatesWithIt)
{
    Escrever("FatorValor1", "1");
    Escrever("DistaValor1", "999");
    ASSERT_EQ(Ler("TempoTotalReal1"), U("999 ano(s)."));

    QTest::keyClick(Edit("DistaValor1"), Qt::Key_Up);

    EXPECT_EQ(Ler("DistaValor1"), U("1.000"));
    EXPECT_EQ(Ler("TempoTotalReal1"), U("1000 ano(s)."));
    EXPECT_EQ(Ler("VelocidadeMult1"), U("1,000·c"));
}

// --- FTD ----------------------------------------------------------------------

// One year typed into each time field in that field's unit (a year is 365,25
// days) gives the distance of one year; then "Infinito" and the placeholder.
TEST_F(PaginaDobra, FtdReadsEachTimeFieldInItsUnit)
{
    // The same year in each unit: 365,25 days x 24 = 8766 hours, x 60 = 525960 minutes. The unused
    // fields hold "0", so each of the first four rows tests one field's conversion alone.
    struct Caso {
        const char* fator;
        const char* anos;
        const char* dias;
        const char* horas;
        const char* minutos;
        const char* distancia;
    };
    const Caso casos[] = {
        {"5", "1", "0", "0", "0", "213,749"},    {"5", "0", "365,25", "0", "0", "213,749"},
        {"5", "0", "0", "8766", "0", "213,749"}, {"5", "0", "0", "0", "525960", "213,749"},
        {"10", "1", "0", "0", "0", "Infinito"},  {"0", "1", "0", "0", "0", "<Distância>"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.fator) + " / " + caso.anos + " " + caso.dias + " " +
                     caso.horas + " " + caso.minutos);
        // The factor is emptied first and written last, so the distance read below comes from the
        // complete set of times and not from a mixture with the previous row.
        Escrever("FatorValor2", "");
        Escrever("TempoTotalReal2a", caso.anos);
        Escrever("TempoTotalReal2d", caso.dias);
        Escrever("TempoTotalReal2h", caso.horas);
        Escrever("TempoTotalReal2m", caso.minutos);
        Escrever("FatorValor2", caso.fator);
        EXPECT_EQ(Ler("DistaValor2"), U(caso.distancia));
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(PaginaDobra, FtdFactorOutOfRangeIsResetAfterTheMessage)
{
    struct Caso {
        const char* entrada;
        bool digitado;
        const char* reposto;
        const char* distancia;
    };
    const Caso casos[] = {
        {"11", true, "10", "Infinito"},
        {"-3", false, "1", "1,000"},
    };
    // Exactly one year in total, so a factor reset to 1 must give a distance of 1,000.
    Escrever("TempoTotalReal2a", "1");
    Escrever("TempoTotalReal2d", "0");
    Escrever("TempoTotalReal2h", "0");
    Escrever("TempoTotalReal2m", "0");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        QLineEdit* fator = Edit("FatorValor2");
        fator->clear();
        EntrarFatorForaDoIntervalo(fator, caso.entrada, caso.digitado);
        EXPECT_EQ(fator->text(), U(caso.reposto));
        EXPECT_EQ(Ler("DistaValor2"), U(caso.distancia));
    }
}

// --- DTF ----------------------------------------------------------------------

TEST_F(PaginaDobra, DtfReadsEachTimeFieldInItsUnitAndAnnouncesTheLimit)
{
    struct Caso {
        const char* distancia;
        const char* anos;
        const char* dias;
        const char* horas;
        const char* minutos;
        const char* fator;
        bool limite;
    };
    // One year in each time field's unit, then the limit (with its message)
    // and the placeholder.
    const Caso casos[] = {
        {"213", "1", "0", "0", "0", "4,994", false},
        {"213", "0", "365,25", "0", "0", "4,994", false},
        {"213", "0", "0", "8766", "0", "4,994", false},
        {"213", "0", "0", "0", "525960", "4,994", false},
        {"1881", "1", "0", "0", "0", "9,6+", true},
        {"0", "1", "0", "0", "0", "<Fator de Dobra>", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.distancia) + " / " + caso.anos + " " + caso.dias + " " +
                     caso.horas + " " + caso.minutos);
        // No distance while the time is set, so only the last write can reach the limit.
        Escrever("DistaValor3", "");
        Escrever("TempoTotalReal3a", caso.anos);
        Escrever("TempoTotalReal3d", caso.dias);
        Escrever("TempoTotalReal3h", caso.horas);
        Escrever("TempoTotalReal3m", caso.minutos);
        const qsizetype antes = Mensagens().size();
        Escrever("DistaValor3", caso.distancia);
        EXPECT_EQ(Ler("FatorValor3"), U(caso.fator));
        EXPECT_EQ(Mensagens().size(), antes) << "the message came inside the change";

        AposOEvento();
        const QList<MensagemExibida> vistas = Mensagens().mid(antes);
        ASSERT_EQ(vistas.size(), caso.limite ? 1 : 0);
        if (caso.limite) {
            EXPECT_EQ(vistas[0].texto, kLimite);
            EXPECT_EQ(vistas[0].icone, QMessageBox::Information);
        }
    }
}

TEST_F(PaginaDobra, DtfNegativeRatioKeepsTheFactorSilently)
{
    Escrever("TempoTotalReal3a", "1");
    Escrever("DistaValor3", "213");
    ASSERT_EQ(Ler("FatorValor3"), U("4,994"));

    // A distance of -5 over one year gives a negative ratio, and the factor of the previous
    // calculation stays.
    Escrever("DistaValor3", "-5");
    EXPECT_EQ(Ler("FatorValor3"), U("4,994"));
    Escrever("DistaValor3", "5");
    Escrever("TempoTotalReal3a", "-1");
    // This value comes from the valid step just before, 5 light years in one year, and not from
    // the first 4,994; so it shows both that the field was recalculated and that the negative time
    // then left it alone.
    EXPECT_EQ(Ler("FatorValor3"), U("1,620"));
    EXPECT_TRUE(Mensagens().isEmpty());
}

// --- Wiring and the key filter ------------------------------------------------

TEST_F(PaginaDobra, EveryInputRecalculatesItsOutput)
{
    const std::pair<const char*, const char*> ligacoes[] = {
        {"FatorValor1", "TempoTotalReal1"},  {"DistaValor1", "TempoTotalReal1"},
        {"FatorValor2", "DistaValor2"},      {"TempoTotalReal2a", "DistaValor2"},
        {"TempoTotalReal2d", "DistaValor2"}, {"TempoTotalReal2h", "DistaValor2"},
        {"TempoTotalReal2m", "DistaValor2"}, {"DistaValor3", "FatorValor3"},
        {"TempoTotalReal3a", "FatorValor3"}, {"TempoTotalReal3d", "FatorValor3"},
        {"TempoTotalReal3h", "FatorValor3"}, {"TempoTotalReal3m", "FatorValor3"},
    };
    for (const auto& [entrada, saida] : ligacoes) {
        SCOPED_TRACE(entrada);
        // A marker that no calculation writes: whatever replaces it, even a placeholder, proves
        // that the input is connected to this output.
        Escrever(saida, "?");
        // Inside 1..10, so that the factor fields accept it without a range message.
        Escrever(entrada, "2");
        EXPECT_NE(Ler(saida), U("?"));
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(PaginaDobra, KeyFilterOnEveryNumericEdit)
{
    const char* const edits[] = {
        "FatorValor1",      "DistaValor1",      "FatorValor2",      "TempoTotalReal2a",
        "TempoTotalReal2d", "TempoTotalReal2h", "TempoTotalReal2m", "DistaValor3",
        "TempoTotalReal3a", "TempoTotalReal3d", "TempoTotalReal3h", "TempoTotalReal3m",
        "DistaValorAL",
    };
    // If the paste shortcut got through the filter, this digit would appear in the field.
    QApplication::clipboard()->setText(QStringLiteral("7"));
    for (const char* nome : edits) {
        SCOPED_TRACE(nome);
        QLineEdit* edit = Edit(nome);
        edit->clear();
        for (char recusada : {'a', '-', '+', ' ', 'e'})
            QTest::keyClick(edit, recusada);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), QString());

        // The filter judges characters one at a time and not the number they form, so two
        // separators in one text are accepted.
        QTest::keyClicks(edit, QStringLiteral("1.5,2"));
        EXPECT_EQ(edit->text(), QStringLiteral("1.5,2"));
        // Keys that write no character still work: Backspace, cursor keys, Delete.
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), QStringLiteral("1.5,"));
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), QStringLiteral(".5,"));
        // Deleting at the start left the cursor there; it must be at the end again for the
        // composed digit to land after the comma.
        QTest::keyClick(edit, Qt::Key_End);
        // The paste shortcut's control character is refused like any other.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral(".5,"));
        // Composed characters pass the same filter.
        QInputMethodEvent composto;
        // An accented letter and a digit in one commit: the letter is dropped and the 7 kept, so
        // the filter works per character and does not reject the whole commit.
        composto.setCommitString(QStringLiteral("\u00e97"));
        QApplication::sendEvent(edit, &composto);
        EXPECT_EQ(edit->text(), QStringLiteral(".5,7"));
    }
    EXPECT_TRUE(Mensagens().isEmpty());
}

// The dot is accepted beside a decimal comma, but the comma is refused when the decimal separator
// is a dot or another character.
TEST_F(PaginaDobra, KeyFilterFollowsTheDecimalSeparatorInForce)
{
    struct Caso {
        const char* separador;
        char16_t tecla;
        bool aceita;
    };
    const Caso casos[] = {
        {",", u',', true},           {",", u'7', true},
        {",", u'.', true},           {",", u'\b', true},
        {",", u'x', false},          {",", u'\r', false},
        {",", u'\x16', false},       {",", u'\u0663', false}, // Ctrl+V; an Arabic-Indic digit
        {".", u',', false},          {".", u'.', true},
        {"\u066B", u'\u066B', true}, // a separator beyond Latin-1
        {"\u066B", u',', false},
    };
    for (const Caso& caso : casos) {
        // The key is named by its code number because several have no printable form: Return
        // appears as 13.
        SCOPED_TRACE(std::string(caso.separador) + " " + std::to_string(caso.tecla));
        Util::Configuracao().separadorDecimal = caso.separador;
        QChar tecla(caso.tecla);
        EXPECT_EQ(janela_->NumeroKeyPress(tecla), caso.aceita);
        // The key is passed by reference: a refused one comes back as the null character, an
        // accepted one unchanged.
        EXPECT_EQ(tecla, caso.aceita ? QChar(caso.tecla) : QChar());
    }
    // The loop changes the shared settings in place, so the comma is put back. The checks in the
    // loop are EXPECT and not ASSERT, so a failed row still reaches this line.
    Util::Configuracao().separadorDecimal = ",";
}

} // namespace
