// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The up-down spinner bound to an edit: arrows, keys, limits and grouping.
#include "widgets/spinner.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Controles;

namespace {

class Spinner : public ::testing::Test {
  protected:
    QWidget pagina;
    QLineEdit* edit = nullptr;
    AjusteNumerico* ajuste = nullptr;

    void Montar(Qt::Orientation orientacao, int minimo, int maximo, const QString& texto)
    {
        edit = new QLineEdit(&pagina);
        edit->setGeometry(88, 41, 112, 21);
        edit->setText(texto);
        ajuste = new AjusteNumerico(orientacao, &pagina);
        ajuste->DefinirIntervalo(minimo, maximo);
        ajuste->DefinirPosicao(minimo);
        ajuste->Associar(edit);
        pagina.show();
    }

    // Presses the left button on the arrow half at (fx, fy) of the spinner's size.
    void Pressionar(double fx, double fy)
    {
        const QPointF ponto(ajuste->width() * fx, ajuste->height() * fy);
        QMouseEvent press(QEvent::MouseButtonPress, ponto, ajuste->mapToGlobal(ponto),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ajuste, &press);
    }
    void Soltar()
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1),
                            ajuste->mapToGlobal(QPointF(1, 1)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(ajuste, &release);
    }
    void Mover(double fx, double fy)
    {
        const QPointF ponto(ajuste->width() * fx, ajuste->height() * fy);
        QMouseEvent mover(QEvent::MouseMove, ponto, ajuste->mapToGlobal(ponto), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(ajuste, &mover);
    }
    void Clicar(double fx, double fy)
    {
        Pressionar(fx, fy);
        Soltar();
    }
    // The repeat timer is private to the spinner and no child of it: it is
    // caught at its first tick, as the QTimer whose timer event is being
    // delivered when the edit steps. Holds the up arrow until that tick (the
    // one real wait, event-driven) and returns the timer, the arrow still held.
    QTimer* SegurarAtePrimeiraRepeticao()
    {
        struct Entrega : QObject {
            QTimer* timer = nullptr;
            bool eventFilter(QObject* objeto, QEvent* evento) override
            {
                if (evento->type() == QEvent::Timer)
                    if (auto* t = qobject_cast<QTimer*>(objeto))
                        timer = t;
                return false;
            }
        } entrega;
        qApp->installEventFilter(&entrega);
        QTimer* repeticao = nullptr;
        QEventLoop laco;
        int passos = 0;
        QObject::connect(edit, &QLineEdit::textChanged, &laco, [&] {
            if (++passos == 2) { // the first step is the press's own
                repeticao = entrega.timer;
                laco.quit();
            }
        });
        QTimer::singleShot(30000, &laco, [&] { laco.exit(1); }); // a hang guard, not a timing check
        Pressionar(0.5, 0.25);
        const int fim = laco.exec();
        qApp->removeEventFilter(&entrega);
        EXPECT_EQ(fim, 0) << "no auto-repeat";
        return repeticao;
    }

    static void Tique(QTimer* timer) { ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); }

    void Tecla(int tecla)
    {
        QKeyEvent pressionada(QEvent::KeyPress, tecla, Qt::NoModifier,
                              tecla == Qt::Key_7 ? QStringLiteral("7") : QString());
        QCoreApplication::sendEvent(edit, &pressionada);
    }
};

} // namespace

TEST_F(Spinner, StepsTheNumberInTheEditAndWritesItGrouped)
{
    struct Caso {
        int minimo, maximo;
        const char* antes;
        bool acima;
        const char* depois; // nullptr: nothing written
    };
    const Caso casos[] = {
        {1, 32767, "999", true, "1.000"},  // grouped with the pt-BR separator
        {1, 32767, "1.000", false, "999"}, // a grouped text reads as its value
        {1, 32767, "32.766", true, "32.767"},
        {1, 32767, "32.767", true, nullptr}, // at the maximum
        {1, 10, "10", true, nullptr},
        {1, 10, "1", false, nullptr}, // at the minimum
        {1, 10, "5", false, "4"},
        {0, 999, "0", true, "1"},
        {1, 10, "50", false, "9"}, // a typed value beyond the range is brought in
        {1, 10, "50", true, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.antes) + (caso.acima ? " up" : " down"));
        Montar(Qt::Vertical, caso.minimo, caso.maximo, QString::fromUtf8(caso.antes));
        QSignalSpy mudancas(edit, &QLineEdit::textChanged);

        Clicar(0.5, caso.acima ? 0.25 : 0.75);

        if (caso.depois == nullptr) {
            EXPECT_EQ(edit->text(), QString::fromUtf8(caso.antes));
            EXPECT_EQ(mudancas.count(), 0);
        } else {
            EXPECT_EQ(edit->text(), QString::fromUtf8(caso.depois));
            EXPECT_EQ(mudancas.count(), 1);
            EXPECT_EQ(ajuste->Posicao(),
                      static_cast<int>(QString::fromUtf8(caso.depois).remove('.').toInt()));
        }
        delete ajuste;
        delete edit;
    }
}

TEST_F(Spinner, HorizontalArrowsStepRightUpLeftDown)
{
    Montar(Qt::Horizontal, 0, 999, QStringLiteral("5"));
    Clicar(0.75, 0.5);
    EXPECT_EQ(edit->text(), QStringLiteral("6"));
    Clicar(0.25, 0.5);
    Clicar(0.25, 0.5);
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
}

TEST_F(Spinner, UpAndDownKeysInTheEditStepOtherKeysReachTheEdit)
{
    for (Qt::Orientation orientacao : {Qt::Vertical, Qt::Horizontal}) {
        SCOPED_TRACE(orientacao);
        Montar(orientacao, 0, 999, QStringLiteral("10"));
        Tecla(Qt::Key_Up);
        Tecla(Qt::Key_Up);
        EXPECT_EQ(edit->text(), QStringLiteral("12"));
        Tecla(Qt::Key_Down);
        EXPECT_EQ(edit->text(), QStringLiteral("11"));
        edit->setCursorPosition(2);
        Tecla(Qt::Key_7);
        EXPECT_EQ(edit->text(), QStringLiteral("117"));

        ajuste->setEnabled(false); // a disabled spinner steps nothing
        Tecla(Qt::Key_Up);
        EXPECT_EQ(edit->text(), QStringLiteral("117"));
        delete ajuste;
        delete edit;
    }
}

TEST_F(Spinner, BlankEditStepsFromThePosition)
{
    Montar(Qt::Vertical, 1, 10, QString());
    ajuste->DefinirPosicao(4);
    ajuste->Incrementar();
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_EQ(ajuste->Posicao(), 5);
}

// The edit's last events pass the spinner's filter from inside ~QWidget, when
// it is no longer a QLineEdit; the spinner then steps its position alone.
TEST_F(Spinner, AnEditDestroyedFirstLeavesTheSpinnerStepping)
{
    Montar(Qt::Vertical, 0, 10, QStringLiteral("3"));
    edit->setFocus();
    delete edit;
    EXPECT_EQ(ajuste->Associado(), nullptr);
    ajuste->Incrementar();
    EXPECT_EQ(ajuste->Posicao(), 1);
}

TEST_F(Spinner, SitsAgainstTheEditsRightEdge)
{
    Montar(Qt::Vertical, 1, 10, QStringLiteral("1"));
    EXPECT_EQ(ajuste->parentWidget(), edit->parentWidget());
    EXPECT_EQ(ajuste->geometry(), QRect(200, 41, 16, 21));
    EXPECT_EQ(ajuste->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(ajuste->grab().isNull()); // paints in the style without a fault
}

TEST_F(Spinner, HoldingAnArrowRepeatsUntilReleased)
{
    Montar(Qt::Vertical, 0, 999, QStringLiteral("0"));
    QTimer* repeticao = SegurarAtePrimeiraRepeticao();
    ASSERT_NE(repeticao, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("2")); // the press, then one repeat

    // Each further tick steps once while the arrow is held...
    Tique(repeticao);
    Tique(repeticao);
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    // ...and none while the pointer is off the pressed arrow.
    Mover(0.5, 0.75);
    Tique(repeticao);
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    Mover(0.5, 0.25);
    Tique(repeticao);
    EXPECT_EQ(edit->text(), QStringLiteral("5"));

    Soltar();
    EXPECT_FALSE(repeticao->isActive());
    Tique(repeticao); // a tick already on its way
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
}

// A step that opens a modal message (the DTF limit does) loses the button's
// release to the message; once it closes the arrow must not keep stepping,
// whether the message came from the press's own step or from a repeated one.
TEST_F(Spinner, AMessageOpenedByAStepEndsTheHold)
{
    Montar(Qt::Vertical, 0, 999, QStringLiteral("0"));
    QTimer* repeticao = SegurarAtePrimeiraRepeticao();
    ASSERT_NE(repeticao, nullptr);
    Soltar();
    ASSERT_EQ(edit->text(), QStringLiteral("2"));

    // Presses and releases go through the window system, as the user's do.
    QWindow* janela = pagina.windowHandle();
    const QPoint seta = ajuste->mapTo(&pagina, QPoint(8, 5));
    bool abrirMensagem = true;
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&] {
        if (!abrirMensagem)
            return;
        abrirMensagem = false;
        QDialog mensagem;
        QTimer::singleShot(0, &mensagem, [&] {
            // The real release arrives while the message is up.
            QTest::mouseRelease(janela, Qt::LeftButton, {}, seta);
            mensagem.reject();
        });
        mensagem.exec();
    });

    QTest::mousePress(janela, Qt::LeftButton, {}, seta);
    EXPECT_EQ(edit->text(), QStringLiteral("3"));
    EXPECT_FALSE(repeticao->isActive());
    Tique(repeticao);
    EXPECT_EQ(edit->text(), QStringLiteral("3"));

    QTest::mousePress(janela, Qt::LeftButton, {}, seta);
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    ASSERT_TRUE(repeticao->isActive());
    abrirMensagem = true;
    Tique(repeticao); // steps, and its message takes the release
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    Tique(repeticao); // finds the button up
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_FALSE(repeticao->isActive());
}
