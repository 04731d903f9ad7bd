// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Notification icon, showing, placing and hiding the window, its keys, and
// ending the program.
// TAplicativo: FormCreate, MontarIcone, FormDestroy, RectBarraDeTarefas, FormActivate,
//     FormDeactivate, FormKeyDown, BotaoFecharClick, closeEvent, MenuFlutuantePopup,
//     MensagemBandeja
#include "mainwindow/main_window.h"

#include "desktop/program.h"
#include "messages/error_report.h"
#include "platform/date_values.h"
#include "widgets/icons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>

namespace Janelas {

void TAplicativo::FormCreate()
{
    const QString titulo = QString::fromUtf8(Desktop::kTituloDoPrograma);
    setWindowTitle(titulo);
    // The application's title. Not the display name: Qt would append that to
    // the caption of every message box ("Erro — Calculadora Zendralítica").
    QApplication::setApplicationName(titulo);
    // The 30 s hint display is applied where the hints are shown (main_window.cpp).

    const QIcon icone = Controles::IconeDaJanela();
    setWindowIcon(icone);
    QApplication::setWindowIcon(icone);

    // While the window is hidden in the tray, closing a message (the About box
    // opened from the menu) would be "the last window closed" and end the
    // program; it ends only when this window closes (closeEvent).
    QApplication::setQuitOnLastWindowClosed(false);
    // The notification icon is added right after the first paint (ConcluirInicio).
}

void TAplicativo::MontarIcone()
{
    const QString titulo = QString::fromUtf8(Desktop::kTituloDoPrograma);
    DadosIcone = new QSystemTrayIcon(Controles::IconeDaBandeja(), this);
    DadosIcone->setObjectName(QStringLiteral("DadosIcone"));
    DadosIcone->setToolTip(titulo);
    // No setContextMenu: the menu opens from MensagemBandeja, like every other
    // mouse action, and MenuFlutuantePopup runs on its aboutToShow.
    connect(DadosIcone, &QSystemTrayIcon::activated, this,
            Mensagens::Protegido(
                [this](QSystemTrayIcon::ActivationReason motivo) { MensagemBandeja(motivo); }));
    DadosIcone->show();
}

void TAplicativo::FormDestroy()
{
    if (DadosIcone)
        DadosIcone->hide();
}

QRect TAplicativo::RectBarraDeTarefas() const
{
    if (Sistema.AreaDeTrabalho)
        return Sistema.AreaDeTrabalho();
    // The work area leaves out the panels on whichever edge they are docked.
    const QScreen* tela = QGuiApplication::primaryScreen();
    return tela ? tela->availableGeometry() : QRect();
}

void TAplicativo::FormActivate()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();

    // Outer size, so that the frame too ends on the work area's edges.
    const QRect area = RectBarraDeTarefas();
    if (area.isValid()) {
        const QSize externo = frameGeometry().size();
        move(area.x() + area.width() - externo.width(),
             area.y() + area.height() - externo.height());
    }

    Paginas->setCurrentWidget(PaginaData);
    if (PaginaDobraPaginas)
        PaginaDobraPaginas->setCurrentWidget(PaginaDobraPagina1);

    // Automatic mode shows now at once, set by the tick's own rule (the
    // fictional era included), so that the picker never shows a year the
    // stardate beside it does not; the next tick recalculates. A clock the
    // pickers cannot hold is reported as the tick reports it.
    if (const Calc::Resultado<void> acerto = AcertarPeloRelogio(Sistema.Relogio()); !acerto)
        RelatarFalhaDoRelogio(acerto);
}

void TAplicativo::FormDeactivate()
{
    const bool temBandeja = Sistema.BandejaDisponivel ? Sistema.BandejaDisponivel()
                                                      : QSystemTrayIcon::isSystemTrayAvailable();
    if (temBandeja) {
        hide();
    } else {
        // No notification area to come back from: keep a taskbar entry.
        showMinimized();
    }
}

void TAplicativo::FormKeyDown(int tecla, Qt::KeyboardModifiers /*estado*/)
{
    // Modifiers are not looked at: Shift+F1 is F1.
    if (tecla == Qt::Key_F1)
        BotaoSobreClick();
    else if (tecla == Qt::Key_Escape)
        FormDeactivate();
}

void TAplicativo::BotaoFecharClick()
{
    close();
}

void TAplicativo::closeEvent(QCloseEvent* evento)
{
    evento->accept();
    // exit, not quit: quit would first try to close every window again,
    // this one included.
    QCoreApplication::exit(0);
}

void TAplicativo::MenuFlutuantePopup()
{
    const bool visivel = isVisible() && !isMinimized();
    MenuExpandir->setVisible(!visivel);
    MenuRecolher->setVisible(visivel);
}

void TAplicativo::MensagemBandeja(QSystemTrayIcon::ActivationReason motivo)
{
    switch (motivo) {
    case QSystemTrayIcon::Context:
        MenuFlutuante->popup(QCursor::pos());
        break;
    case QSystemTrayIcon::DoubleClick:
        // Qt reports the first press as Trigger (which toggled); this shows.
        FormActivate();
        break;
    case QSystemTrayIcon::Trigger:
        if (isVisible() && !isMinimized())
            FormDeactivate();
        else
            FormActivate();
        break;
    default:
        break;
    }
}

} // namespace Janelas
