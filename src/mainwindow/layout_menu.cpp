// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// The notification icon's popup menu.
// TAplicativo: MontarMenu
#include "mainwindow/main_window.h"
#include "messages/error_report.h"

#include <QAction>
#include <QMenu>

namespace Janelas {

// Builds the popup menu and ties its entries to handlers of the window. Two local lambdas add and
// name the entries and the separators; they work on MenuFlutuante, so the menu is created first.
// Both the entries and the menu's opening call their handlers through Mensagens::Protegido.
void TAplicativo::MontarMenu()
{
    MenuFlutuante = new QMenu(this);
    MenuFlutuante->setObjectName(QStringLiteral("MenuFlutuante"));
    auto item = [this](const char* nome, const QString& texto, auto handler) {
        QAction* acao = MenuFlutuante->addAction(texto);
        acao->setObjectName(QString::fromLatin1(nome));
        // The triggered signal carries a checked flag, which is dropped here. The handler is
        // captured by value because it runs long after this lambda has returned.
        connect(acao, &QAction::triggered, this,
                Mensagens::Protegido([handler](bool) { handler(); }));
        return acao;
    };
    auto separador = [this](const char* nome) {
        QAction* acao = MenuFlutuante->addSeparator();
        acao->setObjectName(QString::fromLatin1(nome));
        return acao;
    };
    MenuSobre = item("MenuSobre", QStringLiteral("Sobre"), [this] { BotaoSobreClick(); });
    MenuSeparador1 = separador("MenuSeparador1");
    MenuExpandir = item("MenuExpandir", QStringLiteral("Expandir"), [this] { FormActivate(); });
    MenuRecolher = item("MenuRecolher", QStringLiteral("Recolher"), [this] { FormDeactivate(); });
    MenuSeparador2 = separador("MenuSeparador2");
    MenuFinalizar =
        item("MenuFinalizar", QStringLiteral("Finalizar"), [this] { BotaoFecharClick(); });
    // Emitted just before the menu appears, so the handler runs at each opening.
    connect(MenuFlutuante, &QMenu::aboutToShow, this,
            Mensagens::Protegido([this] { MenuFlutuantePopup(); }));
}

} // namespace Janelas
