// The message dialog, the general error report, and the test helper that
// answers modal windows.
#include "modal_answerer.h"
#include "ui/error_report.h"
#include "ui/message_dialog.h"
#include "ui/system_sound.h"
#include "util/failure.h"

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
#include <gtest/gtest.h>

using namespace Util;

namespace {

int MostrarCaixa(const QString& titulo, const QString& texto)
{
    QMessageBox caixa(QMessageBox::Information, titulo, texto, QMessageBox::Ok);
    return caixa.exec();
}

// Runs `passo` on the message box once it shows, while `mostrar` blocks in it.
// A box that `passo` leaves open is closed so that the test cannot hang.
template <class Mostrar>
auto ComCaixa(const std::function<void(QMessageBox*)>& passo, Mostrar mostrar)
{
    QTimer timer;
    bool feito = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (feito || caixa == nullptr || !caixa->isVisible()) {
            return;
        }
        feito = true;
        passo(caixa);
        if (caixa->isVisible()) {
            ADD_FAILURE() << "the message stayed open";
            caixa->done(0);
        }
    });
    timer.start(5);
    return mostrar();
}

void Tecla(QWidget* alvo, int tecla)
{
    QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(alvo, &pressionada);
}

QStringList TextosDaEsquerdaParaDireita(QMessageBox* caixa)
{
    QList<QAbstractButton*> botoes = caixa->buttons();
    std::stable_sort(botoes.begin(), botoes.end(), [caixa](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(caixa, QPoint()).x() < b->mapTo(caixa, QPoint()).x();
    });
    QStringList textos;
    for (QAbstractButton* botao : botoes) {
        textos.append(botao->text());
    }
    return textos;
}

QAbstractButton* BotaoComTexto(QMessageBox* caixa, const QString& texto)
{
    for (QAbstractButton* botao : caixa->buttons()) {
        if (botao->text() == texto) {
            return botao;
        }
    }
    return nullptr;
}

class MensagemTest : public ::testing::Test {
protected:
    struct Som {
        TipoMensagem tipo;
        bool caixaJaVisivel;
        qsizetype caixasJaRespondidas;
    };
    std::vector<Som> sons;
    RespondedorModal* respondedor = nullptr;

    void SetUp() override
    {
        Ui::DefinirObservadorDeSom([this](TipoMensagem tipo) {
            sons.push_back({tipo, QApplication::activeModalWidget() != nullptr,
                            respondedor != nullptr ? respondedor->mensagens().size() : -1});
        });
    }
    void TearDown() override { Ui::DefinirObservadorDeSom({}); }
};

} // namespace

// --- RespondedorModal -----------------------------------------------------

TEST(RespondedorModal, AnswersNestedMessagesAndMessagesOpenedByTheAction)
{
    RespondedorModal respondedor;
    QDialog dialogo;
    int execucoesDoDialogo = 0;
    // OK in the dialog shows a rejection message, then a second one nested in
    // the first (as a timer tick would), and only then accepts.
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    QObject::connect(ok, &QPushButton::clicked, &dialogo, [&] {
        QTimer::singleShot(0, [] { MostrarCaixa(QStringLiteral("B"), QStringLiteral("aninhada")); });
        MostrarCaixa(QStringLiteral("A"), QStringLiteral("rejeitada"));
        dialogo.accept();
    });
    respondedor.definirAcao([&](QWidget* modal) {
        ASSERT_EQ(modal, &dialogo);
        ok->click();
    });

    for (int vez = 0; vez < 2; ++vez) { // a dialog run twice is answered twice
        EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
        ++execucoesDoDialogo;
    }
    EXPECT_EQ(execucoesDoDialogo, 2);

    const QList<MensagemVista> vistas = respondedor.mensagens();
    ASSERT_EQ(vistas.size(), 4);
    QStringList titulos;
    for (const MensagemVista& vista : vistas) {
        titulos.append(vista.titulo);
        EXPECT_EQ(vista.icone, QMessageBox::Information);
        EXPECT_EQ(vista.botoes, QStringList{QStringLiteral("OK")});
        EXPECT_EQ(vista.texto, vista.titulo == QStringLiteral("A") ? QStringLiteral("rejeitada")
                                                                     : QStringLiteral("aninhada"));
    }
    titulos.sort();
    EXPECT_EQ(titulos.join(QString()), QStringLiteral("AABB"));
}

TEST(RespondedorModal, RejectsDialogsWithoutAction)
{
    RespondedorModal respondedor;
    QDialog dialogo;
    EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
    EXPECT_TRUE(respondedor.mensagens().isEmpty());
}

// --- Mensagem -------------------------------------------------------------

TEST_F(MensagemTest, CaptionIconAndSoundFollowTheKind)
{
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
    for (const Caso& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.tipo));
        sons.clear();
        RespondedorModal respondedorLocal;
        respondedor = &respondedorLocal;
        EXPECT_EQ(Mensagem(QStringLiteral("Texto."), caso.tipo, BotaoOk, 0), ResultadoOk);
        respondedor = nullptr;

        const QList<MensagemVista> vistas = respondedorLocal.mensagens();
        ASSERT_EQ(vistas.size(), 1);
        EXPECT_EQ(vistas[0].titulo, caso.titulo);
        EXPECT_EQ(vistas[0].icone, caso.icone);
        EXPECT_EQ(vistas[0].texto, QStringLiteral("Texto."));
        EXPECT_EQ(vistas[0].botoes, QStringList{QStringLiteral("&Ok")});
        if (caso.soa) {
            ASSERT_EQ(sons.size(), 1u);
            EXPECT_EQ(sons[0].tipo, caso.tipo);
            EXPECT_FALSE(sons[0].caixaJaVisivel) << "the sound must start before the dialog shows";
            EXPECT_EQ(sons[0].caixasJaRespondidas, 0);
        } else {
            EXPECT_TRUE(sons.empty());
        }
    }
}

TEST_F(MensagemTest, OkAloneGivesOneForEnterEscAndClickAndCancelForTheCloseBox)
{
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
        EXPECT_EQ(ComCaixa(caso.passo, [] { return Mensagem(QStringLiteral("x"), TipoMensagem::Erro, BotaoOk, 0); }),
                  caso.esperado);
    }
}

TEST_F(MensagemTest, YesNoCancelInBitOrderWithYesDefaultAndCancelForEsc)
{
    const ConjuntoBotoes conjunto = BotaoSim | BotaoNao | BotaoCancelar;
    auto mostrar = [conjunto] { return Mensagem(QStringLiteral("?"), TipoMensagem::Confirmacao, conjunto, 0); };

    EXPECT_EQ(ComCaixa(
                  [](QMessageBox* caixa) {
                      EXPECT_EQ(TextosDaEsquerdaParaDireita(caixa),
                                (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não"),
                                             QStringLiteral("&Cancelar")}));
                      ASSERT_NE(caixa->defaultButton(), nullptr);
                      EXPECT_EQ(caixa->defaultButton()->text(), QStringLiteral("&Sim"));
                      Tecla(caixa, Qt::Key_Return);
                  },
                  mostrar),
              ResultadoSim);
    EXPECT_EQ(ComCaixa([](QMessageBox* caixa) { Tecla(caixa, Qt::Key_Escape); }, mostrar), ResultadoCancelar);
    EXPECT_EQ(ComCaixa([](QMessageBox* caixa) { BotaoComTexto(caixa, QStringLiteral("&Não"))->click(); }, mostrar),
              ResultadoNao);
}

TEST_F(MensagemTest, EveryButtonCarriesItsResultAndHelpLeavesTheDialogOpen)
{
    const ConjuntoBotoes todos = 0x7FF;
    const QStringList textos{QStringLiteral("&Sim"),          QStringLiteral("&Não"),
                             QStringLiteral("&Ok"),           QStringLiteral("&Cancelar"),
                             QStringLiteral("&Abortar"),      QStringLiteral("&Retentar"),
                             QStringLiteral("&Ignorar"),      QStringLiteral("&Todos"),
                             QStringLiteral("&Não para todos"), QStringLiteral("&Sim para todos")};
    const std::uint16_t resultados[] = {6, 7, 1, 2, 3, 4, 5, 8, 9, 10};
    auto mostrar = [] { return Mensagem(QStringLiteral("?"), TipoMensagem::Confirmacao, todos, 0); };

    for (int i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(textos[i].toStdString());
        EXPECT_EQ(ComCaixa(
                      [&](QMessageBox* caixa) {
                          const QStringList naTela = TextosDaEsquerdaParaDireita(caixa);
                          ASSERT_EQ(naTela.size(), 11);
                          EXPECT_EQ(naTela.mid(0, 10), textos);
                          EXPECT_FALSE(naTela[10].isEmpty()); // Help keeps the toolkit's text
                          EXPECT_EQ(caixa->defaultButton()->text(), QStringLiteral("&Ok"));

                          QAbstractButton* ajuda = caixa->buttons().at(10);
                          ajuda->click();
                          EXPECT_TRUE(caixa->isVisible());
                          BotaoComTexto(caixa, textos[i])->click();
                      },
                      mostrar),
                  resultados[i]);
    }
}

TEST_F(MensagemTest, DefaultAndCancelButtonsFallBackInOrder)
{
    auto mostrar = [](ConjuntoBotoes conjunto) {
        return [conjunto] { return Mensagem(QStringLiteral("?"), TipoMensagem::Confirmacao, conjunto, 0); };
    };
    auto tecla = [](int qual) { return [qual](QMessageBox* caixa) { Tecla(caixa, qual); }; };

    EXPECT_EQ(ComCaixa(tecla(Qt::Key_Return), mostrar(BotaoNao | BotaoRetentar)), ResultadoRetentar);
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

TEST_F(MensagemTest, CarriageReturnsBreakLinesLongLinesWrapAndTheBoxIsCentred)
{
    const QString longa = QString(QStringLiteral("palavra ")).repeated(80);
    ComCaixa(
        [&](QMessageBox* caixa) {
            EXPECT_EQ(caixa->text(), QStringLiteral("Primeira\nSegunda\nTerceira ") + longa);
            auto* rotulo = caixa->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(rotulo, nullptr);
            const int linha = rotulo->fontMetrics().lineSpacing();
            EXPECT_GE(rotulo->height(), 5 * linha) << "three lines and a wrapped one";

            const QRect tela = QGuiApplication::primaryScreen()->geometry();
            const QRect janela = caixa->frameGeometry();
            EXPECT_LE(janela.width(), tela.width());
            EXPECT_EQ(janela.x(), (tela.width() - janela.width()) / 2);
            EXPECT_EQ(janela.y(), (tela.height() - janela.height()) / 2);
            EXPECT_TRUE(caixa->isModal());
            caixa->buttons().at(0)->click();
        },
        [&] {
            return Mensagem(QStringLiteral("Primeira\rSegunda\r\nTerceira ") + longa, TipoMensagem::Informacao,
                            BotaoOk, 0);
        });
}

TEST_F(MensagemTest, DialogIsDisposedOfOnlyOnceBackInTheEventLoop)
{
    QPointer<QMessageBox> caixa;
    ComCaixa(
        [&](QMessageBox* c) {
            caixa = c;
            c->buttons().at(0)->click();
        },
        [] { return Mensagem(QStringLiteral("x"), TipoMensagem::Informacao, BotaoOk, 0); });
    ASSERT_FALSE(caixa.isNull());
    EXPECT_FALSE(caixa->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(caixa.isNull());
}

// --- General error report -------------------------------------------------

TEST_F(MensagemTest, UncaughtFailureOfAHandlerIsShownAndTheHandlerReturns)
{
    RespondedorModal respondedor;
    bool depois = false;
    auto tratador = Ui::Protegido([](int valor) {
        if (valor > 0) {
            throw Falha("Valor inválido: \"7\".");
        }
    });
    tratador(7);
    depois = true;
    tratador(0); // no failure, no message

    EXPECT_TRUE(depois);
    const QList<MensagemVista> vistas = respondedor.mensagens();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].titulo, QStringLiteral("Calculadora Zendralítica"));
    EXPECT_EQ(vistas[0].texto, QStringLiteral("Valor inválido: \"7\"."));
    EXPECT_EQ(vistas[0].icone, QMessageBox::Critical);
    EXPECT_EQ(vistas[0].botoes, QStringList{QStringLiteral("&Ok")});
}
