// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The message dialog and the general error report as real modal boxes, the
// answerer that takes them over in the window tests (it must be told what the
// real box shows), and the test helper that answers modal windows.
#include "desktop/program.h"
#include "messages/error_report.h"
#include "messages/message_dialog.h"
#include "messages/system_sound.h"
#include "modal_answerer.h"
#include "util/failure.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Desktop;
using namespace Mensagens;

namespace {

using Caixas = RespondedorModal::Caixas;

// Builds the toolkit's box directly instead of going through Mensagem, so the button carries the
// toolkit's own text "OK", where Mensagem labels it "&Ok". exec() blocks in a nested event loop
// and returns the standard button that closed the box, so an answerer must already exist or the
// call would wait for a user.
int MostrarCaixa(const QString& titulo, const QString& texto)
{
    QMessageBox caixa(QMessageBox::Information, titulo, texto, QMessageBox::Ok);
    caixa.setDefaultButton(QMessageBox::Ok);
    return caixa.exec();
}

// Runs `passo` on the real message box once it shows, while `mostrar` blocks
// in it. A box that `passo` leaves open fails the test and is closed.
template <class Mostrar>
auto ComCaixa(const std::function<void(QMessageBox*)>& passo, Mostrar mostrar)
{
    // The answerer has to exist before mostrar() is called, because that call does not return
    // until something closes the box. It is local, so its action, which holds `passo` by
    // reference, goes away before the reference does.
    RespondedorModal respondedor(Caixas::Reais);
    respondedor.DefinirAcao([&](QWidget* janela) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        // A failed ASSERT only returns from this lambda: `passo` is skipped and the window stays
        // open for the answerer to close and report.
        ASSERT_NE(caixa, nullptr);
        passo(caixa);
    });
    // The result of the blocking call is computed before the answerer is destroyed, and `auto`
    // passes it on in whatever type `mostrar` gives.
    return mostrar();
}

// Delivers a key press straight to the widget, whether or not it has the focus, and returns once
// it has been handled. A box that the key closes is therefore already closing when the caller goes
// on. sendEvent does not take ownership, so the event can live on the stack.
void Tecla(QWidget* alvo, int tecla)
{
    QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &pressionada);
}

// The box's buttons from left to right.
QList<QAbstractButton*> Botoes(QMessageBox* caixa)
{
    // The order of buttons() need not be the order on screen, hence the sort by position. Each
    // button's origin is mapped into box coordinates because its direct parent may be an inner
    // button container. The positions mean something only once the box is laid out, so call this
    // while it is shown.
    QList<QAbstractButton*> botoes = caixa->buttons();
    std::stable_sort(botoes.begin(), botoes.end(), [caixa](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(caixa, QPoint()).x() < b->mapTo(caixa, QPoint()).x();
    });
    return botoes;
}

// Compares the full label including the mnemonic, so "&Não" matches and "Não" does not. Gives null
// when no button has that text; callers that click the result directly must ask for a button the
// box has.
QAbstractButton* BotaoComTexto(QMessageBox* caixa, const QString& texto)
{
    for (QAbstractButton* botao : caixa->buttons()) {
        if (botao->text() == texto) {
            return botao;
        }
    }
    return nullptr;
}

// Uses EXPECT for each field rather than ASSERT, so one run reports all the fields that differ.
void EsperarIguais(const MensagemExibida& real, const MensagemExibida& respondida)
{
    EXPECT_EQ(respondida.titulo, real.titulo);
    EXPECT_EQ(respondida.texto, real.texto);
    EXPECT_EQ(respondida.icone, real.icone);
    EXPECT_EQ(respondida.botoes, real.botoes);
    EXPECT_EQ(respondida.botaoPadrao, real.botaoPadrao);
}

// Records each sound along with the state of the screen at that moment, which lets a test prove
// that the sound came before the box and not merely that it was played.
class CaixaDeMensagem : public ::testing::Test {
  protected:
    // State at the instant of the sound: whether a modal window was already active, and how many
    // messages the current answerer had taken. The count is -1 when the test has not set
    // `respondedor`.
    struct Som {
        TipoMensagem tipo;
        bool caixaJaVisivel;
        qsizetype caixasJaRespondidas;
    };
    std::vector<Som> sons;
    // Not owned. A test points it at its local answerer before showing a message and must set it
    // back to null before that answerer goes out of scope, as the sound observer reads through it.
    RespondedorModal* respondedor = nullptr;

    void SetUp() override
    {
        // The observer keeps `this`, and each test has its own fixture object, so TearDown must
        // replace it with an empty one before the fixture is destroyed.
        Mensagens::DefinirObservadorDeSom([this](TipoMensagem tipo) {
            sons.push_back({tipo, QApplication::activeModalWidget() != nullptr,
                            respondedor != nullptr ? respondedor->Mensagens().size() : -1});
        });
    }
    void TearDown() override { Mensagens::DefinirObservadorDeSom({}); }
};

} // namespace

// --- RespondedorModal -----------------------------------------------------

TEST(RespondedorModal, AnswersADialogAtEachShowingAndTakesTheMessagesItsActionOpens)
{
    RespondedorModal respondedor;
    QDialog dialogo;
    // OK in the dialog shows a rejection message, and only then accepts.
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    std::vector<std::uint16_t> resultados;
    // click() runs this handler synchronously, so Mensagem is answered while the dialog's action
    // is still on the stack, and accept() comes only after it returns.
    QObject::connect(ok, &QPushButton::clicked, &dialogo, [&] {
        resultados.push_back(
            Mensagem(QStringLiteral("rejeitada"), TipoMensagem::Erro, BotaoOk | BotaoCancelar, 0));
        dialogo.accept();
    });
    int acoes = 0;
    respondedor.DefinirAcao([&](QWidget* janela) {
        // Also proves that the message opened by the click is not handed to this action: if it
        // were, `janela` would be a different window.
        ASSERT_EQ(janela, &dialogo);
        ++acoes;
        ok->click();
    });

    for (int vez = 0; vez < 2; ++vez) { // a dialog run twice is answered twice
        SCOPED_TRACE(vez);
        EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
    }
    EXPECT_EQ(acoes, 2);
    ASSERT_EQ(respondedor.Mensagens().size(), 2);
    for (const MensagemExibida& vista : respondedor.Mensagens())
        EXPECT_EQ(vista.texto, QStringLiteral("rejeitada"));
    // Closed with the default button.
    EXPECT_EQ(resultados, (std::vector<std::uint16_t>{ResultadoOk, ResultadoOk}));
}

// With no action set, exec() must still return by itself. A plain dialog is not a message, so it
// leaves nothing in Mensagens().
TEST(RespondedorModal, RejectsADialogWithoutAction)
{
    RespondedorModal respondedor;
    QDialog dialogo;
    EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
    EXPECT_TRUE(respondedor.Mensagens().isEmpty());
}

TEST(RespondedorModal, AnswersRealBoxesNestedInEachOther)
{
    RespondedorModal respondedor(Caixas::Reais);
    // Shown from the event loop of the first box, as a clock tick would.
    QTimer::singleShot(0, [] {
        EXPECT_EQ(MostrarCaixa(QStringLiteral("B"), QStringLiteral("aninhada")), QMessageBox::Ok);
    });
    EXPECT_EQ(MostrarCaixa(QStringLiteral("A"), QStringLiteral("externa")), QMessageBox::Ok);

    // Sorted before comparing, so the test does not depend on whether the outer or the nested box
    // is recorded first.
    QStringList titulos;
    for (const MensagemExibida& vista : respondedor.Mensagens()) {
        titulos << vista.titulo;
        EXPECT_EQ(vista.icone, QMessageBox::Information);
        EXPECT_EQ(vista.botoes, QStringList{QStringLiteral("OK")});
        // botaoPadrao is an index into `botoes`, so 0 is the single OK button.
        EXPECT_EQ(vista.botaoPadrao, 0);
    }
    titulos.sort();
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(RespondedorModal, AWindowTheActionLeavesOpenFailsTheTestAndIsClosed)
{
    RespondedorModal respondedor;
    respondedor.DefinirAcao([](QWidget*) {});
    QDialog dialogo;
    ::testing::TestPartResultArray falhas;
    int resultado = -1;
    {
        // While this object lives, test failures on this thread go to `falhas` instead of failing
        // the test. The inner block ends it before the checks below, which must reach the real
        // reporter.
        const ::testing::ScopedFakeTestPartResultReporter interceptador(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &falhas);
        resultado = dialogo.exec();
    }
    EXPECT_EQ(resultado, QDialog::Rejected);
    // The size is asserted first because the next lines read entry 0. The failure must be
    // nonfatal, so that the test that caused it goes on after the window is closed.
    ASSERT_EQ(falhas.size(), 1);
    EXPECT_TRUE(falhas.GetTestPartResult(0).nonfatally_failed());
    EXPECT_NE(std::string(falhas.GetTestPartResult(0).message()).find("stayed open"),
              std::string::npos);
}

// --- The answerer seam -----------------------------------------------------

// The window tests read messages from the answerer: it must be given what the
// real box shows, and the button it chooses must give what clicking that
// button on the real box gives (-1: the close box).
TEST_F(CaixaDeMensagem, TheAnswererIsShownWhatTheRealBoxShowsAndItsChoiceActsAsAClick)
{
    struct Caso {
        TipoMensagem tipo;
        ConjuntoBotoes botoes;
    };
    const Caso casos[] = {
        {TipoMensagem::Erro, BotaoOk},
        {TipoMensagem::Confirmacao, BotaoSim | BotaoNao | BotaoCancelar},
        {TipoMensagem::Informacao, BotaoNao | BotaoRetentar},
        {TipoMensagem::Aviso, BotaoAbortar | BotaoIgnorar},
        {TipoMensagem::Personalizado, 0x3FF}, // every button with a result
    };
    // Holds both a lone carriage return and a CR LF pair, so the comparison also shows that the
    // answerer gets the text with its line breaks already converted as in the real box.
    const QString texto = QStringLiteral("Primeira\rSegunda\r\nTerceira");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(caso.tipo) << " " << caso.botoes);
        auto mostrar = [&] { return Mensagem(texto, caso.tipo, caso.botoes, 0); };

        // First pass: copy what the real box shows while it is open, then close it. The result of
        // this call is not used.
        MensagemExibida real;
        ComCaixa(
            [&](QMessageBox* caixa) {
                real = RespondedorModal::Exibida(caixa);
                caixa->close();
            },
            mostrar);
        ASSERT_FALSE(real.botoes.isEmpty());

        // Starts at -1 for the close box, then takes each button index. Two buttons give three
        // rounds: -1, 0 and 1. Each round shows a new real box first and then asks a new answerer.
        for (int escolha = -1; escolha < real.botoes.size(); ++escolha) {
            SCOPED_TRACE(escolha);
            const std::uint16_t clicado = ComCaixa(
                [&](QMessageBox* caixa) {
                    // Closing the native window takes the path of the close box, which gives
                    // Cancel even where no Cancel button exists.
                    if (escolha < 0)
                        caixa->windowHandle()->close();
                    else
                        Botoes(caixa).at(escolha)->click();
                },
                mostrar);

            // Created only after ComCaixa has returned and its own answerer is gone. Being new in
            // each round, it must hold exactly one message.
            RespondedorModal respondedor;
            respondedor.DefinirResposta([escolha](const MensagemExibida&) { return escolha; });
            EXPECT_EQ(mostrar(), clicado);
            ASSERT_EQ(respondedor.Mensagens().size(), 1);
            EsperarIguais(real, respondedor.Mensagens()[0]);
        }
    }
}

// --- Mensagem -------------------------------------------------------------

TEST_F(CaixaDeMensagem, CaptionIconAndSoundFollowTheKind)
{
    // `soa` tells whether the kind makes a sound; the kinds that have no caption here are also the
    // silent ones.
    struct Caso {
        TipoMensagem tipo;
        QString titulo;
        QMessageBox::Icon icone;
        bool soa;
    };
    const Caso casos[] = {
        {TipoMensagem::Aviso, QString(), QMessageBox::Warning, false},
        {TipoMensagem::Erro, QStringLiteral("Erro"), QMessageBox::Critical, true},
        {TipoMensagem::Informacao, QStringLiteral("Informação"), QMessageBox::Information, true},
        {TipoMensagem::Confirmacao, QStringLiteral("Confirmação"), QMessageBox::Question, true},
        {TipoMensagem::Personalizado, QString(), QMessageBox::NoIcon, false},
    };
    // The sound starts before the real box shows, and before the answerer
    // is asked; both are recorded when they answer.
    for (const Caixas caixas : {Caixas::Reais, Caixas::PeloRespondedor}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(caso.tipo)
                                            << (caixas == Caixas::Reais ? " real" : " respondida"));
            // The fixture lives through all rounds of the loop, so sounds of the previous round
            // must be dropped before counting.
            sons.clear();
            RespondedorModal respondedorLocal(caixas);
            respondedor = &respondedorLocal;
            EXPECT_EQ(Mensagem(QStringLiteral("Texto."), caso.tipo, BotaoOk, 0), ResultadoOk);
            // Cleared before the assertions, since a failed ASSERT leaves the function and
            // destroys the local answerer.
            respondedor = nullptr;

            const QList<MensagemExibida>& vistas = respondedorLocal.Mensagens();
            ASSERT_EQ(vistas.size(), 1);
            EXPECT_EQ(vistas[0].titulo, caso.titulo);
            EXPECT_EQ(vistas[0].icone, caso.icone);
            EXPECT_EQ(vistas[0].texto, QStringLiteral("Texto."));
            EXPECT_EQ(vistas[0].botoes, QStringList{QStringLiteral("&Ok")});
            if (caso.soa) {
                ASSERT_EQ(sons.size(), 1u);
                EXPECT_EQ(sons[0].tipo, caso.tipo);
                // The two checks complement each other: no active modal widget shows that a real
                // box was not up yet, and a count of 0 shows that the answerer had not taken the
                // message yet.
                EXPECT_FALSE(sons[0].caixaJaVisivel);
                EXPECT_EQ(sons[0].caixasJaRespondidas, 0);
            } else {
                EXPECT_TRUE(sons.empty());
            }
        }
    }
}

TEST_F(CaixaDeMensagem, OkAloneGivesOneForEnterEscAndClickAndCancelForTheCloseBox)
{
    // The close box is the odd case: it gives Cancel although OK is the only button, while Esc
    // acts as a press of OK.
    struct Caso {
        const char* nome;
        std::function<void(QMessageBox*)> passo;
        std::uint16_t esperado;
    };
    const Caso casos[] = {
        {"Enter", [](QMessageBox* c) { Tecla(c, Qt::Key_Return); }, ResultadoOk},
        {"Esc", [](QMessageBox* c) { Tecla(c, Qt::Key_Escape); }, ResultadoOk},
        {"clique", [](QMessageBox* c) { c->buttons().at(0)->click(); }, ResultadoOk},
        {"caixa de fechar", [](QMessageBox* c) { c->windowHandle()->close(); }, ResultadoCancelar},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(
            ComCaixa(caso.passo,
                     [] { return Mensagem(QStringLiteral("x"), TipoMensagem::Erro, BotaoOk, 0); }),
            caso.esperado);
    }
}

TEST_F(CaixaDeMensagem, YesNoCancelInBitOrderWithYesDefaultAndCancelForEsc)
{
    const ConjuntoBotoes conjunto = BotaoSim | BotaoNao | BotaoCancelar;
    auto mostrar = [conjunto] {
        return Mensagem(QStringLiteral("?"), TipoMensagem::Confirmacao, conjunto, 0);
    };

    EXPECT_EQ(ComCaixa(
                  [](QMessageBox* caixa) {
                      const MensagemExibida vista = RespondedorModal::Exibida(caixa);
                      EXPECT_EQ(vista.botoes,
                                (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não"),
                                             QStringLiteral("&Cancelar")}));
                      // Asserted because the next line dereferences it. On failure the step ends
                      // without sending Enter, and the box left open is reported as well.
                      ASSERT_NE(caixa->defaultButton(), nullptr);
                      EXPECT_EQ(caixa->defaultButton()->text(), QStringLiteral("&Sim"));
                      Tecla(caixa, Qt::Key_Return);
                  },
                  mostrar),
              ResultadoSim);
    EXPECT_EQ(ComCaixa([](QMessageBox* caixa) { Tecla(caixa, Qt::Key_Escape); }, mostrar),
              ResultadoCancelar);
    EXPECT_EQ(
        ComCaixa([](QMessageBox* caixa) { BotaoComTexto(caixa, QStringLiteral("&Não"))->click(); },
                 mostrar),
        ResultadoNao);
}

TEST_F(CaixaDeMensagem, EveryButtonCarriesItsResultAndHelpLeavesTheDialogOpen)
{
    // Eleven bits: the ten buttons that give a result, plus Help in the highest bit, which ends up
    // last on screen.
    const ConjuntoBotoes todos = 0x7FF;
    const QStringList textos{QStringLiteral("&Sim"),
                             QStringLiteral("&Não"),
                             QStringLiteral("&Ok"),
                             QStringLiteral("&Cancelar"),
                             QStringLiteral("&Abortar"),
                             QStringLiteral("&Retentar"),
                             QStringLiteral("&Ignorar"),
                             QStringLiteral("&Todos"),
                             QStringLiteral("&Não para todos"),
                             QStringLiteral("&Sim para todos")};
    // Parallel to `textos`: screen position and result differ. "&Ok" is third from the left (index
    // 2) but gives 1, and "&Sim" is first but gives 6.
    const std::uint16_t resultados[] = {6, 7, 1, 2, 3, 4, 5, 8, 9, 10};
    auto mostrar = [] {
        return Mensagem(QStringLiteral("?"), TipoMensagem::Confirmacao, todos, 0);
    };

    for (int i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(textos[i].toStdString());
        EXPECT_EQ(ComCaixa(
                      [&](QMessageBox* caixa) {
                          const QList<QAbstractButton*> naTela = Botoes(caixa);
                          // Guards the fixed indexes up to 10 used below.
                          ASSERT_EQ(naTela.size(), 11);
                          for (int j = 0; j < 10; ++j)
                              EXPECT_EQ(naTela[j]->text(), textos[j]);
                          EXPECT_FALSE(
                              naTela[10]->text().isEmpty()); // Help keeps the toolkit's text
                          // OK is the default although "&Sim" stands to its left, so the default
                          // is not simply the first button.
                          EXPECT_EQ(caixa->defaultButton()->text(), QStringLiteral("&Ok"));

                          // Help has no result of its own. The box must survive the click, and the
                          // same box is then closed with the button under test.
                          naTela[10]->click();
                          EXPECT_TRUE(caixa->isVisible());
                          BotaoComTexto(caixa, textos[i])->click();
                      },
                      mostrar),
                  resultados[i]);
    }
}

TEST_F(CaixaDeMensagem, DefaultAndCancelButtonsFallBackInOrder)
{
    // Returns a closure that holds the set by value, as it is called after this lambda has
    // returned. `tecla` does the same with its key.
    auto mostrar = [](ConjuntoBotoes conjunto) {
        return [conjunto] {
            return Mensagem(QStringLiteral("?"), TipoMensagem::Confirmacao, conjunto, 0);
        };
    };
    auto tecla = [](int qual) { return [qual](QMessageBox* caixa) { Tecla(caixa, qual); }; };

    // For Enter, Retry wins over No, and OK wins over Yes. For Esc, No is taken when Cancel is
    // absent, and OK when No is absent too.
    EXPECT_EQ(ComCaixa(tecla(Qt::Key_Return), mostrar(BotaoNao | BotaoRetentar)),
              ResultadoRetentar);
    EXPECT_EQ(ComCaixa(tecla(Qt::Key_Escape), mostrar(BotaoNao | BotaoRetentar)), ResultadoNao);
    EXPECT_EQ(ComCaixa(tecla(Qt::Key_Return), mostrar(BotaoSim | BotaoOk)), ResultadoOk);
    EXPECT_EQ(ComCaixa(tecla(Qt::Key_Escape), mostrar(BotaoSim | BotaoOk)), ResultadoOk);
    // Without Cancel, No or OK there is no cancel button: Esc does nothing,
    // and the close box still gives Cancel.
    EXPECT_EQ(ComCaixa(
                  [](QMessageBox* caixa) {
                      Tecla(caixa, Qt::Key_Escape);
                      EXPECT_TRUE(caixa->isVisible());
                      caixa->windowHandle()->close();
                  },
                  mostrar(BotaoAbortar | BotaoIgnorar)),
              ResultadoCancelar);
}

TEST_F(CaixaDeMensagem, CarriageReturnsBreakLinesLongLinesWrapAndTheBoxIsCentred)
{
    // 80 times 8 characters, 640 in all: long enough that it has to wrap.
    const QString longa = QString(QStringLiteral("palavra ")).repeated(80);
    ComCaixa(
        [&](QMessageBox* caixa) {
            // A lone CR and a CR LF pair each become one line feed; the pair must not give an
            // empty line between "Segunda" and "Terceira".
            EXPECT_EQ(caixa->text(), QStringLiteral("Primeira\nSegunda\nTerceira ") + longa);
            // The object name Qt gives to the text label inside its message box.
            auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(rotulo, nullptr);
            const int linha = rotulo->fontMetrics().lineSpacing();
            EXPECT_GE(rotulo->height(), 5 * linha) << "three lines and a wrapped one";

            // Centred on the whole screen with the window frame included, in integer division: a
            // frame 801 wide on a screen of 1920 starts at x = 559.
            const QRect tela = QGuiApplication::primaryScreen()->geometry();
            const QRect janela = caixa->frameGeometry();
            EXPECT_LE(janela.width(), tela.width());
            EXPECT_EQ(janela.x(), (tela.width() - janela.width()) / 2);
            EXPECT_EQ(janela.y(), (tela.height() - janela.height()) / 2);
            EXPECT_TRUE(caixa->isModal());
            caixa->buttons().at(0)->click();
        },
        [&] {
            return Mensagem(QStringLiteral("Primeira\rSegunda\r\nTerceira ") + longa,
                            TipoMensagem::Informacao, BotaoOk, 0);
        });
}

TEST_F(CaixaDeMensagem, DialogIsDisposedOfOnlyOnceBackInTheEventLoop)
{
    // QPointer turns null by itself when the box is destroyed, so it can be tested after Mensagem
    // has returned without touching a deleted object.
    QPointer<QMessageBox> caixa;
    ComCaixa(
        [&](QMessageBox* c) {
            caixa = c;
            c->buttons().at(0)->click();
        },
        [] { return Mensagem(QStringLiteral("x"), TipoMensagem::Informacao, BotaoOk, 0); });
    // Mensagem has returned, yet the box still exists, hidden. Its deletion is only posted, so
    // code still running in one of its handlers does not lose it.
    ASSERT_FALSE(caixa.isNull());
    EXPECT_FALSE(caixa->isVisible());
    // Stands in for the return to the event loop: with a null receiver it delivers the pending
    // deletions of all objects, and no other kind of event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(caixa.isNull());
}

// --- General error report -------------------------------------------------

TEST_F(CaixaDeMensagem, UncaughtFailureOfAHandlerIsShownAndTheHandlerReturns)
{
    // The wrapper is called like the lambda itself. The exception must not come out of
    // tratador(7), or the test would end there.
    auto tratador = Mensagens::Protegido([](int valor) {
        if (valor > 0) {
            throw Util::Falha("Valor inválido: \"7\".");
        }
    });
    for (const Caixas caixas : {Caixas::Reais, Caixas::PeloRespondedor}) {
        SCOPED_TRACE(caixas == Caixas::Reais ? "real" : "respondida");
        sons.clear();
        RespondedorModal respondedorLocal(caixas);
        respondedor = &respondedorLocal;
        tratador(7);
        // Uses the same wrapper after a failure, so it also shows that a reported failure does not
        // stop later calls from working.
        tratador(0); // no failure, no message
        respondedor = nullptr;

        const QList<MensagemExibida>& vistas = respondedorLocal.Mensagens();
        ASSERT_EQ(vistas.size(), 1);
        // The report bears the program's title, not the "Erro" caption of an ordinary error
        // message, though the icon and the sound are those of an error.
        EXPECT_EQ(vistas[0].titulo, QString::fromUtf8(kTituloDoPrograma));
        EXPECT_EQ(vistas[0].texto, QStringLiteral("Valor inválido: \"7\"."));
        EXPECT_EQ(vistas[0].icone, QMessageBox::Critical);
        EXPECT_EQ(vistas[0].botoes, QStringList{QStringLiteral("&Ok")});
        EXPECT_EQ(vistas[0].botaoPadrao, 0);
        ASSERT_EQ(sons.size(), 1u);
        EXPECT_EQ(sons[0].tipo, TipoMensagem::Erro);
        EXPECT_FALSE(sons[0].caixaJaVisivel);
        EXPECT_EQ(sons[0].caixasJaRespondidas, 0);
    }
    // Esc closes the real report too.
    RespondedorModal respondedorLocal(Caixas::Reais);
    // `respondedor` is null here, so a sound in this part would be recorded with a count of -1;
    // only the closing of the box is checked.
    respondedorLocal.DefinirAcao([](QWidget* caixa) { Tecla(caixa, Qt::Key_Escape); });
    tratador(7);
    EXPECT_EQ(respondedorLocal.Mensagens().size(), 1);
}
