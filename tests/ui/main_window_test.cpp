// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The main window's layout: every control by name in its place, with its
// look and initial state; the tab pages, the help page, the popup menu and the
// clock; hints that name what their control holds, hint inheritance, and the
// keyboard order.
#include "window_fixture.h"

#include "util/format_settings.h"
#include "widgets/bevel_panel.h"
#include "widgets/spinner.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolTip>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using JanelaPrincipal = JanelaDeTeste;
using DicasDaJanela = JanelaDeTeste;
using OrdemTab = JanelaDeTeste;

// Edits that the calculations write and the user cannot type into. The tests loop over this list,
// so a new result edit is checked for being empty and read-only at the start only once it is named
// here.
const char* const kResultados[] = {
    "DataJuliana", "DataEstelar", "TempoTotalReal1", "VelocidadeMult1", "VelocidadeReal1",
    "DistaValor2", "FatorValor3", "DistaValorPC",    "DistaValorUA",    "DistaValorKM"};

// Edits the user types into. The tests below require each of them to have a hint of its own and
// not to be read-only.
const char* const kEntradas[] = {
    "FatorValor1",      "DistaValor1",      "FatorValor2", "TempoTotalReal2a", "TempoTotalReal2d",
    "TempoTotalReal2h", "TempoTotalReal2m", "DistaValor3", "TempoTotalReal3a", "TempoTotalReal3d",
    "TempoTotalReal3h", "TempoTotalReal3m", "DistaValorAL"};

// Controls that name one quantity on several pages.
const QStringList kMesmaGrandeza[][2] = {
    // labels, edits
    {{"FatorTitulo1", "FatorTitulo2", "FatorTitulo3"},
     {"FatorValor1", "FatorValor2", "FatorValor3"}},
    {{"DistanciaTitulo1", "DistanciaTitulo2", "DistanciaTitulo3", "DistanciaTituloAL"},
     {"DistaValor1", "DistaValor2", "DistaValor3", "DistaValorAL"}},
    {{"TempoTitulo1", "TempoTitulo2", "TempoTitulo3"}, {}},
    {{"TempoTitulo2a", "TempoTitulo3a"}, {"TempoTotalReal2a", "TempoTotalReal3a"}},
    {{"TempoTitulo2d", "TempoTitulo3d"}, {"TempoTotalReal2d", "TempoTotalReal3d"}},
    {{"TempoTitulo2h", "TempoTitulo3h"}, {"TempoTotalReal2h", "TempoTotalReal3h"}},
    {{"TempoTitulo2m", "TempoTitulo3m"}, {"TempoTotalReal2m", "TempoTotalReal3m"}},
};

// What the tooltip shows when the mouse rests over the widget.
void Pairar(QWidget* alvo)
{
    // The event is sent straight to the widget, so there is no waiting for the hover delay. When a
    // widget has no hint, Qt offers the same event to its parent and so on upwards, which is how
    // the inheritance tests below get their results.
    const QPoint ponto = alvo->rect().center();
    QHelpEvent evento(QEvent::ToolTip, ponto, alvo->mapToGlobal(ponto));
    QApplication::sendEvent(alvo, &evento);
}

// The named fields that Tab visits from `primeiro`, each once.
QStringList Percorrer(QWidget* primeiro, int passos)
{
    // Gives back the fields in the order visited. The walk may come round to the start and list a
    // field again, so callers compare just the beginning of the list.
    QStringList visitados;
    primeiro->setFocus(Qt::TabFocusReason);
    // The limit counts Tab presses, not fields: buttons, tab bars and the sections inside a picker
    // use up steps too. Callers must therefore pass more steps than the fields they expect.
    for (int i = 0; i < passos; ++i) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco)
            break;
        // Compound controls (pickers) focus an inner editor.
        while (foco && foco->objectName().isEmpty())
            foco = foco->parentWidget();
        // Buttons and tab bars are passed over. If the climb found no named ancestor, foco is null
        // here; the casts then give null as well, and the name is not read.
        const bool campo = qobject_cast<QLineEdit*>(foco) || qobject_cast<QDateTimeEdit*>(foco) ||
                           qobject_cast<QCheckBox*>(foco);
        // Tab moves through the day, month and year of a picker before leaving it, so the same
        // name turns up several times in a row and is kept once.
        if (campo && (visitados.isEmpty() || visitados.last() != foco->objectName()))
            visitados << foco->objectName();
        // The key goes to the widget that really has the focus, which may be a picker's inner
        // editor, and not to the named ancestor found above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return visitados;
}

// --- Window ----------------------------------------------------------------

TEST_F(JanelaPrincipal, OwnsTheHiddenDateDialogThatTheProgramNames)
{
    // Must hold before the dialog is used below; the two globals are compared by address with the
    // window and the dialog it owns.
    ASSERT_NE(janela_->Dialogo(), nullptr);
    EXPECT_EQ(DialogoData, janela_->Dialogo());
    EXPECT_EQ(Aplicativo, janela_.get());
    EXPECT_FALSE(janela_->Dialogo()->isVisible());
    // Destroying the window must also clear both globals, so that neither is left pointing at a
    // dead object. From here on the fixture holds no window and janela_ must not be dereferenced.
    janela_.reset();
    EXPECT_EQ(DialogoData, nullptr);
    EXPECT_EQ(Aplicativo, nullptr);
}

TEST_F(JanelaPrincipal, IsAFixedSizeAlwaysOnTopWindowWithACloseBoxOnly)
{
    EXPECT_EQ(janela_->objectName(), "Aplicativo");
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(janela_->minimumSize(), QSize(244, 232));
    EXPECT_EQ(janela_->maximumSize(), QSize(244, 232));
    const Qt::WindowFlags bandeiras = janela_->windowFlags();
    EXPECT_TRUE(bandeiras & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bandeiras & Qt::WindowCloseButtonHint);
    // With this hint Qt drops its default title bar buttons and uses the ones asked for, which is
    // why the minimize and maximize hints can be absent.
    EXPECT_TRUE(bandeiras & Qt::CustomizeWindowHint);
    EXPECT_FALSE(bandeiras & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(bandeiras & Qt::WindowMaximizeButtonHint);
}

TEST_F(JanelaPrincipal, UsesLiberationSansAndItsNarrowFaceAtElevenPixels)
{
    struct Caso {
        const char* nome;
        const char* familia;
        bool negrito;
    };
    const Caso casos[] = {
        {"Aplicativo", "Liberation Sans", false},
        {"FatorValor1", "Liberation Sans", false},
        {"DataConvencionalTitulo", "Liberation Sans", false},
        {"DataEstelarTitulo", "Liberation Sans", true},
        {"DataJuliana", "Liberation Sans", false},
        {"DataEstelar", "Liberation Sans", true},
        {"TempoTotalReal1", "Liberation Sans Narrow", false},
        {"DistaValor2", "Liberation Sans Narrow", false},
        {"FatorValor3", "Liberation Sans Narrow", false},
        {"DistaValorKM", "Liberation Sans Narrow", false},
        {"AjudaValor", "Liberation Sans Narrow", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The window itself is taken from the fixture; the other names are looked up as controls.
        QWidget* controle = QLatin1String(caso.nome) == QLatin1String("Aplicativo")
                                ? janela_.get()
                                : Controle(QString::fromLatin1(caso.nome));
        ASSERT_NE(controle, nullptr);
        // QFont::family gives the family asked for, not the one the system found for it, so this
        // checks the request and does not prove that the font is installed.
        EXPECT_EQ(controle->font().family(), QString::fromLatin1(caso.familia));
        // pixelSize is -1 for a font set in points, so this also shows that the size is set in
        // pixels and does not grow with the screen's resolution.
        EXPECT_EQ(controle->font().pixelSize(), 11);
        EXPECT_EQ(controle->font().bold(), caso.negrito);
    }
}

// --- Pages -----------------------------------------------------------------

TEST_F(JanelaPrincipal, PagesInOrderWithTabsBelowAndFlatSubPageTabsAbove)
{
    auto* paginas = Controle<QTabWidget>("Paginas");
    ASSERT_NE(paginas, nullptr);
    EXPECT_EQ(paginas->parentWidget(), janela_.get());
    // The tab control covers the whole 244 by 232 window, so its tab bar and pages have to share
    // that space.
    EXPECT_EQ(paginas->geometry(), QRect(0, 0, 244, 232));
    EXPECT_EQ(paginas->tabPosition(), QTabWidget::South);
    const QStringList nomes = {"PaginaData", "PaginaDobra", "PaginaDistancias"};
    const QStringList abas = {"Data Estelar", "Dobra Espacial", "Distâncias"};
    // Stops the test on a wrong count, because the loop dereferences the page at each index.
    ASSERT_EQ(paginas->count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(paginas->widget(i)->objectName(), nomes[i]);
        EXPECT_EQ(paginas->tabText(i), abas[i]);
    }
    EXPECT_EQ(paginas->currentWidget()->objectName(), "PaginaData");

    auto* dobra = Controle<QTabWidget>("PaginaDobraPaginas");
    ASSERT_NE(dobra, nullptr);
    EXPECT_EQ(dobra->parentWidget(), Controle("PaginaDobra"));
    EXPECT_EQ(dobra->tabPosition(), QTabWidget::North);
    // Document mode leaves out the frame around the pages, which gives the inner tabs their flat
    // look.
    EXPECT_TRUE(dobra->documentMode());
    const QStringList subNomes = {"PaginaDobraPagina1", "PaginaDobraPagina2", "PaginaDobraPagina3",
                                  "PaginaDobraPagina4"};
    const QStringList subAbas = {"FDT", "FTD", "DTF", "Ajuda"};
    ASSERT_EQ(dobra->count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dobra->widget(i)->objectName(), subNomes[i]);
        EXPECT_EQ(dobra->tabText(i), subAbas[i]);
    }
    EXPECT_EQ(dobra->currentWidget()->objectName(), "PaginaDobraPagina1");
}

TEST_F(JanelaPrincipal, TheThreeTabCaptionsFitTheWindowWidth)
{
    Mostrar();
    QTabBar* abas = Controle<QTabWidget>("Paginas")->tabBar();
    for (int i = 0; i < abas->count(); ++i) {
        SCOPED_TRACE(i);
        // QRect::right is left + width - 1, so 243 is the last pixel column of a window 244 pixels
        // wide.
        EXPECT_LE(abas->tabRect(i).right(), 243);
        const int texto = abas->fontMetrics().horizontalAdvance(abas->tabText(i));
        // The bare text width is a lower bound, since the tab also needs padding. A narrower tab
        // could not show its caption whole.
        EXPECT_GE(abas->tabRect(i).width(), texto);
    }
}

TEST_F(JanelaPrincipal, BackgroundPanelsFillTheirPagesAndTheControlsFitInThem)
{
    Mostrar();
    struct Caso {
        const char* painel;
        const char* pagina;
        QSize minimo; // the room the panel's controls take
    };
    // Pages of the warp tab control have less room than the main ones, 228 by 173 against 236 by
    // 204, because they sit inside a second tab control. These are minimums; the exact size is
    // compared with the page itself.
    const Caso casos[] = {
        {"FundoData", "PaginaData", {236, 204}},
        {"FundoDistancias", "PaginaDistancias", {236, 204}},
        {"FundoDobra1", "PaginaDobraPagina1", {228, 173}},
        {"FundoDobra2", "PaginaDobraPagina2", {228, 173}},
        {"FundoDobra3", "PaginaDobraPagina3", {228, 173}},
        {"FundoDobra4", "PaginaDobraPagina4", {228, 173}},
    };
    auto* paginas = Controle<QTabWidget>("Paginas");
    auto* dobra = Controle<QTabWidget>("PaginaDobraPaginas");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.painel);
        QWidget* pagina = Controle(QString::fromLatin1(caso.pagina));
        // Laid out only while shown.
        if (paginas->indexOf(pagina) >= 0)
            paginas->setCurrentWidget(pagina);
        else {
            // The panel's page is not one of the main tab control, so it is a warp sub-page. Both
            // levels must be switched, since a sub-page is shown only while the warp page is.
            paginas->setCurrentWidget(Controle("PaginaDobra"));
            dobra->setCurrentWidget(pagina);
        }
        // Lets pending layout requests run; without it the geometry read below could be the one
        // from before the switch.
        QApplication::processEvents();
        auto* painel = Controle<QFrame>(QString::fromLatin1(caso.painel));
        ASSERT_NE(painel, nullptr);
        EXPECT_EQ(painel->parentWidget(), pagina);
        // The panel's geometry is in its page's coordinates, so equality with the page's rect
        // means it starts at 0,0 and leaves no strip uncovered.
        EXPECT_EQ(painel->geometry(), pagina->rect());
        EXPECT_GE(painel->width(), caso.minimo.width());
        EXPECT_GE(painel->height(), caso.minimo.height());
    }
    // The help memo fills its panel inside the bevels and the border.
    auto* memo = Controle<QPlainTextEdit>("AjudaValor");
    QWidget* fundo = Controle("FundoDobra4");
    EXPECT_EQ(memo->parentWidget(), fundo);
    // Six pixels are taken from each side: in a panel of 228 by 173 the memo would be 216 by 161.
    // A change to the bevels or the border has to be matched here.
    EXPECT_EQ(memo->geometry(), fundo->rect().adjusted(6, 6, -6, -6));
}

TEST_F(JanelaPrincipal, TheHelpPageShowsTheHelpTextWithEveryLineWithinTheMemo)
{
    Mostrar();
    janela_->Paginas->setCurrentWidget(janela_->PaginaDobra);
    janela_->PaginaDobraPaginas->setCurrentWidget(janela_->PaginaDobraPagina4);
    QPlainTextEdit* memo = janela_->AjudaValor;
    ASSERT_TRUE(memo->isVisible());

    const QString texto = memo->toPlainText();
    EXPECT_TRUE(texto.startsWith("Entre com os parâmetros:")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("ATENÇÃO:"));
    // It explains the modes of the three calculation tabs.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(texto.contains(janela_->PaginaDobraPaginas->tabText(i))) << i;

    // Every line is whole on screen: none wraps and none needs scrolling sideways.
    const int largura = memo->viewport()->width() - 2 * qCeil(memo->document()->documentMargin());
    // The usable width above is the viewport's less the document margin on both sides. Measuring
    // with the memo's own font makes the comparison valid for the text as drawn.
    const QFontMetrics metricas = memo->fontMetrics();
    // toPlainText breaks lines where the text itself does, not where the memo wraps, so every
    // piece measured here is a full line as written.
    for (const QString& linha : texto.split(QLatin1Char('\n'))) {
        SCOPED_TRACE(linha.toStdString());
        EXPECT_LE(metricas.horizontalAdvance(linha), largura);
    }
    EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(memo->isReadOnly());
    // A vertical bar that is always there takes the same width whatever the length of the text, so
    // the room for a line does not depend on how many lines there are.
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// --- Controls --------------------------------------------------------------

// Every control by panel, row by row from the top, each row left to right:
// a label naming a field, the field, its spinner or button, a unit label.
// The places themselves are the layout's; what holds them together is
// checked here: every control inside its panel, the rows in this order with
// their controls centred on one line, neighbours close but apart, and the
// fields of a panel in one column.
struct Painel {
    // The object name of the panel, followed by its rows. The first name of a row is the reference
    // for the row's vertical centre, and the order in a row is left to right.
    const char* nome;
    std::vector<std::vector<const char*>> linhas;
};
// A new control has to be added here in its visual place, because the test also compares each
// panel's direct children with its table. FundoDataControles appears twice: as a control of
// FundoData and as a panel with rows of its own.
const Painel kPaineis[] = {
    {"FundoData", {{"DataExtn"}, {"FundoDataControles"}, {"OpcaoFormato"}}},
    {"FundoDataControles",
     {{"DataConvencionalTitulo", "DataTerrestre", "BotaoAjustar"},
      {"HoraConvencionalTitulo", "HoraTerrestre", "BotaoEditar"},
      {"DataJulianaTitulo", "DataJuliana", "BotaoCalcularDJ"},
      {"DataEstelarTitulo", "DataEstelar", "BotaoCalcularDE"}}},
    {"FundoDobra1",
     {{"FatorTitulo1", "FatorValor1", "FatorAjuste1"},
      {"DistanciaTitulo1", "DistaValor1", "DistanciaAjuste1"},
      {"Separador1"},
      {"TempoTitulo1", "TempoTotalReal1"},
      {"VelocidadeTitulo1", "VelocidadeMult1"},
      {"VelocidadeReal1"}}},
    {"FundoDobra2",
     {{"FatorTitulo2", "FatorValor2", "FatorAjuste2"},
      {"TempoTitulo2", "TempoTotalReal2a", "TempoAjuste2a", "TempoTitulo2a"},
      {"TempoTotalReal2d", "TempoAjuste2d", "TempoTitulo2d"},
      {"TempoTotalReal2h", "TempoAjuste2h", "TempoTitulo2h"},
      {"TempoTotalReal2m", "TempoAjuste2m", "TempoTitulo2m"},
      {"Separador2"},
      {"DistanciaTitulo2", "DistaValor2"}}},
    {"FundoDobra3",
     {{"DistanciaTitulo3", "DistaValor3", "FatorAjuste3"},
      {"TempoTitulo3", "TempoTotalReal3a", "TempoAjuste3a", "TempoTitulo3a"},
      {"TempoTotalReal3d", "TempoAjuste3d", "TempoTitulo3d"},
      {"TempoTotalReal3h", "TempoAjuste3h", "TempoTitulo3h"},
      {"TempoTotalReal3m", "TempoAjuste3m", "TempoTitulo3m"},
      {"Separador3"},
      {"FatorTitulo3", "FatorValor3"}}},
    {"FundoDistancias",
     {{"DistanciaTituloAL", "DistaValorAL", "DistanciaAjusteAL"},
      {"Separador4"},
      {"DistanciaTituloPC", "DistaValorPC"},
      {"DistanciaTituloUA", "DistaValorUA"},
      {"DistanciaTituloKM", "DistaValorKM"}}},
};

TEST_F(JanelaPrincipal, EveryControlSitsInItsPanelInItsRowAndColumn)
{
    Mostrar();
    for (const Painel& painel : kPaineis) {
        SCOPED_TRACE(painel.nome);
        auto* pai = Controle<Controles::PainelChanfrado>(QString::fromLatin1(painel.nome));
        ASSERT_NE(pai, nullptr);
        // A page's panels are laid out while the page is shown.
        for (QWidget* w = pai; w; w = w->parentWidget()) {
            // Climbs from the panel to the window and brings forward each page met on the way. For
            // FundoDobra2 it finds the sub-page in the inner tab control and then, higher up, the
            // warp page in the main one; for FundoDataControles it passes FundoData before
            // reaching the page.
            if (janela_->PaginaDobraPaginas->indexOf(w) >= 0) {
                janela_->Paginas->setCurrentWidget(janela_->PaginaDobra);
                janela_->PaginaDobraPaginas->setCurrentWidget(w);
            } else if (janela_->Paginas->indexOf(w) >= 0) {
                janela_->Paginas->setCurrentWidget(w);
            }
        }
        QApplication::processEvents();
        QStringList naTabela;
        // Inside the bevels and the border.
        const int margem = pai->Margem();
        const QRect dentro = pai->rect().adjusted(margem, margem, -margem, -margem);
        // Empty until the first field of the panel is met; that field sets the column, and every
        // later one must start at the same x. It is declared per panel, so panels may differ.
        std::optional<int> colunaDosCampos;
        // Lies above any row inside the panel, so the first row passes the order check. After that
        // each row's centre must be strictly lower on screen than the one before.
        int centroAcima = -1;
        for (const std::vector<const char*>& linha : painel.linhas) {
            SCOPED_TRACE(linha.front());
            const QWidget* anterior = nullptr;
            const int centro =
                Controle(QString::fromLatin1(linha.front()))->geometry().center().y();
            EXPECT_GT(centro, centroAcima) << "rows out of order";
            centroAcima = centro;
            for (const char* nome : linha) {
                SCOPED_TRACE(nome);
                naTabela << QString::fromLatin1(nome);
                QWidget* controle = Controle(QString::fromLatin1(nome));
                ASSERT_NE(controle, nullptr);
                EXPECT_EQ(controle->parentWidget(), pai);
                const QRect g = controle->geometry();
                EXPECT_TRUE(dentro.contains(g)) << "outside " << dentro.x() << "," << dentro.y()
                                                << " " << dentro.width() << "x" << dentro.height();
                // One line: the same vertical centre, to the pixel's rounding.
                EXPECT_LE(std::abs(g.center().y() - centro), 1);
                if (anterior) {
                    // The gap in free pixels; the extra 1 is needed because right() is the last
                    // pixel inside. A neighbour starting at 100 with width 50 has right() 149, so
                    // a control starting at 150 has a gap of 0 and one at 154 a gap of 4.
                    const int folga = g.left() - anterior->geometry().right() - 1;
                    EXPECT_GE(folga, 0) << "overlaps " << anterior->objectName().toStdString();
                    EXPECT_LE(folga, 4) << "apart from " << anterior->objectName().toStdString();
                }
                anterior = controle;
                // QDateTimeEdit also covers the date and time pickers, which derive from it.
                // Labels, buttons and spinners are left out, since they stand on either side of
                // the column.
                if (qobject_cast<QLineEdit*>(controle) || qobject_cast<QDateTimeEdit*>(controle)) {
                    if (!colunaDosCampos)
                        colunaDosCampos = g.left();
                    EXPECT_EQ(g.left(), *colunaDosCampos) << "out of the fields' column";
                }
            }
        }
        // Every control of the panel is in the table.
        QStringList filhos;
        // Direct children only, so the controls inside FundoDataControles are not counted as
        // FundoData's, nor the inner editors of the pickers as the panel's.
        for (const QWidget* filho : pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            filhos << filho->objectName();
        filhos.sort();
        naTabela.sort();
        // Both lists are sorted, so the order does not matter here. A control missing from the
        // table, one too many in it and a name given twice all make them differ.
        EXPECT_EQ(filhos, naTabela);
    }
}

TEST_F(JanelaPrincipal, LabelsShowTheirWholeText)
{
    for (QLabel* rotulo : janela_->findChildren<QLabel*>()) {
        // DataExtn is left out because its text is empty until the first tick. Labels without a
        // name are skipped too.
        if (rotulo->objectName().isEmpty() || rotulo->objectName() == "DataExtn")
            continue;
        SCOPED_TRACE(rotulo->objectName().toStdString());
        EXPECT_FALSE(rotulo->text().isEmpty());
        EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()));
    }
    auto* opcao = Controle<QCheckBox>("OpcaoFormato");
    EXPECT_FALSE(opcao->text().isEmpty());
    // The size hint is used here because a check box needs room for its box and the gap as well as
    // the text.
    EXPECT_GE(opcao->width(), opcao->sizeHint().width());
}

TEST_F(JanelaPrincipal, OneQuantityIsLabelledAndHintedAlikeOnEveryPage)
{
    // Each entry is a pair of lists, unpacked as labels and edits. The first name in a list is the
    // reference for the others, so neither the wording of a label nor that of a hint is fixed
    // here.
    for (const auto& [rotulos, edits] : kMesmaGrandeza) {
        SCOPED_TRACE(rotulos.first().toStdString());
        const QString texto = Controle<QLabel>(rotulos.first())->text();
        for (const QString& nome : rotulos)
            EXPECT_EQ(Controle<QLabel>(nome)->text(), texto) << nome.toStdString();
        // The overall time titles have no single edit of their own: the time is split into four
        // fields, which have entries of their own in the table.
        if (edits.isEmpty())
            continue;
        const QString dica = Controle(edits.first())->toolTip();
        EXPECT_FALSE(dica.isEmpty());
        for (const QString& nome : edits)
            EXPECT_EQ(Controle(nome)->toolTip(), dica) << nome.toStdString();
    }
}

TEST_F(JanelaPrincipal, HintsNameWhatTheirControlHoldsOrDoes)
{
    for (const char* nome : kEntradas) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(Controle(nome)->toolTip().isEmpty());
    }
    for (const char* nome : {"TempoTotalReal1", "VelocidadeMult1", "VelocidadeReal1",
                             "DistaValorPC", "DistaValorUA", "DistaValorKM", "OpcaoFormato"}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(Controle(nome)->toolTip().isEmpty());
    }

    // A spinner's hint names the quantity of the edit it steps.
    for (AjusteNumerico* ajuste : janela_->findChildren<AjusteNumerico*>()) {
        SCOPED_TRACE(ajuste->objectName().toStdString());
        // Stops the test for a spinner without an edit, because the next line reads that edit's
        // hint.
        ASSERT_NE(ajuste->Associado(), nullptr);
        // The quantity is the first word of the edit's hint in lower case, so a hint starting with
        // "Distância" would give "distância". The hint of an input must therefore begin with its
        // quantity, and the spinner's must use that word in lower case.
        const QString grandeza = ajuste->Associado()->toolTip().section(' ', 0, 0).toLower();
        EXPECT_FALSE(grandeza.isEmpty());
        EXPECT_TRUE(ajuste->toolTip().contains(grandeza)) << ajuste->toolTip().toStdString();
    }

    // A calculation sub-page's hint spells out its tab: "Fator-Distância -> Tempo" is FDT.
    const QTabWidget* modos = janela_->PaginaDobraPaginas;
    // Stops at three because the fourth tab is the help page, whose caption is a plain word and
    // not made of initials.
    for (int i = 0; i < 3; ++i) {
        const QString dica = modos->widget(i)->toolTip();
        SCOPED_TRACE(dica.toStdString());
        QString iniciais;
        // Splitting at anything that is not a Unicode letter keeps accented words whole. With
        // plain ASCII letters "Distância" would break at the accent into "Dist" and "ncia", and
        // the initials would be "FDnT" instead of "FDT".
        for (const QString& palavra :
             dica.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts))
            iniciais += palavra.front();
        EXPECT_EQ(iniciais, modos->tabText(i));
    }

    // A back-conversion button names the field it converts from.
    const std::pair<QToolButton*, QLabel*> conversoes[] = {
        {janela_->BotaoCalcularDJ, janela_->DataJulianaTitulo},
        {janela_->BotaoCalcularDE, janela_->DataEstelarTitulo},
    };
    for (const auto& [botao, rotulo] : conversoes) {
        SCOPED_TRACE(botao->objectName().toStdString());
        // The field's label without its colon, in lower case, must occur in the button's hint.
        // Renaming a label therefore means changing the hint as well.
        const QString campo = rotulo->text().remove(QLatin1Char(':')).toLower();
        EXPECT_TRUE(botao->toolTip().contains(campo)) << botao->toolTip().toStdString();
    }
    EXPECT_TRUE(janela_->BotaoAjustar->toolTip().contains("automaticamente"));
    EXPECT_TRUE(janela_->BotaoEditar->toolTip().contains("manualmente"));

    // The speed in km/s is the one whose hint says so.
    Escrever("FatorValor1", "5");
    // The unit is the last word of a calculated speed, so an input has to be written first: the
    // result edits start empty.
    const QString unidade = Ler("VelocidadeReal1").section(' ', -1);
    ASSERT_EQ(unidade, "km/s");
    EXPECT_TRUE(Edit("VelocidadeReal1")->toolTip().contains(unidade));
    EXPECT_FALSE(Edit("VelocidadeMult1")->toolTip().contains(unidade));
}

TEST_F(JanelaPrincipal, ResultEditsAreEmptyReadOnlyOnButtonFaceAndInputsAreNot)
{
    for (const char* nome : kResultados) {
        SCOPED_TRACE(nome);
        auto* edit = Controle<QLineEdit>(QString::fromLatin1(nome));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->text().isEmpty()); // nothing is calculated before the first tick
        EXPECT_TRUE(edit->isReadOnly());
        // The background equals the button colour of the same palette, so the check follows the
        // theme instead of a fixed colour.
        EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button));
        // Read-only edits still take the focus by Tab, so results can be reached from the
        // keyboard; the tab order tests rely on it.
        EXPECT_NE(edit->focusPolicy() & Qt::TabFocus, 0);
    }
    EXPECT_TRUE(janela_->DataExtn->text().isEmpty());
    for (const char* nome : kEntradas) {
        SCOPED_TRACE(nome);
        auto* edit = Controle<QLineEdit>(QString::fromLatin1(nome));
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->isReadOnly());
    }
}

TEST_F(JanelaPrincipal, TypingIntoAResultEditChangesNothing)
{
    auto* edit = Controle<QLineEdit>("TempoTotalReal1");
    QTest::keyClicks(edit, "123");
    // The edit was empty before the keys because nothing has been calculated yet, so an empty text
    // shows that none of the digits got in.
    EXPECT_EQ(edit->text(), "");
}

// Each input starts at its spinner's position, so that the first arrow click
// steps from the number shown.
TEST_F(JanelaPrincipal, SpinnersAreBoundWithTheirRangesAndPositions)
{
    struct Caso {
        const char* nome;
        const char* edit;
        int minimo, maximo, posicao;
    };
    // Factors and distances start at 1 and cannot go lower, while time parts may be 0; of those,
    // only the field ending in "a" starts at 1. FatorAjuste3 steps the distance DistaValor3, not a
    // factor, so go by the edit column and not by the spinner's name.
    const Caso casos[] = {
        {"FatorAjuste1", "FatorValor1", 1, 10, 1},
        {"DistanciaAjuste1", "DistaValor1", 1, 32767, 1},
        {"FatorAjuste2", "FatorValor2", 1, 10, 1},
        {"TempoAjuste2a", "TempoTotalReal2a", 0, 999, 1},
        {"TempoAjuste2d", "TempoTotalReal2d", 0, 999, 0},
        {"TempoAjuste2h", "TempoTotalReal2h", 0, 999, 0},
        {"TempoAjuste2m", "TempoTotalReal2m", 0, 999, 0},
        {"FatorAjuste3", "DistaValor3", 1, 32767, 1},
        {"TempoAjuste3a", "TempoTotalReal3a", 0, 999, 1},
        {"TempoAjuste3d", "TempoTotalReal3d", 0, 999, 0},
        {"TempoAjuste3h", "TempoTotalReal3h", 0, 999, 0},
        {"TempoAjuste3m", "TempoTotalReal3m", 0, 999, 0},
        {"DistanciaAjusteAL", "DistaValorAL", 1, 32767, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto* ajuste = Controle<AjusteNumerico>(QString::fromLatin1(caso.nome));
        ASSERT_NE(ajuste, nullptr);
        EXPECT_EQ(ajuste->Associado(), Controle<QLineEdit>(QString::fromLatin1(caso.edit)));
        EXPECT_EQ(ajuste->Minimo(), caso.minimo);
        EXPECT_EQ(ajuste->Maximo(), caso.maximo);
        EXPECT_EQ(ajuste->Posicao(), caso.posicao);
        // The text of the edit must match the spinner's position from the start. If it did not,
        // the first step would jump to a number unrelated to the one on screen.
        EXPECT_EQ(Ler(caso.edit), QString::number(caso.posicao));
    }
}

TEST_F(JanelaPrincipal, StardatePageStartsInAutomaticCivilMode)
{
    auto* data = Controle<QDateEdit>("DataTerrestre");
    auto* hora = Controle<QTimeEdit>("HoraTerrestre");
    EXPECT_FALSE(data->isEnabled());
    EXPECT_FALSE(hora->isEnabled());
    // The pickers hold this fixed moment until a tick or the user changes it, which makes the
    // start predictable whatever the clock says.
    EXPECT_EQ(data->date(), QDate(2000, 1, 1));
    EXPECT_EQ(hora->time(), QTime(0, 0, 0));
    // The separators are quoted so that QDateTimeEdit shows them as they are and cannot take them
    // for format letters.
    EXPECT_EQ(data->displayFormat(), "dd'/'MM'/'yyyy");
    EXPECT_EQ(hora->displayFormat(), "HH':'mm':'ss");
    EXPECT_EQ(data->minimumDate(), QDate(1752, 9, 14));
    EXPECT_EQ(data->maximumDate(), QDate(9999, 12, 31));
    EXPECT_TRUE(data->calendarPopup());
    EXPECT_FALSE(Controle("BotaoAjustar")->isEnabled());
    EXPECT_TRUE(Controle("BotaoEditar")->isEnabled());
    // The back-conversion buttons start disabled; they are enabled once a tick has written the
    // figures. In automatic mode it is the edit button, not the adjust button, that can be
    // pressed.
    EXPECT_FALSE(Controle("BotaoCalcularDJ")->isEnabled());
    EXPECT_FALSE(Controle("BotaoCalcularDE")->isEnabled());
    EXPECT_FALSE(Controle<QCheckBox>("OpcaoFormato")->isChecked());
    // The clock is found by its object name as a child of the window. Its interval is in
    // milliseconds, so it ticks once a second.
    auto* relogio = janela_->findChild<QTimer*>("Contador");
    ASSERT_NE(relogio, nullptr);
    EXPECT_TRUE(relogio->isActive());
    EXPECT_EQ(relogio->interval(), 1000);
    for (const char* nome : {"BotaoAjustar", "BotaoEditar", "BotaoCalcularDJ", "BotaoCalcularDE"}) {
        SCOPED_TRACE(nome);
        auto* botao = Controle<QToolButton>(QString::fromLatin1(nome));
        EXPECT_TRUE(botao->autoRaise());
        // Tab reaches them; a mouse click leaves the focus where it was.
        EXPECT_EQ(botao->focusPolicy(), Qt::TabFocus);
    }
}

TEST_F(JanelaPrincipal, PickersWriteTheLocalesSeparators)
{
    // The conventions must be changed before the new window is built, because the one from the
    // fixture's set-up already has its picker formats. The listener in main.cpp restores the
    // defaults before the next test.
    Util::Configuracao().separadorData = "-";
    Util::Configuracao().separadorHora = ".";
    NovaJanela();
    EXPECT_EQ(janela_->DataTerrestre->displayFormat(), "dd'-'MM'-'yyyy");
    EXPECT_EQ(janela_->HoraTerrestre->displayFormat(), "HH'.'mm'.'ss");
    EXPECT_EQ(janela_->DataTerrestre->text(), "01-01-2000");
    EXPECT_EQ(janela_->HoraTerrestre->text(), "00.00.00");
}

TEST_F(JanelaPrincipal, TheFirstTickFillsThePage)
{
    Tique();
    // The Julian day is written whole, with the pt-BR dot between groups of three digits. It
    // belongs to the same day, 17 May 2024, as the long date checked next.
    EXPECT_EQ(Ler("DataJuliana"), "2.460.448");
    EXPECT_EQ(janela_->DataExtn->text(), "Sexta-feira, 17 de maio de 2024.");
    EXPECT_TRUE(Mensagens().isEmpty());
}

// --- Popup menu ------------------------------------------------------------

TEST_F(JanelaPrincipal, PopupMenuItemsInOrder)
{
    auto* menu = Controle<QMenu>("MenuFlutuante");
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> itens = menu->actions();
    const QStringList nomes = {"MenuSobre",    "MenuSeparador1", "MenuExpandir",
                               "MenuRecolher", "MenuSeparador2", "MenuFinalizar"};
    // Stops the test on a wrong count, so that the loop below cannot index past the end of the
    // list.
    ASSERT_EQ(itens.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itens[i]->objectName(), nomes[i]);
        EXPECT_EQ(itens[i]->isSeparator(), nomes[i].startsWith("MenuSeparador"));
        // Holds in both directions: a separator must have no text, and an ordinary item must have
        // some.
        EXPECT_EQ(itens[i]->text().isEmpty(), itens[i]->isSeparator());
    }
}

// --- Hints -----------------------------------------------------------------

TEST_F(DicasDaJanela, TheHelpMemoShowsTheWarpPageControlsHint)
{
    Mostrar();
    Controle<QTabWidget>("Paginas")->setCurrentIndex(1);
    Controle<QTabWidget>("PaginaDobraPaginas")->setCurrentIndex(3);
    // The mouse rests on the viewport, a child of the memo, so the event starts there. The hint
    // shown is the tab control's, so nothing between the two may have a hint of its own.
    Pairar(Controle<QPlainTextEdit>("AjudaValor")->viewport());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_FALSE(QToolTip::text().isEmpty());
    EXPECT_EQ(QToolTip::text(), janela_->PaginaDobraPaginas->toolTip());
}

TEST_F(DicasDaJanela, AnEmptyPartOfASubPageShowsTheSubPagesHint)
{
    Mostrar();
    Controle<QTabWidget>("Paginas")->setCurrentIndex(1);
    Controle<QTabWidget>("PaginaDobraPaginas")->setCurrentIndex(1);
    const QString dica = janela_->PaginaDobraPagina2->toolTip();
    // Without this the test could pass with no hint at all, because QToolTip::text is empty when
    // no tooltip is shown.
    ASSERT_FALSE(dica.isEmpty());
    Pairar(Controle("FundoDobra2"));
    EXPECT_EQ(QToolTip::text(), dica);
    // A label on it has none of its own either.
    Pairar(Controle("TempoTitulo2d"));
    // The label is a child of the panel, so the event climbs one level more before it reaches the
    // same sub-page. Giving the label or the panel a hint would hide the sub-page's.
    EXPECT_EQ(QToolTip::text(), dica);
}

TEST_F(DicasDaJanela, AControlsOwnHintComesFirst)
{
    Mostrar();
    Pairar(Controle("BotaoEditar"));
    EXPECT_TRUE(QToolTip::isVisible());
    // The search upwards ends at the first widget with a hint, so a parent's text must not appear
    // here.
    EXPECT_EQ(QToolTip::text(), janela_->BotaoEditar->toolTip());
}

TEST_F(DicasDaJanela, LabelsFieldsAndPanelsOfTheStardatePageShowNone)
{
    Mostrar();
    for (const char* nome :
         {"DataConvencionalTitulo", "HoraConvencionalTitulo", "DataEstelarTitulo", "DataExtn",
          "DataTerrestre", "HoraTerrestre", "DataJuliana", "DataEstelar", "FundoDataControles"}) {
        SCOPED_TRACE(nome);
        Pairar(Controle(QString::fromLatin1(nome)));
        // Nothing may show, which means that neither the widget nor any of its ancestors has a
        // hint. Putting one on the stardate page or its panels would break this for all the names
        // listed.
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

// --- Keys ------------------------------------------------------------------

TEST_F(JanelaPrincipal, OtherEditsAreNotFiltered)
{
    // Manual mode enables the pickers. In automatic mode the date picker is disabled and would not
    // react to the arrow key.
    janela_->BotaoEditarClick();
    auto* data = Controle<QDateEdit>("DataTerrestre");
    data->setFocus();
    // The date picker steps with its arrow keys.
    QTest::keyClick(data, Qt::Key_Up);
    EXPECT_NE(data->date(), QDate(2000, 1, 1));
}

// The keyboard visits the controls of a page in their reading order.
TEST_F(OrdemTab, DtfVisitsTheFactorFirstAndTheDistanceLast)
{
    Mostrar();
    Controle<QTabWidget>("Paginas")->setCurrentIndex(1);
    Controle<QTabWidget>("PaginaDobraPaginas")->setCurrentIndex(2);
    // Twenty steps are more than the six expected fields need, so the walk may go on past the last
    // one and around again.
    const QStringList visitados = Percorrer(Controle("FatorValor3"), 20);
    // This differs from the rows in kPaineis, where the distance stands at the top of the panel
    // and the factor at the bottom. The tab order is set apart from the layout and must be kept
    // when controls are moved.
    const QStringList esperados = {"FatorValor3",      "TempoTotalReal3a", "TempoTotalReal3d",
                                   "TempoTotalReal3h", "TempoTotalReal3m", "DistaValor3"};
    ASSERT_GE(visitados.size(), esperados.size());
    EXPECT_EQ(visitados.mid(0, esperados.size()), esperados);
}

TEST_F(OrdemTab, FdtRunsFromTheInputsThroughTheResults)
{
    Mostrar();
    // Only the main page is switched, because the first sub-page is already the current one in a
    // new window.
    Controle<QTabWidget>("Paginas")->setCurrentIndex(1);
    const QStringList esperados = {"FatorValor1", "DistaValor1", "TempoTotalReal1",
                                   "VelocidadeMult1", "VelocidadeReal1"};
    EXPECT_EQ(Percorrer(Controle("FatorValor1"), 12).mid(0, esperados.size()), esperados);
}

TEST_F(OrdemTab, StardatePageInManualMode)
{
    Mostrar();
    // Needed before the walk, since Tab skips disabled controls and the pickers are disabled in
    // automatic mode.
    janela_->BotaoEditarClick();
    const QStringList esperados = {"OpcaoFormato", "DataTerrestre", "HoraTerrestre", "DataEstelar",
                                   "DataJuliana"};
    // Twelve steps are enough: the check box takes one, the date three, the adjust button one, the
    // time three, the stardate one and its button at most one, which makes DataJuliana the
    // eleventh stop at the latest. The buttons do not appear in the result.
    EXPECT_EQ(Percorrer(Controle("OpcaoFormato"), 12).mid(0, esperados.size()), esperados);
}

} // namespace
