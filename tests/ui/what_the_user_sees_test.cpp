// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// What a user sees and does beyond the figures: long results read from their
// start, a click into a picker's section then digits replaces that section,
// a start without a display (or without Qt's Wayland plugin) says why it
// ends, and the program's arguments.
#include "private_network.h"
#include "window_fixture.h"

#include "version.h"

#include <QDir>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

class OQueSeVe : public JanelaDeTeste {
  protected:
    void SetUp() override
    {
        JanelaDeTeste::SetUp();
        AjustarRelogio(QDate(2026, 12, 16), QTime(10, 20, 30));
        janela_->Contador->stop();
        janela_->show();
        QApplication::setActiveWindow(janela_.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela_.get()));
    }

    // The field shows its first character at its left edge, however long
    // the text: the cursor is at the start and not scrolled out of view.
    static void MostraOInicio(const QLineEdit* campo)
    {
        SCOPED_TRACE(campo->objectName().toStdString() + ": " + campo->text().toStdString());
        EXPECT_EQ(campo->cursorPosition(), 0);
        const int esquerda = campo->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        EXPECT_GE(esquerda, 0);
        EXPECT_LT(esquerda, 8);
    }
};

TEST_F(OQueSeVe, LongResultsShowTheirStart)
{
    struct Caso {
        const char* fator;
        const char* distancia;
    };
    // The widest travel times: days with all four smaller units, and years too.
    const Caso casos[] = {{"2", "10"}, {"0,5", "1"}};
    janela_->Paginas->setCurrentWidget(janela_->PaginaDobra);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.fator);
        janela_->FatorValor1->setText(QString::fromUtf8(caso.fator));
        janela_->DistaValor1->setText(QString::fromUtf8(caso.distancia));
        QLineEdit* tempo = janela_->TempoTotalReal1;
        // Wider than the field: only a field scrolled to its start shows its first unit.
        EXPECT_GT(tempo->fontMetrics().horizontalAdvance(tempo->text()), tempo->width());
        MostraOInicio(tempo);
        MostraOInicio(janela_->VelocidadeMult1);
        MostraOInicio(janela_->VelocidadeReal1);
    }

    janela_->Paginas->setCurrentWidget(janela_->PaginaDistancias);
    janela_->DistaValorAL->setText(QStringLiteral("32.767"));
    for (const QLineEdit* campo :
         {janela_->DistaValorPC, janela_->DistaValorUA, janela_->DistaValorKM})
        MostraOInicio(campo);
}

// The glyphs of a rendered field, left to right: runs of columns holding
// ink, each with the rows it spans.
struct Glifo {
    int largura = 0;
    int altura = 0;
};

QList<Glifo> GlifosDesenhados(QLineEdit* campo)
{
    const QImage imagem = campo->grab().toImage();
    // Inside the frame only: the text's ink is darker than any frame line.
    const QRect dentro = imagem.rect().adjusted(3, 3, -3, -3);
    QList<Glifo> glifos;
    int topo = 0, base = 0, inicio = -1;
    for (int x = dentro.left(); x <= dentro.right() + 1; ++x) {
        int primeira = -1, ultima = -1;
        for (int y = dentro.top(); x <= dentro.right() && y <= dentro.bottom(); ++y)
            if (qGray(imagem.pixel(x, y)) < 170) {
                if (primeira < 0)
                    primeira = y;
                ultima = y;
            }
        if (primeira >= 0) {
            if (inicio < 0) {
                inicio = x;
                topo = primeira;
                base = ultima;
            }
            topo = std::min(topo, primeira);
            base = std::max(base, ultima);
        } else if (inicio >= 0) {
            glifos.append({x - inicio, base - topo + 1});
            inicio = -1;
        }
    }
    return glifos;
}

TEST_F(OQueSeVe, TheSpeedsMiddleDotIsADotNotADash)
{
    janela_->Paginas->setCurrentWidget(janela_->PaginaDobra);
    janela_->FatorValor1->setText(QStringLiteral("2"));
    janela_->DistaValor1->setText(QStringLiteral("10"));
    ASSERT_TRUE(janela_->VelocidadeMult1->text().endsWith(QStringLiteral("\u00B7c")));
    const QList<Glifo> glifos = GlifosDesenhados(janela_->VelocidadeMult1);
    ASSERT_GE(glifos.size(), 3);
    // The mark before the final "c": a dash is wider than it is tall.
    const Glifo ponto = glifos.at(glifos.size() - 2);
    EXPECT_LE(ponto.largura, ponto.altura) << ponto.largura << "x" << ponto.altura;
}

// The program builds the warp and distance pages when they are first shown:
// they then look exactly as in a window built whole (the fixture's), and
// their inputs calculate, refuse letters and let Esc hide the window.
TEST_F(OQueSeVe, PagesBuiltWhenFirstShownLookAndWorkAsIfBuiltAtStart)
{
    TAplicativo tardia;
    tardia.Sistema.Relogio = janela_->Sistema.Relogio;
    tardia.Sistema.BandejaDisponivel = [] { return true; };
    ASSERT_EQ(tardia.PaginaDobraPaginas, nullptr);
    ASSERT_EQ(tardia.DistaValorAL, nullptr);
    tardia.Contador->stop();
    tardia.show();
    QApplication::setActiveWindow(&tardia);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tardia));

    for (const bool dobra : {true, false}) {
        SCOPED_TRACE(dobra ? "Dobra Espacial" : "Distâncias");
        tardia.Paginas->setCurrentWidget(dobra ? tardia.PaginaDobra : tardia.PaginaDistancias);
        janela_->Paginas->setCurrentWidget(dobra ? janela_->PaginaDobra
                                                 : janela_->PaginaDistancias);
        for (QWidget* janela :
             {static_cast<QWidget*>(&tardia), static_cast<QWidget*>(janela_.get())})
            if (QWidget* foco = janela->focusWidget())
                foco->clearFocus();
        ASSERT_NE(tardia.PaginaDobraPaginas, nullptr);
        EXPECT_EQ(tardia.grab().toImage(), janela_->grab().toImage());
    }

    tardia.Paginas->setCurrentWidget(tardia.PaginaDobra);
    for (TAplicativo* janela : {&tardia, janela_.get()})
        janela->FatorValor1->setText(QStringLiteral("2"));
    EXPECT_FALSE(tardia.TempoTotalReal1->text().isEmpty());
    EXPECT_EQ(tardia.TempoTotalReal1->text(), janela_->TempoTotalReal1->text());
    tardia.FatorValor1->setFocus();
    QTest::keyClick(tardia.FatorValor1, Qt::Key_A);
    EXPECT_EQ(tardia.FatorValor1->text(), "2");
    QTest::keyClick(tardia.FatorValor1, Qt::Key_Escape);
    EXPECT_FALSE(tardia.isVisible());
}

TEST_F(OQueSeVe, AClickSelectsThePickersSectionAndDigitsReplaceIt)
{
    janela_->BotaoEditar->click(); // manual mode
    ASSERT_TRUE(janela_->DataTerrestre->isEnabled());
    janela_->DataTerrestre->setDate(QDate(2026, 12, 16));
    janela_->HoraTerrestre->setTime(QTime(10, 20, 30));

    struct Caso {
        QDateTimeEdit* seletor;
        int caractere; // a character inside the section clicked
        const char* digitos;
        QString esperado;
    };
    const Caso casos[] = {
        {janela_->DataTerrestre, 0, "25", QStringLiteral("25/12/2026")},
        {janela_->DataTerrestre, 4, "03", QStringLiteral("25/03/2026")},
        {janela_->HoraTerrestre, 4, "45", QStringLiteral("10:45:30")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.esperado.toStdString());
        auto* texto = caso.seletor->findChild<QLineEdit*>();
        ASSERT_NE(texto, nullptr);
        // The pixel in the middle of the character, where a user clicks.
        const QString antes = texto->text().left(caso.caractere);
        const QFontMetrics medidas = texto->fontMetrics();
        texto->setCursorPosition(0);
        const int x0 = texto->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const QPoint ponto(x0 + medidas.horizontalAdvance(antes) +
                               medidas.horizontalAdvance(texto->text().at(caso.caractere)) / 2,
                           texto->height() / 2);
        QTest::mouseClick(texto, Qt::LeftButton, Qt::NoModifier, ponto);
        QTest::keyClicks(caso.seletor, QString::fromLatin1(caso.digitos));
        EXPECT_EQ(texto->text(), caso.esperado);
    }
    EXPECT_EQ(janela_->DataTerrestre->date(), QDate(2026, 3, 25));
    EXPECT_EQ(janela_->HoraTerrestre->time(), QTime(10, 45, 30));
}

TEST(ProgramaSemTela, SaysSoInOneLineAndEndsWithCodeOne)
{
    VORTELIX_PULAR_SEM_REDE_PRIVADA();
    QTemporaryDir execucao; // a private runtime directory: no other instance holds its lock
    ASSERT_TRUE(execucao.isValid());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QString::fromLatin1(variavel));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());

    const QString semTela = QStringLiteral("unset");
    for (const QString& display : {semTela, QStringLiteral(":97")}) {
        SCOPED_TRACE(display.toStdString());
        QProcessEnvironment caso = ambiente;
        if (display != semTela)
            caso.insert(QStringLiteral("DISPLAY"), display); // names a display nobody serves
        QProcess programa;
        programa.setProcessEnvironment(caso);
        programa.start(QStringLiteral(VORTELIX_BINARY), {});
        ASSERT_TRUE(programa.waitForFinished(20000));
        EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programa.exitCode(), 1);
        const QString erro = QString::fromUtf8(programa.readAllStandardError());
        EXPECT_EQ(erro.count(QLatin1Char('\n')), 1) << erro.toStdString();
        EXPECT_TRUE(erro.contains(QStringLiteral("sessão gráfica"))) << erro.toStdString();
    }
}

// Without a display but with a Wayland one named, Qt looks for its Wayland
// platform plugin: where qt6-wayland is missing, the line names the plugin.
TEST(ProgramaSemTela, OnWaylandWithoutItsPluginNamesThePlugin)
{
    VORTELIX_PULAR_SEM_REDE_PRIVADA();
    QTemporaryDir execucao;
    ASSERT_TRUE(execucao.isValid());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        ambiente.remove(QString::fromLatin1(variavel));
    ambiente.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-de-ninguem"));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
    QProcess programa;
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(VORTELIX_BINARY), {});
    ASSERT_TRUE(programa.waitForFinished(20000));
    EXPECT_EQ(programa.exitCode(), 1);
    const QString erro = QString::fromUtf8(programa.readAllStandardError());
    EXPECT_EQ(erro.count(QLatin1Char('\n')), 1) << erro.toStdString();
    EXPECT_TRUE(erro.contains(QStringLiteral("sessão gráfica"))) << erro.toStdString();
    const bool temPlugin =
        !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
             .entryList({QStringLiteral("libqwayland*")})
             .isEmpty();
    if (!temPlugin) {
        EXPECT_TRUE(erro.contains(QStringLiteral("plugin de plataforma \"wayland\" do Qt (pacote "
                                                 "qt6-wayland)")))
            << erro.toStdString();
    }
}

// --help and --version answer with a display and without one, before the
// lock or the display is touched; anything else but Qt's own options is a
// usage error.
TEST(ProgramaSemTela, HelpAndVersionPrintAndEndOtherArgumentsAreAUsageError)
{
    QTemporaryDir execucao;
    ASSERT_TRUE(execucao.isValid());
    QProcessEnvironment semTela = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        semTela.remove(QString::fromLatin1(variavel));
    semTela.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
    QProcessEnvironment comTela = semTela;
    comTela.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QString uso = QStringLiteral("Uso: vortelix [--help | --version]\n");
    struct Caso {
        QStringList argumentos;
        int codigo;
        QString saida; // the start of standard output
        QString erros;
    };
    const Caso casos[] = {
        {{QStringLiteral("--version")},
         0,
         QStringLiteral("vortelix ") + QString::fromUtf8(kVersaoDoPrograma) + QLatin1Char('\n'),
         {}},
        {{QStringLiteral("--help")}, 0, uso, {}},
        {{QStringLiteral("--versao")}, 2, {}, uso},
        {{QStringLiteral("-h")}, 2, {}, uso},
        {{QStringLiteral("--version"), QStringLiteral("--help")}, 2, {}, uso},
        {{QStringLiteral("-platform")}, 2, {}, uso}, // Qt's option without its value
        {{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--version")},
         2,
         {},
         uso},
        {{QStringLiteral("-reverse=1")}, 2, {}, uso},
        {{QStringLiteral("-platform=offscreen")}, 2, {}, uso}, // Qt reads no '=' there
        {{QString()}, 2, {}, uso},
    };
    for (const QProcessEnvironment& ambiente : {semTela, comTela}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(
                testing::Message()
                << caso.argumentos.join(QLatin1Char(' ')).toStdString()
                << (ambiente.contains(QStringLiteral("QT_QPA_PLATFORM")) ? " with" : " without")
                << " a display");
            QProcess programa;
            programa.setProcessEnvironment(ambiente);
            programa.start(QStringLiteral(VORTELIX_BINARY), caso.argumentos);
            ASSERT_TRUE(programa.waitForFinished(20000));
            EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(programa.exitCode(), caso.codigo);
            const QString saida = QString::fromUtf8(programa.readAllStandardOutput());
            EXPECT_TRUE(caso.saida.isEmpty() ? saida.isEmpty() : saida.startsWith(caso.saida))
                << saida.toStdString();
            EXPECT_EQ(QString::fromUtf8(programa.readAllStandardError()), caso.erros);
        }
    }
    // Nothing was started: no lock was taken.
    EXPECT_TRUE(QDir(execucao.path()).isEmpty());
}

// Qt's own options go to Qt: a session manager restores the program with
// -session, and -style or -stylesheet change its look. The program starts.
TEST(ProgramaSemTela, QtsOwnOptionsStartTheProgram)
{
    VORTELIX_PULAR_SEM_REDE_PRIVADA();
    QTemporaryDir execucao;
    ASSERT_TRUE(execucao.isValid());
    // No display but the one -platform names.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QString::fromLatin1(variavel));
    ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
    const QStringList argumentos = {QStringLiteral("-platform"),
                                    QStringLiteral("offscreen"),
                                    QStringLiteral("-style"),
                                    QStringLiteral("fusion"),
                                    QStringLiteral("--stylesheet=QWidget{color:#e8eaed;}"),
                                    QStringLiteral("-session"),
                                    QStringLiteral("1a2b3c"),
                                    QStringLiteral("-reverse")};
    QProcess programa;
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(VORTELIX_BINARY), argumentos);
    ASSERT_TRUE(programa.waitForStarted(20000));
    // A usage error ends the program at once; the started program runs until closed.
    EXPECT_FALSE(programa.waitForFinished(3000)) << "exit code " << programa.exitCode() << ": "
                                                 << programa.readAllStandardError().toStdString();
    programa.kill();
    programa.waitForFinished(20000);
}

} // namespace
