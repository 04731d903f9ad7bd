// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The keyboard's way through the window: the order in which Tab visits the
// controls of every page, and where the focus goes when a key press switches
// the clock's mode. Each page comes after its tab bar, and the warp page's
// sub-pages after their own tab bar, so that Tab from a tab bar enters the
// page shown, Shift+Tab from the page's first control leads back out to the
// bars, and Tab from its last control goes on round to the main tab bar.
// Qt's focus chain skips whatever is hidden (the other pages) or disabled.
// TAplicativo: DefinirOrdemTab, PrepararTeclado
#include "mainwindow/main_window.h"

#include "widgets/spinner.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <memory>
#include <utility>

namespace Janelas {

namespace {

// The tab bar takes the page control's place in the order. The page control
// itself stops handing the focus on to its bar: Qt's focus chain would
// otherwise stop at it as a second entry to the same bar, and Tab from the
// last control of a sub-page would go back to the sub-page bar for ever
// instead of on to the main one.
QWidget* BarraDe(QTabWidget* paginas)
{
    if (paginas == nullptr)
        return nullptr;
    paginas->setFocusProxy(nullptr);
    paginas->setFocusPolicy(Qt::NoFocus);
    return paginas->tabBar();
}

// A button that switches the mode disables itself; pressed from the keyboard
// it hands the focus on to the control the user works next, instead of
// leaving it wherever the disabled button's place in the chain leads.
void PassarFocoAoAcionar(QToolButton* botao, QWidget* seguinte)
{
    auto tinhaFoco = std::make_shared<bool>(false);
    QObject::connect(botao, &QToolButton::pressed, botao,
                     [botao, tinhaFoco] { *tinhaFoco = botao->hasFocus(); });
    QObject::connect(botao, &QToolButton::clicked, seguinte, [seguinte, tinhaFoco] {
        if (std::exchange(*tinhaFoco, false) && seguinte->isEnabled())
            seguinte->setFocus(Qt::TabFocusReason);
    });
}

} // namespace

// Run after the pages are built (again after the warp and distance pages,
// which are made when first shown).
void TAplicativo::DefinirOrdemTab()
{
    const QList<QWidget*> ordem = {
        BarraDe(Paginas),
        // Data Estelar: each button after the field it acts on
        OpcaoFormato, DataTerrestre, BotaoAjustar, HoraTerrestre, BotaoEditar, DataEstelar,
        BotaoCalcularDE, DataJuliana, BotaoCalcularDJ,
        // Dobra Espacial
        BarraDe(PaginaDobraPaginas),
        // FDT
        FatorValor1, FatorAjuste1, DistaValor1, DistanciaAjuste1, Separador1, TempoTotalReal1,
        VelocidadeMult1, VelocidadeReal1,
        // FTD
        FatorValor2, FatorAjuste2, TempoTotalReal2a, TempoAjuste2a, TempoTotalReal2d, TempoAjuste2d,
        TempoTotalReal2h, TempoAjuste2h, TempoTotalReal2m, TempoAjuste2m, Separador2, DistaValor2,
        // DTF: from the result up to the distance input
        FatorValor3, FatorAjuste3, TempoTotalReal3a, TempoAjuste3a, TempoTotalReal3d, TempoAjuste3d,
        TempoTotalReal3h, TempoAjuste3h, TempoTotalReal3m, TempoAjuste3m, Separador3, DistaValor3,
        // Ajuda
        AjudaValor,
        // Distâncias
        DistaValorAL, DistanciaAjusteAL, Separador4, DistaValorPC, DistaValorUA, DistaValorKM};
    QWidget* anterior = nullptr;
    for (QWidget* controle : ordem) {
        if (controle == nullptr || controle->focusPolicy() == Qt::NoFocus) // a page not yet built
            continue;
        if (anterior)
            setTabOrder(anterior, controle);
        anterior = controle;
    }
}

void TAplicativo::PrepararTeclado()
{
    PassarFocoAoAcionar(BotaoEditar, DataTerrestre);
    PassarFocoAoAcionar(BotaoAjustar, BotaoEditar);
}

} // namespace Janelas
