// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The start: the window's first frame comes before the popup menu, the
// notification icon and the date entry dialog, which follow right after it;
// that frame is pixel for pixel the one of a window whose start was complete
// before it was shown, its controls' fonts are the same, and they load no
// font face but the window's own. A style sheet given at start changes the
// colours it names and no font.
#include "datedialog/date_dialog.h"
#include "mainwindow/main_window.h"

#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QMap>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Janelas;

namespace {

const QDateTime kAgora(QDate(2024, 5, 17), QTime(13, 14, 15));

// The same clock and tray for every window here, and the clock stopped: a
// tick before the first paint (a slow build) would fill the results.
void Preparar(TAplicativo& janela)
{
    janela.Sistema.Relogio = [] { return kAgora; };
    janela.Sistema.BandejaDisponivel = [] { return true; };
    janela.Contador->stop();
}

// Shows the window and returns its first frame as the screen got it: the
// platform's copy of the window right after its first paint, taken before
// anything queued behind that paint runs. `aoPintar` runs at that moment too.
QImage PrimeiroQuadro(QWidget& janela, const std::function<void()>& aoPintar = {})
{
    class Vigia : public QObject {
      public:
        Vigia(QWidget& alvo, std::function<void()> acao) : alvo_(alvo), acao_(std::move(acao)) {}
        QImage quadro;
        QEventLoop laco;

      protected:
        bool eventFilter(QObject* objeto, QEvent* evento) override
        {
            if (objeto == &alvo_ && evento->type() == QEvent::Paint && !pintada_) {
                pintada_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        quadro = alvo_.screen()->grabWindow(alvo_.winId()).toImage();
                        if (acao_)
                            acao_();
                        laco.quit();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }

      private:
        QWidget& alvo_;
        std::function<void()> acao_;
        bool pintada_ = false;
    };

    Vigia vigia(janela, aoPintar);
    // Installed after the window's own filter, so this one sees the paint first.
    janela.installEventFilter(&vigia);
    // Only keeps a broken build from hanging; the loop ends at the first paint.
    QTimer::singleShot(30000, &vigia.laco, [&vigia] { vigia.laco.exit(1); });
    janela.show();
    const int fim = vigia.laco.exec();
    janela.removeEventFilter(&vigia);
    EXPECT_EQ(fim, 0) << "the window was not painted";
    return vigia.quadro;
}

// Runs the event loop until `feito` holds, at most 30 s (a broken build).
bool Esperar(const std::function<bool()>& feito)
{
    return QTest::qWaitFor(feito, 30000);
}

// The window's and each control's font, by the path of names that leads to
// it, with what of it is its own or inherited (the resolve mask): what a
// painter on another device, or a font derived from it, starts from.
QMap<QString, std::string> Fontes(const QWidget& janela, QMap<QString, std::string> fontes = {})
{
    QList<const QWidget*> widgets{&janela};
    for (const QWidget* controle : janela.findChildren<QWidget*>())
        widgets << controle;
    for (const QWidget* widget : widgets) {
        if (widget->objectName().isEmpty())
            continue;
        QString caminho = widget->objectName();
        for (const QWidget* pai = widget; pai != &janela;) {
            pai = pai->parentWidget();
            caminho.prepend(pai->objectName() + QLatin1Char('/'));
        }
        fontes.insert(caminho, (widget->font().toString() + QStringLiteral(" mask ") +
                                QString::number(widget->font().resolveMask(), 16))
                                   .toStdString());
    }
    return fontes;
}

TEST(Inicio, TheFirstFrameIsThatOfAWindowWhoseStartWasCompleteBeforeShowing)
{
    QImage antes;
    QMap<QString, std::string> fontesAntes;
    {
        // Everything made before the first paint, the controls under the
        // application's own font.
        TAplicativo completa;
        completa.MontarPaginasRestantes();
        fontesAntes = Fontes(completa);
        Preparar(completa);
        completa.ConcluirInicio();
        antes = PrimeiroQuadro(completa);
    }
    const std::unique_ptr<TAplicativo> janela = CriarAplicativo();
    janela->MontarPaginasRestantes();
    // As built, before any event could set a font right.
    const QMap<QString, std::string> fontes = Fontes(*janela);
    EXPECT_GT(fontes.size(), 50);
    for (auto fonte = fontes.begin(); fonte != fontes.end(); ++fonte)
        EXPECT_EQ(fonte.value(), fontesAntes.value(fonte.key())) << fonte.key().toStdString();
    Preparar(*janela);
    const QImage quadro = PrimeiroQuadro(*janela);

    ASSERT_FALSE(quadro.isNull());
    EXPECT_EQ(quadro.size(), janela->size() * janela->devicePixelRatio());
    // Not a blank frame: the page's texts are drawn.
    int escuros = 0;
    for (int y = 0; y < quadro.height(); ++y)
        for (int x = 0; x < quadro.width(); ++x)
            escuros += qGray(quadro.pixel(x, y)) < 100;
    EXPECT_GT(escuros, 200);
    EXPECT_TRUE(quadro == antes) << "the first frame differs from the reference";
}

TEST(Inicio, MenuIconAndDialogComeRightAfterTheFirstPaint)
{
    const std::unique_ptr<TAplicativo> janela = CriarAplicativo();
    Preparar(*janela);
    EXPECT_EQ(janela->DadosIcone, nullptr);
    EXPECT_EQ(janela->MenuFlutuante, nullptr);
    EXPECT_EQ(DialogoData, nullptr);

    bool nadaNaPintura = false;
    PrimeiroQuadro(*janela, [&] {
        nadaNaPintura = !janela->DadosIcone && !janela->MenuFlutuante && !DialogoData;
    });
    EXPECT_TRUE(nadaNaPintura) << "made before the first frame reached the screen";

    ASSERT_TRUE(Esperar([&] { return janela->DadosIcone != nullptr; }));
    EXPECT_TRUE(janela->DadosIcone->isVisible());
    EXPECT_EQ(janela->DadosIcone->toolTip(), QString::fromUtf8("Calculadora Zendralítica"));
    ASSERT_NE(janela->MenuFlutuante, nullptr);
    EXPECT_EQ(janela->MenuFlutuante->actions().size(), 6);
    EXPECT_NE(DialogoData, nullptr);
    EXPECT_EQ(DialogoData, janela->Dialogo());
    EXPECT_FALSE(DialogoData->isVisible());
}

// Hidden before it was ever painted (Esc, a window manager that starts it
// minimised): the icon, the way back to the window, still comes.
TEST(Inicio, AWindowHiddenBeforeItsFirstPaintStillGetsItsIcon)
{
    const std::unique_ptr<TAplicativo> janela = CriarAplicativo();
    Preparar(*janela);
    janela->show();
    janela->FormDeactivate();
    ASSERT_FALSE(janela->isVisible());
    ASSERT_TRUE(Esperar([&] { return janela->DadosIcone != nullptr; }));
    EXPECT_TRUE(janela->DadosIcone->isVisible());
    EXPECT_NE(janela->MenuFlutuante, nullptr);
}

// Under a style whose page control fills its own background, the window
// itself gets no paint of its own; the start completes on its controls' first
// paint all the same.
TEST(Inicio, AWindowCoveredByItsPagesStillGetsItsIcon)
{
    const std::unique_ptr<TAplicativo> janela = CriarAplicativo();
    Preparar(*janela);
    janela->Paginas->setAutoFillBackground(true);
    janela->show();
    ASSERT_TRUE(Esperar([&] { return janela->DadosIcone != nullptr; }));
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->DadosIcone->isVisible());
}

// The dialog is there whenever it is asked for, the start complete or not.
TEST(Inicio, TheDialogIsMadeWhenAskedForBeforeTheStartIsComplete)
{
    const std::unique_ptr<TAplicativo> janela = CriarAplicativo();
    TDialogoData* dialogo = janela->Dialogo();
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(DialogoData, dialogo);
    janela->ConcluirInicio();
    EXPECT_EQ(janela->Dialogo(), dialogo);
    EXPECT_EQ(DialogoData, dialogo);
}

// Waits until the widget is painted on screen (as an update paints it, not
// as grab() renders it, which would also polish and size the hidden popup
// menu).
bool Pintada(QWidget& widget)
{
    class Vigia : public QObject {
      public:
        bool pintada = false;

      protected:
        bool eventFilter(QObject*, QEvent* evento) override
        {
            pintada = pintada || evento->type() == QEvent::Paint;
            return false;
        }
    } vigia;
    widget.installEventFilter(&vigia);
    const bool pintada = Esperar([&] { return vigia.pintada; });
    widget.removeEventFilter(&vigia);
    return pintada;
}

// The families Qt's font matching looks up while it runs.
QSet<QString> FamiliasProcuradas(const std::function<void()>& acao)
{
    static QSet<QString>* procuradas = nullptr;
    QSet<QString> familias;
    procuradas = &familias;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true"));
    const QtMessageHandler anterior =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& texto) {
            static const QRegularExpression familia(
                QStringLiteral("looking for best foundry for family '([^']*)'"));
            if (const QRegularExpressionMatch achado = familia.match(texto); achado.hasMatch())
                procuradas->insert(achado.captured(1));
        });
    acao();
    qInstallMessageHandler(anterior);
    QLoggingCategory::setFilterRules(QString());
    procuradas = nullptr;
    return familias;
}

// A line edit lays its text out once in the application's font before it
// takes its window's: built under the system's font, the window, the dialog
// and the pages built when first shown would load that font's faces too,
// which nothing on them shows. (Faces loaded by an earlier test in the same
// process are not looked up again.)
TEST(Inicio, TheStartAndTheLaterPagesLoadNoFontButTheWindowsOwn)
{
    std::unique_ptr<TAplicativo> janela;
    const QSet<QString> familias = FamiliasProcuradas([&] {
        janela = CriarAplicativo();
        Preparar(*janela);
        PrimeiroQuadro(*janela);
        ASSERT_TRUE(Esperar([&] { return janela->DadosIcone != nullptr; }));
        for (QWidget* pagina : {janela->PaginaDobra, janela->PaginaDistancias}) {
            janela->Paginas->setCurrentWidget(pagina);
            ASSERT_TRUE(Pintada(*pagina));
        }
        ASSERT_NE(janela->PaginaDobraPaginas, nullptr);
    });
    // The regular face for labels and inputs, the narrow one for long results.
    const QSet<QString> daJanela{QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Liberation Sans Narrow")};
    EXPECT_TRUE(daJanela.contains(familias))
        << QStringList(familias.begin(), familias.end()).join(QStringLiteral(", ")).toStdString();
}

// The window as the program makes it, shown, a tick of its clock after the
// first paint, every page built as it is when first shown, and the date entry
// dialog made after that paint: the fonts of all their controls.
QMap<QString, std::string> FontesDoPrograma()
{
    const std::unique_ptr<TAplicativo> janela = CriarAplicativo();
    Preparar(*janela);
    PrimeiroQuadro(*janela);
    janela->HoraTerrestre->repaint();
    janela->Sistema.Relogio = [] { return kAgora.addSecs(1); };
    EXPECT_TRUE(QMetaObject::invokeMethod(janela->Contador, "timeout"));
    EXPECT_TRUE(Esperar([&] { return DialogoData != nullptr; }));
    for (QWidget* pagina : {janela->PaginaDobra, janela->PaginaDistancias, janela->PaginaData})
        janela->Paginas->setCurrentWidget(pagina);
    janela->Dialogo()->ensurePolished();
    QCoreApplication::processEvents();
    return Fontes(*janela->Dialogo(), Fontes(*janela));
}

// -stylesheet with colours only: every caption and text keeps its font
// (no underline from the font the window is built under, no system font),
// while the colours are the sheet's.
TEST(Inicio, AStyleSheetChangesColoursNotFonts)
{
    const QMap<QString, std::string> semFolha = FontesDoPrograma();
    struct Folha {
        Folha()
        {
            qApp->setStyleSheet(QStringLiteral("QWidget{background:#202124;color:#e8eaed;}"));
        }
        ~Folha() { qApp->setStyleSheet(QString()); }
    };
    QMap<QString, std::string> comFolha;
    QColor corDoTexto;
    {
        const Folha folha;
        comFolha = FontesDoPrograma();
        const std::unique_ptr<TAplicativo> janela = CriarAplicativo();
        janela->MontarPaginasRestantes();
        QWidget* rotulo = janela->DataJulianaTitulo;
        rotulo->ensurePolished();
        corDoTexto = rotulo->palette().color(rotulo->foregroundRole());
    }

    EXPECT_EQ(corDoTexto, QColor(0xe8, 0xea, 0xed));
    EXPECT_GT(semFolha.size(), 100);
    EXPECT_EQ(comFolha.keys(), semFolha.keys());
    for (auto fonte = semFolha.begin(); fonte != semFolha.end(); ++fonte)
        EXPECT_EQ(comFolha.value(fonte.key()), fonte.value()) << fonte.key().toStdString();
}

// A font the sheet names still applies, over the window's.
TEST(Inicio, AFontTheStyleSheetNamesApplies)
{
    qApp->setStyleSheet(QStringLiteral("QLabel{font-size:20px;}"));
    int tamanho = 0;
    {
        const std::unique_ptr<TAplicativo> janela = CriarAplicativo();
        janela->DataJulianaTitulo->ensurePolished();
        tamanho = janela->DataJulianaTitulo->font().pixelSize();
    }
    qApp->setStyleSheet(QString());
    EXPECT_EQ(tamanho, 20);
}

} // namespace
