// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Tray residency: the icon's mouse actions, its popup menu, showing and
// placing the window in the work area's lower right corner, hiding it (Esc,
// menu, icon), the no-tray fallback, and ending the program.
#include "window_fixture.h"

#include "calc/fictional_stardate.h"
#include "desktop/program.h"
#include "widgets/icons.h"

#include <QAction>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>

namespace {

const QString kTitulo = QString::fromUtf8(kTituloDoPrograma);

class Bandeja : public JanelaDeTeste {
  protected:
    QMenu* Menu() const { return janela_->MenuFlutuante; }

    // The entries of the popup menu as the user sees them ("-" for a separator).
    QStringList ItensVisiveis() const
    {
        QStringList itens;
        for (QAction* acao : Menu()->actions())
            if (acao->isVisible())
                itens << (acao->isSeparator() ? QStringLiteral("-") : acao->text());
        return itens;
    }

    QAction* Item(const char* nome) const { return Controle<QAction>(QString::fromLatin1(nome)); }

    // Shows the window and lets the platform's activation arrive, so that no
    // stale activation is left for a later event loop.
    void MostrarAtivada() const
    {
        janela_->FormActivate();
        QCoreApplication::processEvents();
        ASSERT_TRUE(janela_->isVisible());
    }

    bool Mostrada() const { return janela_->isVisible() && !janela_->isMinimized(); }

    void Esconder() const
    {
        janela_->FormDeactivate();
        ASSERT_FALSE(janela_->isVisible());
    }

    // Runs the application's event loop with the action as its first event and
    // returns the loop's exit code. The guard only keeps a broken build from
    // hanging; what the tests check is how the loop ended.
    static int Executar(const std::function<void()>& acao)
    {
        QTimer guarda;
        guarda.setSingleShot(true);
        QObject::connect(&guarda, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guarda.start(30000);
        QTimer::singleShot(0, acao);
        return QApplication::exec();
    }
};

TEST_F(Bandeja, IconCaptionAndResourcesCarryTheProgramTitle)
{
    ASSERT_NE(janela_->DadosIcone, nullptr);
    EXPECT_EQ(janela_->DadosIcone->toolTip(), kTitulo);
    EXPECT_FALSE(janela_->DadosIcone->icon().isNull());
    EXPECT_TRUE(janela_->DadosIcone->isVisible());
    EXPECT_EQ(janela_->windowTitle(), kTitulo);
    EXPECT_EQ(QApplication::applicationName(), kTitulo);
}

// The icons rendered at build time carry the pixels of their SVG drawings at
// every size they offer, as Qt's SVG icon engine draws them.
TEST_F(Bandeja, IconsShowTheirDrawingsPixels)
{
    struct Caso {
        const char* nome;
        QIcon icone;
    };
    const Caso casos[] = {
        {"vortelix", IconeDaJanela()},
        {"vortelix", IconeDaBandeja()},
        {"vortelix", janela_->windowIcon()},
        {"relogio", Glifo(QStringLiteral("relogio"))},
        {"editar", Glifo(QStringLiteral("editar"))},
        {"calculadora", Glifo(QStringLiteral("calculadora"))},
    };
    for (const Caso& caso : casos) {
        const QIcon desenho(QStringLiteral(VORTELIX_ICON_DIR "/%1.svg").arg(caso.nome));
        ASSERT_FALSE(caso.icone.availableSizes().isEmpty());
        for (const QSize& tamanho : caso.icone.availableSizes()) {
            SCOPED_TRACE(std::string(caso.nome) + " " + std::to_string(tamanho.width()));
            const QImage esperada = desenho.pixmap(tamanho).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            const QImage vista = caso.icone.pixmap(tamanho).toImage().convertToFormat(
                QImage::Format_ARGB32_Premultiplied);
            ASSERT_FALSE(esperada.isNull());
            EXPECT_EQ(vista, esperada);
        }
    }
    // The window icon offers what Qt offers for a drawing: 16, 32, 64 and 128.
    EXPECT_EQ(IconeDaJanela().availableSizes(),
              (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
}

// Between the sizes they carry and in every mode, the icons look as Qt's own
// icons of the same pixmaps look: a size that covers the request, scaled down
// into it, else the largest; the style's shading for the other modes.
TEST_F(Bandeja, IconsScaleAndShadeAsQtsPixmapIcons)
{
    for (const QIcon& icone : {IconeDaBandeja(), Glifo(QStringLiteral("editar"))}) {
        QIcon deQt;
        for (const QSize& tamanho : icone.availableSizes())
            deQt.addPixmap(icone.pixmap(tamanho));
        EXPECT_EQ(icone.availableSizes(QIcon::Disabled), deQt.availableSizes(QIcon::Disabled));
        for (QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            for (int lado : {8, 16, 20, 23, 40, 100, 200}) {
                SCOPED_TRACE(std::to_string(int(modo)) + " " + std::to_string(lado));
                const QSize pedido(lado, lado);
                EXPECT_EQ(icone.actualSize(pedido, modo), deQt.actualSize(pedido, modo));
                EXPECT_EQ(icone.pixmap(pedido, modo).toImage(),
                          deQt.pixmap(pedido, modo).toImage());
                const auto Pintada = [&pedido, modo](const QIcon& qual) {
                    QImage imagem(pedido, QImage::Format_ARGB32_Premultiplied);
                    imagem.fill(Qt::transparent);
                    QPainter pintor(&imagem);
                    qual.paint(&pintor, QRect(QPoint(), pedido), Qt::AlignCenter, modo);
                    return imagem;
                };
                EXPECT_EQ(Pintada(icone), Pintada(deQt));
            }
        }
    }
}

TEST_F(Bandeja, LeftClickTogglesAndDoubleClickAlwaysEndsShown)
{
    janela_->FormActivate();
    janela_->MensagemBandeja(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(janela_->isVisible());
    janela_->MensagemBandeja(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(Mostrada());

    // Qt reports a double click as Trigger then DoubleClick: whatever the state
    // before, the window ends up shown.
    for (bool mostradaAntes : {true, false}) {
        SCOPED_TRACE(mostradaAntes);
        if (!mostradaAntes)
            Esconder();
        janela_->MensagemBandeja(QSystemTrayIcon::Trigger);
        janela_->MensagemBandeja(QSystemTrayIcon::DoubleClick);
        EXPECT_TRUE(Mostrada());
    }

    // Middle button and unknown reasons do nothing.
    janela_->MensagemBandeja(QSystemTrayIcon::MiddleClick);
    janela_->MensagemBandeja(QSystemTrayIcon::Unknown);
    EXPECT_TRUE(Mostrada());
}

TEST_F(Bandeja, RightClickOpensTheMenuWithExpandOrCollapse)
{
    const QStringList comJanela = {"Sobre", "-", "Recolher", "-", "Finalizar"};
    const QStringList semJanela = {"Sobre", "-", "Expandir", "-", "Finalizar"};

    janela_->FormActivate();
    janela_->MensagemBandeja(QSystemTrayIcon::Context);
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_EQ(ItensVisiveis(), comJanela);
    Menu()->hide();

    Esconder();
    janela_->MensagemBandeja(QSystemTrayIcon::Context);
    EXPECT_TRUE(Menu()->isVisible());
    EXPECT_EQ(ItensVisiveis(), semJanela);
    Menu()->hide();
}

TEST_F(Bandeja, MenuItemsShowAndHideTheWindow)
{
    janela_->FormActivate();
    Item("MenuRecolher")->trigger();
    EXPECT_FALSE(janela_->isVisible());
    Item("MenuExpandir")->trigger();
    EXPECT_TRUE(Mostrada());
}

TEST_F(Bandeja, EscHidesTheWindowFromAnyControl)
{
    struct Caso {
        const char* pagina;
        const char* subpagina; // or null
        const char* controle;
    };
    const Caso casos[] = {
        {"PaginaData", nullptr, "OpcaoFormato"},
        {"PaginaData", nullptr, "BotaoEditar"},
        {"PaginaData", nullptr, "DataEstelar"},
        {"PaginaDobra", "PaginaDobraPagina1", "FatorValor1"},
        {"PaginaDobra", "PaginaDobraPagina1", "VelocidadeReal1"},
        {"PaginaDobra", "PaginaDobraPagina2", "TempoTotalReal2m"},
        {"PaginaDobra", "PaginaDobraPagina3", "DistaValor3"},
        {"PaginaDobra", "PaginaDobraPagina4", "AjudaValor"},
        {"PaginaDistancias", nullptr, "DistaValorAL"},
        // Right after a key in one of its descendants: a new key, not that one passing up.
        {"PaginaDistancias", nullptr, "Paginas"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.controle);
        janela_->FormActivate();
        janela_->Paginas->setCurrentWidget(Controle<QWidget>(caso.pagina));
        if (caso.subpagina)
            janela_->PaginaDobraPaginas->setCurrentWidget(Controle<QWidget>(caso.subpagina));
        auto* controle = Controle<QWidget>(caso.controle);
        controle->setFocus();
        QTest::keyClick(controle, Qt::Key_Escape);
        EXPECT_FALSE(janela_->isVisible());
    }
    // The icon's left click brings it back.
    janela_->MensagemBandeja(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(Mostrada());
}

// Without a notification area a hidden window could never come back: it is
// minimised instead, keeping its taskbar entry, and shows again from there.
TEST_F(Bandeja, WithoutANotificationAreaCollapsingMinimises)
{
    temBandeja_ = false;
    janela_->FormActivate();
    const std::pair<const char*, void (*)(TAplicativo*)> recolhimentos[] = {
        {"FormDeactivate", [](TAplicativo* j) { j->FormDeactivate(); }},
        {"Esc", [](TAplicativo* j) { QTest::keyClick(j->FatorValor1, Qt::Key_Escape); }},
        {"Recolher", [](TAplicativo* j) { j->MenuRecolher->trigger(); }},
    };
    for (const auto& [nome, recolher] : recolhimentos) {
        SCOPED_TRACE(nome);
        recolher(janela_.get());
        EXPECT_TRUE(janela_->isVisible());
        EXPECT_TRUE(janela_->isMinimized());
        janela_->FormActivate();
        EXPECT_TRUE(Mostrada());
    }
}

// The outer frame ends on the work area's right and bottom edges, wherever the
// panels are; a window moved elsewhere comes back there.
TEST_F(Bandeja, ShowingPlacesTheFrameInTheWorkAreasLowerRightCorner)
{
    const QRect areas[] = {
        QRect(0, 0, 1024, 728),   // panel along the bottom
        QRect(0, 32, 1280, 992),  // panel along the top
        QRect(48, 0, 1232, 800),  // panel on the left
        QRect(0, 0, 1000, 768),   // panel on the right
        QRect(1920, 0, 800, 600), // a work area away from the origin
    };
    for (const QRect& area : areas) {
        SCOPED_TRACE(testing::Message() << area.x() << "," << area.y());
        janela_->Sistema.AreaDeTrabalho = [area] { return area; };
        janela_->move(10, 10);
        janela_->FormActivate();
        const QRect moldura = janela_->frameGeometry();
        EXPECT_EQ(moldura.right(), area.right());
        EXPECT_EQ(moldura.bottom(), area.bottom());
        EXPECT_EQ(janela_->size(), QSize(244, 232));
    }

    // Left alone, the work area is the primary screen's.
    janela_->Sistema.AreaDeTrabalho = nullptr;
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(janela_->RectBarraDeTarefas(), tela);
    janela_->FormActivate();
    EXPECT_EQ(janela_->frameGeometry().bottomRight(), tela.bottomRight());
}

TEST_F(Bandeja, ShowingResetsThePagesToStardateAndFdt)
{
    janela_->FormActivate();
    janela_->Paginas->setCurrentWidget(janela_->PaginaDobra);
    janela_->PaginaDobraPaginas->setCurrentWidget(janela_->PaginaDobraPagina3);
    Esconder();
    janela_->MensagemBandeja(QSystemTrayIcon::Trigger);
    EXPECT_EQ(janela_->Paginas->currentWidget(), janela_->PaginaData);
    EXPECT_EQ(janela_->PaginaDobraPaginas->currentWidget(), janela_->PaginaDobraPagina1);
}

// Automatic mode: the pickers jump to now by the tick's rule, the fictional
// 350 years included, so that the date agrees with the stardate beside it;
// nothing is recalculated at the first showing (the next tick does that).
// Manual mode keeps them.
TEST_F(Bandeja, ShowingSetsThePickersToNowOnlyInAutomaticMode)
{
    const QDate hoje(2024, 5, 17);
    const QTime agora(13, 14, 15);

    janela_->FormActivate();
    EXPECT_EQ(janela_->DataTerrestre->date(), hoje);
    EXPECT_EQ(janela_->HoraTerrestre->time(), agora);
    EXPECT_TRUE(janela_->DataJuliana->text().isEmpty()) << "recalculated";
    EXPECT_TRUE(janela_->DataEstelar->text().isEmpty()) << "recalculated";

    janela_->OpcaoFormato->click();
    Esconder();
    janela_->FormActivate();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2374, 5, 17));
    EXPECT_EQ(janela_->HoraTerrestre->time(), agora);
    const Calc::Resultado<Calc::DataFiccional> ficcional =
        Calc::CalculoDataEF(ValorDaData(QDate(2374, 5, 17)), ValorDaHora(agora));
    ASSERT_TRUE(ficcional);
    EXPECT_EQ(janela_->DataEstelar->text(), QString::fromStdString(ficcional->dataEstelar));

    janela_->OpcaoFormato->click();
    janela_->BotaoEditarClick();
    janela_->DataTerrestre->setDate(QDate(2001, 2, 3));
    janela_->HoraTerrestre->setTime(QTime(4, 5, 6));
    Esconder();
    janela_->FormActivate();
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2001, 2, 3));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(4, 5, 6));
}

// Both ways of closing end the event loop; the tray does not keep it alive.
TEST_F(Bandeja, FinalizarAndTheCloseBoxEndTheProgram)
{
    for (bool peloMenu : {true, false}) {
        SCOPED_TRACE(peloMenu ? "Finalizar" : "close box");
        MostrarAtivada();
        EXPECT_EQ(Executar([this, peloMenu] {
                      if (peloMenu)
                          Item("MenuFinalizar")->trigger();
                      else
                          janela_->close();
                  }),
                  0);
        EXPECT_FALSE(janela_->isVisible());
    }
}

// The About box opened from the menu while the window is hidden is the only
// visible window; closing it must not end the program. The box shows for real
// here, so that a window does close.
TEST_F(Bandeja, ClosingAMessageWhileHiddenKeepsTheProgramRunning)
{
    MostrarAtivada();
    Esconder();
    // As on a desktop: with its only window hidden the program has no focus.
    QApplication::setActiveWindow(nullptr);
    respondedor_.UsarCaixas(RespondedorModal::Caixas::Reais);
    EXPECT_EQ(Executar([this] {
                  Item("MenuSobre")->trigger();
                  QTimer::singleShot(0, [] { QCoreApplication::exit(42); });
              }),
              42);
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].texto.startsWith(kTitulo));
}

} // namespace
