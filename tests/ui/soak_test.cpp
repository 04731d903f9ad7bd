// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// A long run of the clock on the shown window: 100,000 ticks through the
// injected clock in automatic mode, the fictional switch flipped now and
// then. Nothing may pile up: the widgets, the timers and the objects alive
// at the end are those alive after the first ticks, and no message shows.
// In the sanitizer build LeakSanitizer checks the process at its end too.
#include "window_fixture.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>

namespace {

class Resistencia : public JanelaDeTeste {
  protected:
    struct Contagem {
        qsizetype widgets = 0;
        qsizetype objetos = 0;
        qsizetype timers = 0;
        bool operator==(const Contagem&) const = default;
    };

    Contagem Contar() const
    {
        Contagem c;
        c.widgets = QApplication::allWidgets().size();
        const QList<QObject*> objetos =
            janela_->findChildren<QObject*>() + qApp->findChildren<QObject*>();
        c.objetos = objetos.size();
        QAbstractEventDispatcher* despachante = QAbstractEventDispatcher::instance();
        for (QObject* o : objetos)
            c.timers += despachante->registeredTimers(o).size();
        c.timers += despachante->registeredTimers(janela_.get()).size();
        return c;
    }

    // The clock moves 37 seconds a tick: the run covers six weeks and every
    // time of day. Deleted objects go at the next turn of the event loop.
    void Tiques(int quantos)
    {
        for (int i = 0; i < quantos; ++i, ++tiques_) {
            agora_ = agora_.addSecs(37);
            if (tiques_ % 997 == 0)
                janela_->OpcaoFormato->click();
            Tique();
            if (tiques_ % 1000 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int tiques_ = 1;
};

TEST_F(Resistencia, AHundredThousandTicksLeaveNothingBehind)
{
    // Only these ticks come: the timer's own interval never ends here.
    janela_->Contador->setInterval(24 * 60 * 60 * 1000);
    janela_->Contador->start();
    Mostrar();
    Tiques(2000);
    const Contagem inicio = Contar();
    ASSERT_TRUE(ModoAutomatico());

    Tiques(100000);
    const Contagem fim = Contar();
    EXPECT_EQ(fim.widgets, inicio.widgets);
    EXPECT_EQ(fim.objetos, inicio.objetos);
    EXPECT_EQ(fim.timers, inicio.timers);
    EXPECT_TRUE(ModoAutomatico());
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_FALSE(janela_->DataEstelar->text().isEmpty());
}

} // namespace
