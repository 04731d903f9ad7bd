// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// JanelaDeTeste: the fixture of every window test. A main window whose clock
// reads 17/05/2024 13:14:15 and which has a notification area, driven through
// its named controls, and one RespondedorModal that records the messages it
// shows and answers its date entry dialog.

#include "datedialog/date_dialog.h"
#include "desktop/program.h"
#include "mainwindow/main_window.h"
#include "modal_answerer.h"
#include "platform/date_values.h"

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

using namespace Janelas;
using namespace Controles;
using namespace Desktop;
using namespace Mensagens;
using namespace Plataforma;

class JanelaDeTeste : public ::testing::Test {
  protected:
    void SetUp() override { NovaJanela(); }

    // A fresh window in place of the one before, with the same clock and tray,
    // its pages built and its start complete: the popup menu, the icon and the
    // date entry dialog made (the program builds the warp and distance pages
    // when first shown, and the rest right after the first paint;
    // what_the_user_sees_test and start_order_test check that nothing shows
    // the difference).
    void NovaJanela()
    {
        janela_.reset();
        janela_ = std::make_unique<TAplicativo>();
        janela_->MontarPaginasRestantes();
        janela_->ConcluirInicio();
        janela_->Sistema.Relogio = [this] { return agora_; };
        janela_->Sistema.BandejaDisponivel = [this] { return temBandeja_; };
    }

    template <class T = QWidget> T* Controle(const QString& nome) const
    {
        auto* controle = janela_->findChild<T*>(nome);
        if (controle == nullptr)
            ADD_FAILURE() << "no control named " << nome.toStdString();
        return controle;
    }
    QLineEdit* Edit(const QString& nome) const { return Controle<QLineEdit>(nome); }

    // Writes the whole text at once, as a paste does: one change event.
    void Escrever(const QString& nome, const char* texto) const
    {
        Edit(nome)->setText(QString::fromUtf8(texto));
    }
    QString Ler(const QString& nome) const { return Edit(nome)->text(); }

    void AjustarRelogio(QDate data, QTime hora) { agora_ = QDateTime(data, hora); }

    // One tick of the running clock, as its timer delivers it.
    void Tique() const
    {
        ASSERT_TRUE(janela_->Contador->isActive()) << "the clock is stopped: no tick comes";
        ASSERT_TRUE(QMetaObject::invokeMethod(janela_->Contador, "timeout"));
    }

    // Shown and active, as when the user brings the window up.
    void Mostrar() const
    {
        janela_->show();
        QApplication::setActiveWindow(janela_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela_.get()));
    }

    // The mode the stardate page's controls show; they must agree on one.
    bool ModoAutomatico() const
    {
        const TAplicativo& j = *janela_;
        const bool automatico = j.Contador->isActive() && !j.DataTerrestre->isEnabled() &&
                                !j.HoraTerrestre->isEnabled() && !j.BotaoAjustar->isEnabled() &&
                                j.BotaoEditar->isEnabled();
        const bool manual = !j.Contador->isActive() && j.DataTerrestre->isEnabled() &&
                            j.HoraTerrestre->isEnabled() && j.BotaoAjustar->isEnabled() &&
                            !j.BotaoEditar->isEnabled();
        EXPECT_NE(automatico, manual) << "the controls show no consistent mode";
        return automatico;
    }

    // The pickers as the user changes them: each change recalculates.
    void Escolher(QDate data, QTime hora) const
    {
        janela_->DataTerrestre->setDate(data);
        janela_->HoraTerrestre->setTime(hora);
    }

    // The pickers set from code, without a recalculation.
    void Definir(QDate data, QTime hora) const
    {
        ASSERT_TRUE(janela_->DefinirDataTerrestre(ValorDaData(data)));
        ASSERT_TRUE(janela_->DefinirHoraTerrestre(ValorDaHora(hora)));
    }

    // Runs `passo` on every page and every warp sub-page in turn, each shown,
    // inside a trace that names it.
    void EmCadaPagina(const std::function<void()>& passo) const
    {
        const TAplicativo& j = *janela_;
        const std::pair<QWidget*, QWidget*> paginas[] = {
            {j.PaginaData, nullptr},
            {j.PaginaDobra, j.PaginaDobraPagina1},
            {j.PaginaDobra, j.PaginaDobraPagina2},
            {j.PaginaDobra, j.PaginaDobraPagina3},
            {j.PaginaDobra, j.PaginaDobraPagina4},
            {j.PaginaDistancias, nullptr},
        };
        for (const auto& [pagina, subPagina] : paginas) {
            j.Paginas->setCurrentWidget(pagina);
            if (subPagina)
                j.PaginaDobraPaginas->setCurrentWidget(subPagina);
            SCOPED_TRACE((subPagina ? subPagina : pagina)->objectName().toStdString());
            passo();
        }
    }

    const QList<MensagemExibida>& Mensagens() const { return respondedor_.Mensagens(); }

    // The event loop's turn after an event: what a handler left for it runs,
    // such as the message a text change brings.
    static void AposOEvento() { QCoreApplication::processEvents(); }

    // Runs `acao` inside the date entry dialog at each of its openings.
    void AoAbrirDialogo(std::function<void(TDialogoData*)> acao)
    {
        respondedor_.DefinirAcao([this, acao = std::move(acao)](QWidget* janela) {
            ASSERT_EQ(janela, janela_->Dialogo()) << "another modal window opened";
            acao(janela_->Dialogo());
        });
    }

    RespondedorModal respondedor_;
    QDateTime agora_{QDate(2024, 5, 17), QTime(13, 14, 15)};
    bool temBandeja_ = true;
    std::unique_ptr<TAplicativo> janela_;
};
