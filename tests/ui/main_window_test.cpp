// The main window's layout: every control by name in its place, with its
// text, hint, look and initial state; the tab pages, the help text, the popup
// menu and the clock; hint inheritance, key preview and the keyboard order.
#include "mainwindow/aplicativo.h"
#include "modal_answerer.h"
#include "ui/spinner.h"
#include "util/format_settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

class JanelaPrincipal : public ::testing::Test {
protected:
    void SetUp() override
    {
        Util::Configuracao() = Util::Formatos{};
        janela_ = std::make_unique<TAplicativo>();
        janela_->Relogio = [] { return QDateTime(QDate(2024, 5, 17), QTime(13, 14, 15)); };
        janela_->BandejaDisponivel = [] { return true; };
    }

    template <class T = QWidget> T* Controle(const QString& nome) const
    {
        auto* controle = janela_->findChild<T*>(nome);
        if (controle == nullptr)
            ADD_FAILURE() << "no control named " << nome.toStdString();
        return controle;
    }

    void Mostrar()
    {
        janela_->show();
        QApplication::setActiveWindow(janela_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
    }

    std::unique_ptr<TAplicativo> janela_;
};

// --- Window ----------------------------------------------------------------

TEST_F(JanelaPrincipal, IsAFixedSizeAlwaysOnTopWindowWithACloseBoxOnly)
{
    EXPECT_EQ(janela_->objectName(), "Aplicativo");
    EXPECT_EQ(Aplicativo, janela_.get());
    EXPECT_EQ(janela_->minimumSize(), QSize(244, 232));
    EXPECT_EQ(janela_->maximumSize(), QSize(244, 232));
    const Qt::WindowFlags bandeiras = janela_->windowFlags();
    EXPECT_TRUE(bandeiras & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bandeiras & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(bandeiras & Qt::CustomizeWindowHint);
    EXPECT_FALSE(bandeiras & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(bandeiras & Qt::WindowMaximizeButtonHint);
}

TEST_F(JanelaPrincipal, UsesTheSubstituteFontsAtElevenPixels)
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
        QWidget* controle = QLatin1String(caso.nome) == QLatin1String("Aplicativo")
                                ? janela_.get()
                                : Controle(QString::fromLatin1(caso.nome));
        ASSERT_NE(controle, nullptr);
        EXPECT_EQ(controle->font().family(), QString::fromLatin1(caso.familia));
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
    EXPECT_EQ(paginas->geometry(), QRect(0, 0, 244, 232));
    EXPECT_EQ(paginas->tabPosition(), QTabWidget::South);
    const QStringList nomes = {"PaginaData", "PaginaDobra", "PaginaDistancias"};
    const QStringList abas = {"Data Estelar", "Dobra Espacial", "Distâncias"};
    ASSERT_EQ(paginas->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(paginas->widget(i)->objectName(), nomes[i]);
        EXPECT_EQ(paginas->tabText(i), abas[i]);
    }
    EXPECT_EQ(paginas->currentWidget()->objectName(), "PaginaData");

    auto* dobra = Controle<QTabWidget>("PaginaDobraPaginas");
    ASSERT_NE(dobra, nullptr);
    EXPECT_EQ(dobra->parentWidget(), Controle("PaginaDobra"));
    EXPECT_EQ(dobra->tabPosition(), QTabWidget::North);
    EXPECT_TRUE(dobra->documentMode());
    const QStringList subNomes = {"PaginaDobraPagina1", "PaginaDobraPagina2",
                                  "PaginaDobraPagina3", "PaginaDobraPagina4"};
    const QStringList subAbas = {"FDT", "FTD", "DTF", "Ajuda"};
    ASSERT_EQ(dobra->count(), 4);
    for (int i = 0; i < 4; ++i) {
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
        EXPECT_LE(abas->tabRect(i).right(), 243);
        const int texto = abas->fontMetrics().horizontalAdvance(abas->tabText(i));
        EXPECT_GE(abas->tabRect(i).width(), texto);
    }
}

TEST_F(JanelaPrincipal, BackgroundPanelsFillTheirPagesAndTheDesignFitsInThem)
{
    Mostrar();
    struct Caso {
        const char* painel;
        const char* pagina;
        QSize minimo; // the design's size of the panel
    };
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
            paginas->setCurrentWidget(Controle("PaginaDobra"));
            dobra->setCurrentWidget(pagina);
        }
        QApplication::processEvents();
        auto* painel = Controle<QFrame>(QString::fromLatin1(caso.painel));
        ASSERT_NE(painel, nullptr);
        EXPECT_EQ(painel->parentWidget(), pagina);
        EXPECT_EQ(painel->geometry(), pagina->rect());
        EXPECT_GE(painel->width(), caso.minimo.width());
        EXPECT_GE(painel->height(), caso.minimo.height());
    }
    // The help memo fills its panel inside the bevels and the border.
    auto* memo = Controle<QPlainTextEdit>("AjudaValor");
    QWidget* fundo = Controle("FundoDobra4");
    EXPECT_EQ(memo->parentWidget(), fundo);
    EXPECT_EQ(memo->geometry(), fundo->rect().adjusted(6, 6, -6, -6));
}

// --- Controls --------------------------------------------------------------

// Every control of the design with its parent and place. Labels size
// themselves to their text: a label naming a field keeps its right edge, a
// unit label its left edge.
enum class Ancora { Fixo, Direita, Esquerda };
struct Lugar {
    const char* nome;
    const char* pai;
    int x, y, w, h;
    Ancora ancora = Ancora::Fixo;
};
const Lugar kLugares[] = {
    {"DataExtn", "FundoData", 15, 15, 205, 16},
    {"FundoDataControles", "FundoData", 15, 40, 205, 131},
    {"OpcaoFormato", "FundoData", 20, 175, 125, 17, Ancora::Esquerda},
    {"DataConvencionalTitulo", "FundoDataControles", 57, 14, 26, 13, Ancora::Direita},
    {"DataTerrestre", "FundoDataControles", 84, 10, 90, 21},
    {"BotaoAjustar", "FundoDataControles", 175, 10, 23, 21},
    {"HoraConvencionalTitulo", "FundoDataControles", 57, 44, 26, 13, Ancora::Direita},
    {"HoraTerrestre", "FundoDataControles", 84, 40, 90, 21},
    {"BotaoEditar", "FundoDataControles", 175, 40, 23, 21},
    {"DataJulianaTitulo", "FundoDataControles", 28, 74, 55, 13, Ancora::Direita},
    {"DataJuliana", "FundoDataControles", 84, 70, 90, 21},
    {"BotaoCalcularDJ", "FundoDataControles", 175, 70, 23, 21},
    {"DataEstelarTitulo", "FundoDataControles", 8, 104, 75, 13, Ancora::Direita},
    {"DataEstelar", "FundoDataControles", 84, 100, 90, 21},
    {"BotaoCalcularDE", "FundoDataControles", 175, 100, 23, 21},

    {"FatorTitulo1", "FundoDobra1", 11, 20, 74, 13, Ancora::Direita},
    {"FatorValor1", "FundoDobra1", 88, 16, 112, 21},
    {"FatorAjuste1", "FundoDobra1", 200, 16, 16, 21},
    {"DistanciaTitulo1", "FundoDobra1", 18, 45, 67, 13, Ancora::Direita},
    {"DistaValor1", "FundoDobra1", 88, 41, 112, 21},
    {"DistanciaAjuste1", "FundoDobra1", 200, 41, 16, 21},
    {"Separador1", "FundoDobra1", 23, 73, 185, 3},
    {"TempoTitulo1", "FundoDobra1", 49, 90, 36, 13, Ancora::Direita},
    {"TempoTotalReal1", "FundoDobra1", 88, 86, 130, 21},
    {"VelocidadeTitulo1", "FundoDobra1", 29, 115, 56, 13, Ancora::Direita},
    {"VelocidadeMult1", "FundoDobra1", 88, 111, 130, 21},
    {"VelocidadeReal1", "FundoDobra1", 88, 136, 130, 21},

    {"FatorTitulo2", "FundoDobra2", 11, 20, 74, 13, Ancora::Direita},
    {"FatorValor2", "FundoDobra2", 88, 16, 112, 21},
    {"FatorAjuste2", "FundoDobra2", 200, 16, 16, 21},
    {"TempoTitulo2", "FundoDobra2", 49, 45, 36, 13, Ancora::Direita},
    {"TempoTotalReal2a", "FundoDobra2", 88, 41, 50, 21},
    {"TempoAjuste2a", "FundoDobra2", 138, 41, 20, 21},
    {"TempoTitulo2a", "FundoDobra2", 160, 45, 30, 13, Ancora::Esquerda},
    {"TempoTotalReal2d", "FundoDobra2", 88, 61, 50, 21},
    {"TempoAjuste2d", "FundoDobra2", 138, 61, 20, 21},
    {"TempoTitulo2d", "FundoDobra2", 160, 65, 27, 13, Ancora::Esquerda},
    {"TempoTotalReal2h", "FundoDobra2", 88, 81, 50, 21},
    {"TempoAjuste2h", "FundoDobra2", 138, 81, 20, 21},
    {"TempoTitulo2h", "FundoDobra2", 160, 85, 34, 13, Ancora::Esquerda},
    {"TempoTotalReal2m", "FundoDobra2", 88, 101, 50, 21},
    {"TempoAjuste2m", "FundoDobra2", 138, 101, 20, 21},
    {"TempoTitulo2m", "FundoDobra2", 160, 105, 43, 13, Ancora::Esquerda},
    {"Separador2", "FundoDobra2", 23, 128, 185, 3},
    {"DistanciaTitulo2", "FundoDobra2", 18, 140, 67, 13, Ancora::Direita},
    {"DistaValor2", "FundoDobra2", 88, 136, 130, 21},

    {"DistanciaTitulo3", "FundoDobra3", 18, 20, 67, 13, Ancora::Direita},
    {"DistaValor3", "FundoDobra3", 88, 16, 112, 21},
    {"FatorAjuste3", "FundoDobra3", 200, 16, 16, 21},
    {"TempoTitulo3", "FundoDobra3", 49, 45, 36, 13, Ancora::Direita},
    {"TempoTotalReal3a", "FundoDobra3", 88, 41, 50, 21},
    {"TempoAjuste3a", "FundoDobra3", 138, 41, 20, 21},
    {"TempoTitulo3a", "FundoDobra3", 160, 45, 30, 13, Ancora::Esquerda},
    {"TempoTotalReal3d", "FundoDobra3", 88, 61, 50, 21},
    {"TempoAjuste3d", "FundoDobra3", 138, 61, 20, 21},
    {"TempoTitulo3d", "FundoDobra3", 160, 65, 27, 13, Ancora::Esquerda},
    {"TempoTotalReal3h", "FundoDobra3", 88, 81, 50, 21},
    {"TempoAjuste3h", "FundoDobra3", 138, 81, 20, 21},
    {"TempoTitulo3h", "FundoDobra3", 160, 85, 34, 13, Ancora::Esquerda},
    {"TempoTotalReal3m", "FundoDobra3", 88, 101, 50, 21},
    {"TempoAjuste3m", "FundoDobra3", 138, 101, 20, 21},
    {"TempoTitulo3m", "FundoDobra3", 160, 105, 43, 13, Ancora::Esquerda},
    {"Separador3", "FundoDobra3", 23, 128, 185, 3},
    {"FatorTitulo3", "FundoDobra3", 11, 140, 74, 13, Ancora::Direita},
    {"FatorValor3", "FundoDobra3", 88, 136, 130, 21},

    {"DistanciaTituloAL", "FundoDistancias", 18, 38, 67, 13, Ancora::Direita},
    {"DistaValorAL", "FundoDistancias", 88, 34, 112, 21},
    {"DistanciaAjusteAL", "FundoDistancias", 200, 34, 16, 21},
    {"Separador4", "FundoDistancias", 23, 76, 185, 3},
    {"DistanciaTituloPC", "FundoDistancias", 20, 103, 65, 13, Ancora::Direita},
    {"DistaValorPC", "FundoDistancias", 88, 99, 130, 21},
    {"DistanciaTituloUA", "FundoDistancias", 34, 128, 51, 13, Ancora::Direita},
    {"DistaValorUA", "FundoDistancias", 88, 124, 130, 21},
    {"DistanciaTituloKM", "FundoDistancias", 38, 153, 47, 13, Ancora::Direita},
    {"DistaValorKM", "FundoDistancias", 88, 149, 130, 21},
};

TEST_F(JanelaPrincipal, EveryControlSitsInItsParentAtTheDesignsPlace)
{
    for (const Lugar& lugar : kLugares) {
        SCOPED_TRACE(lugar.nome);
        QWidget* controle = Controle(QString::fromLatin1(lugar.nome));
        ASSERT_NE(controle, nullptr);
        EXPECT_EQ(controle->parentWidget()->objectName(), QString::fromLatin1(lugar.pai));
        const QRect g = controle->geometry();
        EXPECT_EQ(g.y(), lugar.y);
        EXPECT_EQ(g.height(), lugar.h);
        switch (lugar.ancora) {
        case Ancora::Fixo:
            EXPECT_EQ(g, QRect(lugar.x, lugar.y, lugar.w, lugar.h));
            break;
        case Ancora::Direita:
            EXPECT_EQ(g.x() + g.width(), lugar.x + lugar.w);
            EXPECT_GE(g.width(), lugar.w);
            break;
        case Ancora::Esquerda:
            EXPECT_EQ(g.x(), lugar.x);
            EXPECT_GE(g.width(), lugar.w);
            break;
        }
    }
}

TEST_F(JanelaPrincipal, LabelsShowTheirWholeText)
{
    for (QLabel* rotulo : janela_->findChildren<QLabel*>()) {
        if (rotulo->objectName().isEmpty() || rotulo->objectName() == "DataExtn")
            continue;
        SCOPED_TRACE(rotulo->objectName().toStdString());
        EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()));
    }
    auto* opcao = Controle<QCheckBox>("OpcaoFormato");
    EXPECT_GE(opcao->width(), opcao->sizeHint().width());
}

TEST_F(JanelaPrincipal, InitialTexts)
{
    const std::pair<const char*, const char*> textos[] = {
        {"DataConvencionalTitulo", "Data:"},
        {"HoraConvencionalTitulo", "Hora:"},
        {"DataJulianaTitulo", "Dia Juliano:"},
        {"DataEstelarTitulo", "Data Estelar:"},
        {"OpcaoFormato", "Calcular data ficcional"},
        {"FatorTitulo1", "Fator de Dobra:"},
        {"DistanciaTitulo1", "Distância (a.l):"},
        {"TempoTitulo1", "Tempo:"},
        {"VelocidadeTitulo1", "Velocidade:"},
        {"FatorTitulo2", "Fator de Dobra:"},
        {"TempoTitulo2", "Tempo:"},
        {"TempoTitulo2a", "Ano(s)"},
        {"TempoTitulo2d", "Dia(s)"},
        {"TempoTitulo2h", "Hora(s)"},
        {"TempoTitulo2m", "Minuto(s)"},
        {"DistanciaTitulo2", "Distância (a.l):"},
        {"DistanciaTitulo3", "Distância (a.l):"},
        {"TempoTitulo3", "Tempo:"},
        {"TempoTitulo3a", "Ano(s)"},
        {"TempoTitulo3d", "Dia(s)"},
        {"TempoTitulo3h", "Hora(s)"},
        {"TempoTitulo3m", "Minuto(s)"},
        {"FatorTitulo3", "Fator de Dobra:"},
        {"DistanciaTituloAL", "Distância (a.l):"},
        {"DistanciaTituloPC", "Dist. (parsec):"},
        {"DistanciaTituloUA", "Dist. (U.A):"},
        {"DistanciaTituloKM", "Dist. (km):"},
        {"FatorValor1", "1"},
        {"DistaValor1", "1"},
        {"FatorValor2", "1"},
        {"TempoTotalReal2a", "1"},
        {"TempoTotalReal2d", "0"},
        {"TempoTotalReal2h", "0"},
        {"TempoTotalReal2m", "0"},
        {"DistaValor3", "1"},
        {"TempoTotalReal3a", "1"},
        {"TempoTotalReal3d", "0"},
        {"TempoTotalReal3h", "0"},
        {"TempoTotalReal3m", "0"},
        {"DistaValorAL", "1"},
        {"DataExtn", ""},
        {"DataJuliana", ""},
        {"DataEstelar", ""},
        {"TempoTotalReal1", ""},
        {"VelocidadeMult1", ""},
        {"VelocidadeReal1", ""},
        {"DistaValor2", ""},
        {"FatorValor3", ""},
        {"DistaValorPC", ""},
        {"DistaValorUA", ""},
        {"DistaValorKM", ""},
    };
    for (const auto& [nome, texto] : textos) {
        SCOPED_TRACE(nome);
        QWidget* controle = Controle(QString::fromLatin1(nome));
        ASSERT_NE(controle, nullptr);
        QString atual;
        if (auto* rotulo = qobject_cast<QLabel*>(controle))
            atual = rotulo->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(controle))
            atual = edit->text();
        else if (auto* caixa = qobject_cast<QCheckBox*>(controle))
            atual = caixa->text();
        else
            FAIL() << "unexpected kind";
        EXPECT_EQ(atual, QString::fromUtf8(texto));
    }
}

TEST_F(JanelaPrincipal, HintsOfTheDesign)
{
    const std::pair<const char*, const char*> dicas[] = {
        {"OpcaoFormato", "Datas válidas para as séries TNG, DS9 e VOY"},
        {"BotaoAjustar", "Ajustar data e hora automaticamente"},
        {"BotaoEditar", "Ajustar data e hora manualmente"},
        {"BotaoCalcularDJ", "Calcular data convencional a partir do dia juliano"},
        {"BotaoCalcularDE", "Calcular data convencional a partir da data estelar"},
        {"PaginaDobraPaginas", "Entre com: Fator, Distância & Tempo"},
        {"PaginaDobraPagina1", "Fator-Distância -> Tempo"},
        {"PaginaDobraPagina2", "Fator-Tempo -> Distância"},
        {"PaginaDobraPagina3", "Distância-Tempo -> Fator"},
        {"FatorValor1", "Fator de Dobra"},
        {"FatorAjuste1", "Ajuste do fator de dobra"},
        {"DistaValor1", "Distância em Anos-Luz"},
        {"DistanciaAjuste1", "Ajuste da distância"},
        {"TempoTotalReal1", "Tempo total do percurso"},
        {"VelocidadeMult1", "Velocidade (em múltiplos de \"c\")"},
        {"VelocidadeReal1", "Velocidade (em km/s)"},
        {"FatorValor2", "Fator de Dobra"},
        {"FatorAjuste2", "Ajuste do fator de dobra"},
        {"TempoTotalReal2a", "Anos"},
        {"TempoAjuste2a", "Ajuste dos anos"},
        {"TempoTotalReal2d", "Dias"},
        {"TempoAjuste2d", "Ajuste dos dias"},
        {"TempoTotalReal2h", "Horas"},
        {"TempoAjuste2h", "Ajuste das horas"},
        {"TempoTotalReal2m", "Minutos"},
        {"TempoAjuste2m", "Ajuste dos minutos"},
        {"DistaValor2", "Distância em Anos-Luz"},
        {"DistaValor3", "Distância em Anos-Luz"},
        {"FatorAjuste3", "Ajuste da distância"},
        {"TempoTotalReal3a", "Anos"},
        {"TempoAjuste3a", "Ajuste dos anos"},
        {"TempoTotalReal3d", "Dias"},
        {"TempoAjuste3d", "Ajuste dos dias"},
        {"TempoTotalReal3h", "Horas"},
        {"TempoAjuste3h", "Ajuste das horas"},
        {"TempoTotalReal3m", "Minutos"},
        {"TempoAjuste3m", "Ajuste dos minutos"},
        {"FatorValor3", "Fator de Dobra"},
        {"DistaValorAL", "Distância em Anos-Luz"},
        {"DistanciaAjusteAL", "Ajuste da distância"},
        {"DistaValorPC", "Distância em Parsecs"},
        {"DistaValorUA", "Distância em Unidades Astronômicas"},
        {"DistaValorKM", "Distância em Quilômetros"},
        // No hint of their own.
        {"PaginaDobraPagina4", ""},
        {"DataTerrestre", ""},
        {"HoraTerrestre", ""},
        {"DataJuliana", ""},
        {"DataEstelar", ""},
        {"DataExtn", ""},
        {"AjudaValor", ""},
        {"FundoData", ""},
        {"FundoDataControles", ""},
    };
    for (const auto& [nome, dica] : dicas) {
        SCOPED_TRACE(nome);
        QWidget* controle = Controle(QString::fromLatin1(nome));
        ASSERT_NE(controle, nullptr);
        EXPECT_EQ(controle->toolTip(), QString::fromUtf8(dica));
    }
}

TEST_F(JanelaPrincipal, ResultEditsAreReadOnlyOnButtonFaceAndInputsAreNot)
{
    const char* const resultados[] = {"DataJuliana",  "DataEstelar",     "TempoTotalReal1",
                                      "VelocidadeMult1", "VelocidadeReal1", "DistaValor2",
                                      "FatorValor3",  "DistaValorPC",    "DistaValorUA",
                                      "DistaValorKM"};
    for (const char* nome : resultados) {
        SCOPED_TRACE(nome);
        auto* edit = Controle<QLineEdit>(QString::fromLatin1(nome));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Button));
        EXPECT_NE(edit->focusPolicy() & Qt::TabFocus, 0);
    }
    const char* const entradas[] = {
        "FatorValor1",      "DistaValor1",      "FatorValor2",      "TempoTotalReal2a",
        "TempoTotalReal2d", "TempoTotalReal2h", "TempoTotalReal2m", "DistaValor3",
        "TempoTotalReal3a", "TempoTotalReal3d", "TempoTotalReal3h", "TempoTotalReal3m",
        "DistaValorAL"};
    for (const char* nome : entradas) {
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
    EXPECT_EQ(edit->text(), "");
}

TEST_F(JanelaPrincipal, SpinnersAreBoundWithTheirRangesAndPositions)
{
    struct Caso {
        const char* nome;
        const char* edit;
        int minimo, maximo, posicao;
    };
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
    }
}

TEST_F(JanelaPrincipal, StardatePageStartsInAutomaticCivilMode)
{
    auto* data = Controle<QDateEdit>("DataTerrestre");
    auto* hora = Controle<QTimeEdit>("HoraTerrestre");
    EXPECT_FALSE(data->isEnabled());
    EXPECT_FALSE(hora->isEnabled());
    EXPECT_EQ(data->date(), QDate(2000, 1, 1));
    EXPECT_EQ(hora->time(), QTime(0, 0, 0));
    EXPECT_EQ(data->displayFormat(), "dd'/'MM'/'yyyy");
    EXPECT_EQ(hora->displayFormat(), "HH':'mm':'ss");
    EXPECT_EQ(data->minimumDate(), QDate(1752, 9, 14));
    EXPECT_EQ(data->maximumDate(), QDate(9999, 12, 31));
    EXPECT_TRUE(data->calendarPopup());
    EXPECT_FALSE(Controle("BotaoAjustar")->isEnabled());
    EXPECT_TRUE(Controle("BotaoEditar")->isEnabled());
    EXPECT_FALSE(Controle("BotaoCalcularDJ")->isEnabled());
    EXPECT_FALSE(Controle("BotaoCalcularDE")->isEnabled());
    EXPECT_FALSE(Controle<QCheckBox>("OpcaoFormato")->isChecked());
    auto* relogio = janela_->findChild<QTimer*>("Contador");
    ASSERT_NE(relogio, nullptr);
    EXPECT_TRUE(relogio->isActive());
    EXPECT_EQ(relogio->interval(), 1000);
    for (const char* nome : {"BotaoAjustar", "BotaoEditar", "BotaoCalcularDJ", "BotaoCalcularDE"}) {
        auto* botao = Controle<QToolButton>(QString::fromLatin1(nome));
        EXPECT_TRUE(botao->autoRaise()) << nome;
        EXPECT_EQ(botao->focusPolicy(), Qt::NoFocus) << nome;
    }
}

TEST_F(JanelaPrincipal, PickersWriteTheLocalesSeparators)
{
    Util::Configuracao().separadorData = "-";
    Util::Configuracao().separadorHora = ".";
    TAplicativo outra;
    EXPECT_EQ(outra.DataTerrestre->displayFormat(), "dd'-'MM'-'yyyy");
    EXPECT_EQ(outra.HoraTerrestre->displayFormat(), "HH'.'mm'.'ss");
    EXPECT_EQ(outra.DataTerrestre->text(), "01-01-2000");
    EXPECT_EQ(outra.HoraTerrestre->text(), "00.00.00");
}

TEST_F(JanelaPrincipal, TheFirstTickFillsThePage)
{
    auto* juliano = Controle<QLineEdit>("DataJuliana");
    EXPECT_TRUE(juliano->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !juliano->text().isEmpty(); }, 10000));
    EXPECT_EQ(juliano->text(), "2.460.448");
    EXPECT_EQ(Controle<QLabel>("DataExtn")->text(), "Sexta-feira, 17 de maio de 2024.");
}

// --- Help text -------------------------------------------------------------

TEST_F(JanelaPrincipal, HelpMemoHoldsItsTwentyLines)
{
    auto* memo = Controle<QPlainTextEdit>("AjudaValor");
    ASSERT_NE(memo, nullptr);
    const QStringList esperadas = {
        "Entre com os parâmetros:",
        "",
        "F = Fator de dobra.",
        "D = Distância.",
        "T = Tempo.",
        "",
        "Nos modos de cálculo FDT, FTD e DTF os ",
        "dois primeiros índices correspondem aos ",
        "parâmetros independentes, e o terceiro ao ",
        "parâmetro calculado.",
        "",
        "ATENÇÃO:",
        "",
        "É importante salientar que nos modos FDT e ",
        "FTD os cálculos são formalmente exatos, os ",
        "erros sendo devidos as limitações numéricas ",
        "da linguagem utilizada no programa. Por outro ",
        "lado, o modo DTF é aproximado, sendo a ",
        "aproximação satisfatória para fatores de ",
        "dobra inferiores a 9,6.",
    };
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')), esperadas);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

// --- Popup menu ------------------------------------------------------------

TEST_F(JanelaPrincipal, PopupMenuItemsInOrder)
{
    auto* menu = Controle<QMenu>("MenuFlutuante");
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> itens = menu->actions();
    const QStringList nomes = {"MenuSobre",    "MenuSeparador1", "MenuExpandir",
                               "MenuRecolher", "MenuSeparador2", "MenuFinalizar"};
    const QStringList textos = {"Sobre", "", "Expandir", "Recolher", "", "Finalizar"};
    ASSERT_EQ(itens.size(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(itens[i]->objectName(), nomes[i]);
        EXPECT_EQ(itens[i]->isSeparator(), textos[i].isEmpty());
        if (!textos[i].isEmpty()) {
            EXPECT_EQ(itens[i]->text(), textos[i]);
        }
    }
}

TEST_F(JanelaPrincipal, MenuItemsReachTheirHandlers)
{
    Mostrar();
    Controle<QAction>("MenuRecolher")->trigger();
    EXPECT_FALSE(janela_->isVisible());
    Controle<QAction>("MenuExpandir")->trigger();
    EXPECT_TRUE(janela_->isVisible());

    RespondedorModal respondedor;
    Controle<QAction>("MenuSobre")->trigger();
    ASSERT_EQ(respondedor.mensagens().size(), 1);
    EXPECT_TRUE(respondedor.mensagens()[0].texto.startsWith("Calculadora Zendralítica"));
}

// --- Hints -----------------------------------------------------------------

class DicasDaJanela : public JanelaPrincipal {
protected:
    // What the tooltip shows when the mouse rests over the widget.
    void Pairar(QWidget* alvo)
    {
        const QPoint ponto = alvo->rect().center();
        QHelpEvent evento(QEvent::ToolTip, ponto, alvo->mapToGlobal(ponto));
        QApplication::sendEvent(alvo, &evento);
    }
};

TEST_F(DicasDaJanela, TheHelpMemoShowsTheWarpPageControlsHint)
{
    Mostrar();
    Controle<QTabWidget>("Paginas")->setCurrentIndex(1);
    Controle<QTabWidget>("PaginaDobraPaginas")->setCurrentIndex(3);
    Pairar(Controle<QPlainTextEdit>("AjudaValor")->viewport());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Entre com: Fator, Distância & Tempo");
}

TEST_F(DicasDaJanela, AnEmptyPartOfASubPageShowsTheSubPagesHint)
{
    Mostrar();
    Controle<QTabWidget>("Paginas")->setCurrentIndex(1);
    Controle<QTabWidget>("PaginaDobraPaginas")->setCurrentIndex(1);
    Pairar(Controle("FundoDobra2"));
    EXPECT_EQ(QToolTip::text(), "Fator-Tempo -> Distância");
    // A label on it has none of its own either.
    Pairar(Controle("TempoTitulo2d"));
    EXPECT_EQ(QToolTip::text(), "Fator-Tempo -> Distância");
}

TEST_F(DicasDaJanela, AControlsOwnHintComesFirst)
{
    Mostrar();
    Pairar(Controle("BotaoEditar"));
    EXPECT_EQ(QToolTip::text(), "Ajustar data e hora manualmente");
}

TEST_F(DicasDaJanela, LabelsOfTheStardatePageShowNone)
{
    Mostrar();
    for (const char* nome : {"DataConvencionalTitulo", "DataEstelarTitulo", "DataExtn"}) {
        Pairar(Controle(QString::fromLatin1(nome)));
        EXPECT_FALSE(QToolTip::isVisible()) << nome;
    }
}

// --- Keys ------------------------------------------------------------------

TEST_F(JanelaPrincipal, F1InAnyControlShowsTheAboutMessageOnce)
{
    Mostrar();
    RespondedorModal respondedor;
    // An edit ignores F1, so the key event climbs through every parent; the
    // preview must still see one key.
    QTest::keyClick(Controle("FatorValor1"), Qt::Key_F1);
    EXPECT_EQ(respondedor.mensagens().size(), 1);
    QTest::keyClick(Controle("OpcaoFormato"), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(respondedor.mensagens().size(), 2);
}

TEST_F(JanelaPrincipal, EscFromAControlHidesTheWindow)
{
    Mostrar();
    QTest::keyClick(Controle("DataEstelar"), Qt::Key_Escape);
    EXPECT_FALSE(janela_->isVisible());
}

TEST_F(JanelaPrincipal, NumericEditsTakeOnlyDigitsPointsAndTheDecimalSeparator)
{
    Mostrar();
    Controle<QTabWidget>("Paginas")->setCurrentIndex(2);
    auto* edit = Controle<QLineEdit>("DistaValorAL");
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, "1a2 -+3,5.e");
    EXPECT_EQ(edit->text(), "123,5.");
    // Keys that write no character still work: cursor keys, Delete, Backspace.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "23,5.");
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "23,5");
    // The clipboard shortcut's control character is refused like any other.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "23,5");
}

TEST_F(JanelaPrincipal, ComposedCharactersPassTheSameFilter)
{
    auto* edit = Controle<QLineEdit>("FatorValor1");
    edit->clear();
    QInputMethodEvent composto;
    composto.setCommitString(QStringLiteral("é7"));
    QApplication::sendEvent(edit, &composto);
    EXPECT_EQ(edit->text(), "7");
}

TEST_F(JanelaPrincipal, OtherEditsAreNotFiltered)
{
    janela_->BotaoEditarClick();
    auto* data = Controle<QDateEdit>("DataTerrestre");
    data->setFocus();
    // The date picker steps with its arrow keys.
    QTest::keyClick(data, Qt::Key_Up);
    EXPECT_NE(data->date(), QDate(2000, 1, 1));
}

// The keyboard visits the controls of a page in the design's order.
class OrdemTab : public JanelaPrincipal {
protected:
    QStringList Percorrer(QWidget* primeiro, int passos)
    {
        QStringList visitados;
        primeiro->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < passos; ++i) {
            QWidget* foco = QApplication::focusWidget();
            if (!foco)
                break;
            // Compound controls (pickers) focus an inner editor.
            while (foco && foco->objectName().isEmpty())
                foco = foco->parentWidget();
            const bool campo = qobject_cast<QLineEdit*>(foco) ||
                               qobject_cast<QDateTimeEdit*>(foco) || qobject_cast<QCheckBox*>(foco);
            if (campo && (visitados.isEmpty() || visitados.last() != foco->objectName()))
                visitados << foco->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return visitados;
    }
};

TEST_F(OrdemTab, DtfVisitsTheFactorFirstAndTheDistanceLast)
{
    Mostrar();
    Controle<QTabWidget>("Paginas")->setCurrentIndex(1);
    Controle<QTabWidget>("PaginaDobraPaginas")->setCurrentIndex(2);
    const QStringList visitados = Percorrer(Controle("FatorValor3"), 20);
    const QStringList esperados = {"FatorValor3",      "TempoTotalReal3a", "TempoTotalReal3d",
                                   "TempoTotalReal3h", "TempoTotalReal3m", "DistaValor3"};
    ASSERT_GE(visitados.size(), esperados.size());
    EXPECT_EQ(visitados.mid(0, esperados.size()), esperados);
}

TEST_F(OrdemTab, FdtRunsFromTheInputsThroughTheResults)
{
    Mostrar();
    Controle<QTabWidget>("Paginas")->setCurrentIndex(1);
    const QStringList esperados = {"FatorValor1", "DistaValor1", "TempoTotalReal1",
                                   "VelocidadeMult1", "VelocidadeReal1"};
    EXPECT_EQ(Percorrer(Controle("FatorValor1"), 12).mid(0, esperados.size()), esperados);
}

TEST_F(OrdemTab, StardatePageInManualMode)
{
    Mostrar();
    janela_->BotaoEditarClick();
    const QStringList esperados = {"OpcaoFormato", "DataTerrestre", "HoraTerrestre",
                                   "DataEstelar", "DataJuliana"};
    EXPECT_EQ(Percorrer(Controle("OpcaoFormato"), 12).mid(0, esperados.size()), esperados);
}

} // namespace
