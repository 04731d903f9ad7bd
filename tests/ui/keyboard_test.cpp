// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Everything the window does, done from the keyboard alone: real key events
// (QTest) on the real window, sent to whichever control has the focus. Tab
// and Shift+Tab go round every page and sub-page through each enabled
// control and back to the tab bars without getting stuck; the glyph buttons
// of the stardate page take the focus, show it and act on Space and Enter;
// and a walk with keys alone sets every input, presses every button and
// switches every page.
#include "window_fixture.h"

#include "calc/distances.h"
#include "calc/warp.h"
#include "widgets/spinner.h"

#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace {

class Teclado : public JanelaDeTeste {
  protected:
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        Mostrar();
        Tique(); // figures written: the back-conversion buttons are enabled
        janela_->Paginas->tabBar()->setFocus(Qt::TabFocusReason);
    }

    static QWidget* Foco() { return QApplication::focusWidget(); }

    // The control a focus widget belongs to, by name; the tab bars by their
    // page control's name.
    QString Nome(QWidget* foco) const
    {
        if (foco == janela_->Paginas->tabBar())
            return QStringLiteral("Paginas");
        if (foco == janela_->PaginaDobraPaginas->tabBar())
            return QStringLiteral("PaginaDobraPaginas");
        while (foco && foco->objectName().isEmpty()) // a picker's inner editor
            foco = foco->parentWidget();
        return foco ? foco->objectName() : QStringLiteral("(no focus)");
    }

    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) const
    {
        ASSERT_NE(Foco(), nullptr) << "no control has the focus";
        QTest::keyClick(Foco(), tecla, modificadores);
    }
    void Digitar(const QString& texto) const
    {
        ASSERT_NE(Foco(), nullptr) << "no control has the focus";
        QTest::keyClicks(Foco(), texto);
    }

    // The controls that Tab (or Shift+Tab) visits from the main tab bar until
    // it comes back there, each once; stops after `limite` keys.
    QStringList Volta(bool paraTras, int limite = 40) const
    {
        janela_->Paginas->tabBar()->setFocus(Qt::TabFocusReason);
        QStringList visitados;
        for (int i = 0; i < limite; ++i) {
            QTest::keyClick(Foco(), paraTras ? Qt::Key_Backtab : Qt::Key_Tab);
            if (Foco() == janela_->Paginas->tabBar())
                return visitados;
            // A picker's Tab goes through its day, month and year first.
            if (visitados.isEmpty() || visitados.last() != Nome(Foco()))
                visitados << Nome(Foco());
        }
        visitados << QStringLiteral("(never back on the main tab bar)");
        return visitados;
    }

    // Every control on the page shown that the keyboard can work on its own:
    // visible, enabled, taking the focus by Tab.
    QStringList Alcancaveis() const
    {
        QStringList nomes;
        for (QWidget* w : janela_->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
                w->focusProxy() || w == janela_->Paginas->tabBar())
                continue;
            const QString nome = Nome(w);
            if (!nomes.contains(nome))
                nomes << nome;
        }
        nomes.sort();
        return nomes;
    }

    // Makes the page (and sub-page) current from the keyboard: arrows on the
    // tab bars, as a user switches them.
    void IrPara(int pagina, int subPagina = -1) const
    {
        QTabBar* abas = janela_->Paginas->tabBar();
        abas->setFocus(Qt::TabFocusReason);
        while (abas->currentIndex() != pagina)
            Tecla(abas->currentIndex() < pagina ? Qt::Key_Right : Qt::Key_Left);
        if (subPagina < 0)
            return;
        Tecla(Qt::Key_Tab);
        QTabBar* subAbas = janela_->PaginaDobraPaginas->tabBar();
        ASSERT_EQ(Foco(), subAbas);
        while (subAbas->currentIndex() != subPagina)
            Tecla(subAbas->currentIndex() < subPagina ? Qt::Key_Right : Qt::Key_Left);
    }

    // Tab until the named control has the focus.
    void TabAte(const char* nome) const
    {
        for (int i = 0; i < 30 && Nome(Foco()) != QLatin1String(nome); ++i)
            Tecla(Qt::Key_Tab);
        ASSERT_EQ(Nome(Foco()).toStdString(), nome);
    }
};

QStringList Invertida(QStringList lista)
{
    std::reverse(lista.begin(), lista.end());
    return lista;
}

// Readable in a failure message.
std::string Lista(const QStringList& nomes)
{
    return nomes.join(QStringLiteral(", ")).toStdString();
}

// Each page's controls in their order, after the tab bars; Shift+Tab runs the
// same way back, and both come round to the main tab bar.
TEST_F(Teclado, TabGoesRoundEveryPageThroughEachEnabledControlAndBackToTheTabBar)
{
    const TAplicativo& j = *janela_;
    const QStringList data = {"OpcaoFormato",    "BotaoEditar", "DataEstelar",
                              "BotaoCalcularDE", "DataJuliana", "BotaoCalcularDJ"};
    const QStringList dataManual = {"OpcaoFormato",  "DataTerrestre",  "BotaoAjustar",
                                    "HoraTerrestre", "DataEstelar",    "BotaoCalcularDE",
                                    "DataJuliana",   "BotaoCalcularDJ"};
    const QStringList dataFiccional = {"OpcaoFormato",  "DataTerrestre", "BotaoAjustar",
                                       "HoraTerrestre", "DataEstelar",   "BotaoCalcularDE"};
    const QString sub = QStringLiteral("PaginaDobraPaginas");
    const struct {
        QWidget* pagina;
        QWidget* subPagina;
        QStringList ordem;
    } casos[] = {
        {j.PaginaDobra,
         j.PaginaDobraPagina1,
         {sub, "FatorValor1", "DistaValor1", "TempoTotalReal1", "VelocidadeMult1",
          "VelocidadeReal1"}},
        {j.PaginaDobra,
         j.PaginaDobraPagina2,
         {sub, "FatorValor2", "TempoTotalReal2a", "TempoTotalReal2d", "TempoTotalReal2h",
          "TempoTotalReal2m", "DistaValor2"}},
        {j.PaginaDobra,
         j.PaginaDobraPagina3,
         {sub, "FatorValor3", "TempoTotalReal3a", "TempoTotalReal3d", "TempoTotalReal3h",
          "TempoTotalReal3m", "DistaValor3"}},
        {j.PaginaDobra, j.PaginaDobraPagina4, {sub, "AjudaValor"}},
        {j.PaginaDistancias,
         nullptr,
         {"DistaValorAL", "DistaValorPC", "DistaValorUA", "DistaValorKM"}},
        {j.PaginaData, nullptr, data},
    };
    auto conferir = [this](const QStringList& ordem) {
        EXPECT_EQ(Lista(Volta(false)), Lista(ordem));
        EXPECT_EQ(Lista(Volta(true)), Lista(Invertida(ordem)));
        QStringList todos = ordem;
        todos.sort();
        EXPECT_EQ(Lista(Alcancaveis()), Lista(todos))
            << "a control Tab does not reach, or one it should skip";
    };
    for (const auto& caso : casos) {
        j.Paginas->setCurrentWidget(caso.pagina);
        if (caso.subPagina)
            j.PaginaDobraPaginas->setCurrentWidget(caso.subPagina);
        SCOPED_TRACE((caso.subPagina ? caso.subPagina : caso.pagina)->objectName().toStdString());
        conferir(caso.ordem);
    }
    {
        SCOPED_TRACE("manual mode");
        janela_->BotaoEditarClick();
        conferir(dataManual);
    }
    {
        SCOPED_TRACE("fictional stardate: the Julian day and its button are disabled");
        janela_->OpcaoFormato->click();
        conferir(dataFiccional);
    }
}

// From the main tab bar the keys reach the first field of the page shown;
// typed digits land there and are calculated.
TEST_F(Teclado, DigitsTypedAfterTabFromTheTabBarsLandInThePagesFirstField)
{
    IrPara(1, 0);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Nome(Foco()).toStdString(), "FatorValor1");
    Digitar(QStringLiteral("5")); // Tab selected the old text: the digit replaces it
    EXPECT_EQ(Ler("FatorValor1"), "5");
    EXPECT_EQ(Ler("TempoTotalReal1"), QString::fromStdString(Calc::CalculoDobra1("5", "1")->tempo));

    IrPara(2);
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Nome(Foco()).toStdString(), "DistaValorAL");
    Digitar(QStringLiteral("2"));
    EXPECT_EQ(Ler("DistaValorPC"), QString::fromStdString(Calc::CalculoDistaX("2")->parsecs));

    // And back out with Shift+Tab: the main tab bar, whose arrows switch pages.
    Tecla(Qt::Key_Backtab);
    EXPECT_EQ(Foco(), janela_->Paginas->tabBar());
}

TEST_F(Teclado, TheGlyphButtonsActOnSpaceAndEnterAndHandTheFocusOn)
{
    TabAte("BotaoEditar");
    Tecla(Qt::Key_Space);
    EXPECT_FALSE(ModoAutomatico());
    EXPECT_EQ(Nome(Foco()).toStdString(), "DataTerrestre")
        << "the focus goes to the date now to be set";

    TabAte("BotaoAjustar");
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(ModoAutomatico());
    EXPECT_EQ(Nome(Foco()).toStdString(), "BotaoEditar");
    Tecla(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(ModoAutomatico());

    // The back-conversions: the dialog opens with its field ready for typing.
    for (const char* botao : {"BotaoCalcularDJ", "BotaoCalcularDE"}) {
        SCOPED_TRACE(botao);
        bool aberto = false;
        AoAbrirDialogo([&](TDialogoData* dialogo) {
            aberto = true;
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo));
            EXPECT_EQ(Foco(), dialogo->EditData);
            Digitar(dialogo->windowTitle() == QLatin1String("Dia Juliano")
                        ? QStringLiteral("2460346")
                        : QStringLiteral("60346,250"));
            Tecla(Qt::Key_Return);
        });
        Mostrar(); // active again after the dialog before, as the desktop makes it
        janela_->Paginas->tabBar()->setFocus(Qt::TabFocusReason);
        TabAte(botao);
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(aberto);
    }
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 2, 5));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(6, 0));
    EXPECT_EQ(Ler("DataEstelar"), "60346,250");
    EXPECT_TRUE(Mensagens().isEmpty());
}

// A focused glyph button shows a frame; the mouse does not move the focus to it.
TEST_F(Teclado, AFocusedGlyphButtonShowsAFrameAndAClickLeavesTheFocusWhereItWas)
{
    QToolButton* botao = janela_->BotaoCalcularDE;
    const QImage semFoco = botao->grab().toImage();
    TabAte("BotaoCalcularDE");
    const QImage comFoco = botao->grab().toImage();
    // A frame: each of the four sides just inside the edge changes.
    const QRect borda = botao->rect().adjusted(1, 1, -2, -2);
    auto muda = [&](QPoint de, QPoint passo, int n) {
        int mudados = 0;
        for (QPoint p = de; n-- > 0; p += passo)
            mudados += comFoco.pixel(p) != semFoco.pixel(p);
        return mudados;
    };
    EXPECT_GT(muda(borda.topLeft(), {1, 0}, borda.width()), 0) << "top";
    EXPECT_GT(muda(borda.bottomLeft(), {1, 0}, borda.width()), 0) << "bottom";
    EXPECT_GT(muda(borda.topLeft(), {0, 1}, borda.height()), 0) << "left";
    EXPECT_GT(muda(borda.topRight(), {0, 1}, borda.height()), 0) << "right";

    janela_->DataEstelar->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(janela_->BotaoEditar, Qt::LeftButton);
    EXPECT_FALSE(ModoAutomatico());
    EXPECT_EQ(Foco(), janela_->DataEstelar);
}

// The whole program from the keys alone: every page, every input, every
// button, a spinner, the fictional switch, and the window's own keys.
TEST_F(Teclado, AKeyboardOnlyWalkWorksEveryFunction)
{
    // Stardate page: the switch, both modes, a picker.
    TabAte("OpcaoFormato");
    Tecla(Qt::Key_Space);
    EXPECT_TRUE(janela_->OpcaoFormato->isChecked());
    Tecla(Qt::Key_Space);
    EXPECT_FALSE(janela_->OpcaoFormato->isChecked());
    TabAte("BotaoEditar");
    Tecla(Qt::Key_Space);
    ASSERT_EQ(Nome(Foco()).toStdString(), "DataTerrestre");
    Tecla(Qt::Key_Up); // the day section
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2024, 5, 18));
    EXPECT_EQ(Ler("DataJuliana"), "2.460.449");

    // Warp sub-pages: each input typed, a spinner stepped by the arrow keys.
    IrPara(1, 0);
    TabAte("FatorValor1");
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Ler("FatorValor1"), "2");
    Tecla(Qt::Key_Tab);
    Digitar(QStringLiteral("4"));
    EXPECT_EQ(Ler("TempoTotalReal1"), QString::fromStdString(Calc::CalculoDobra1("2", "4")->tempo));

    IrPara(1, 1);
    TabAte("TempoTotalReal2d");
    Digitar(QStringLiteral("30"));
    EXPECT_EQ(Ler("DistaValor2"),
              QString::fromStdString(Calc::CalculoDobra2("1", "1", "30", "0", "0")->distancia));

    IrPara(1, 2);
    TabAte("DistaValor3");
    Digitar(QStringLiteral("20"));
    EXPECT_EQ(Ler("FatorValor3"),
              QString::fromStdString(Calc::CalculoDobra3("20", "1", "0", "0", "0")->fator));

    IrPara(1, 3);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Nome(Foco()).toStdString(), "AjudaValor");

    IrPara(2);
    TabAte("DistaValorAL");
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Ler("DistaValorKM"), QString::fromStdString(Calc::CalculoDistaX("2")->quilometros));

    // The window's keys: F1 the About message, Esc hides it.
    Tecla(Qt::Key_F1);
    ASSERT_EQ(Mensagens().size(), 1);
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(janela_->isVisible());
}

} // namespace
