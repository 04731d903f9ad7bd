// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// TAplicativo: creation, start and destruction of the window. The pages are
// built in layout_*.cpp and wired in their own handler files; the window's
// events (key preview, hints, first paint, activation) go through
// window_events.cpp.
// TAplicativo: TAplicativo, ~TAplicativo, ConcluirInicio, AgendarConclusaoDoInicio, Dialogo,
//     MontarPaginasRestantes; and CriarAplicativo
#include "mainwindow/main_window.h"

#include "datedialog/date_dialog.h"
#include "mainwindow/layout_controls.h"
#include "messages/error_report.h"
#include "widgets/fonts.h"
#include "widgets/spinner.h"
#include "widgets/tab_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace Janelas {

TAplicativo* Aplicativo = nullptr;

namespace {

constexpr Qt::WindowFlags kMoldura = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

QWidget* NovaPagina(QTabWidget* paginas, const char* nome, const QString& aba)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QString::fromLatin1(nome));
    pagina->setAccessibleName(aba); // a screen reader names the page by its caption
    paginas->addTab(pagina, aba);
    return pagina;
}

} // namespace

TAplicativo::TAplicativo(QWidget* parent) : QWidget(parent, kMoldura)
{
    Aplicativo = this;
    setObjectName(QStringLiteral("Aplicativo"));
    setFont(Controles::FontePadrao());
    setFixedSize(244, 232);

    Paginas = new Controles::PaginasEmFaixas(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    Paginas->setTabPosition(QTabWidget::South);
    Paginas->setUsesScrollButtons(false);
    Layout::AbasCompactas(Paginas->tabBar());
    Paginas->setGeometry(0, 0, 244, 232);

    MontarPaginaData();
    // The warp and distance pages are filled when first shown (most starts
    // never show them); until then only their tabs exist.
    PaginaDobra = NovaPagina(Paginas, "PaginaDobra", QStringLiteral("Dobra Espacial"));
    PaginaDistancias = NovaPagina(Paginas, "PaginaDistancias", QStringLiteral("Distâncias"));
    connect(Paginas, &QTabWidget::currentChanged, this, Mensagens::Protegido([this](int) {
                if (Paginas->currentWidget() != PaginaData)
                    MontarPaginasRestantes();
            }));
    MontarRelogio();
    Paginas->setCurrentWidget(PaginaData);
    DefinirOrdemTab();

    ConectarPaginaData();
    PrepararTeclado();

    InstalarFiltro(this);
    Controles::HerdarFontesSobFolhaDeEstilo(this);
    FormCreate();
}

std::unique_ptr<TAplicativo> CriarAplicativo()
{
    const Controles::FonteDaAplicacaoDurante fonte(Controles::FontePadrao());
    return std::make_unique<TAplicativo>();
}

void TAplicativo::ConcluirInicio()
{
    conclusaoAgendada_ = true;
    if (!MenuFlutuante)
        MontarMenu();
    if (!DadosIcone)
        MontarIcone();
    Dialogo();
}

void TAplicativo::AgendarConclusaoDoInicio()
{
    if (conclusaoAgendada_)
        return;
    conclusaoAgendada_ = true;
    // Queued: the paint that asks for it is flushed to the screen first.
    QMetaObject::invokeMethod(this, Mensagens::Protegido([this] { ConcluirInicio(); }),
                              Qt::QueuedConnection);
}

TDialogoData* TAplicativo::Dialogo()
{
    if (!dialogoData_) {
        // Its edit too would lay its text out in the application's font first.
        const Controles::FonteDaAplicacaoDurante fonte(Controles::FontePadrao());
        dialogoData_ = std::make_unique<TDialogoData>();
        DialogoData = dialogoData_.get();
    }
    return dialogoData_.get();
}

void TAplicativo::MontarPaginasRestantes()
{
    if (PaginaDobraPaginas)
        return;
    // Their edits too would lay their text out in the application's font first.
    const Controles::FonteDaAplicacaoDurante fonte(Controles::FontePadrao());
    MontarPaginaDobra();
    MontarPaginaDistancias();
    PaginaDobraPaginas->setCurrentWidget(PaginaDobraPagina1);
    // Children made inside a page already on screen are not shown by
    // themselves, and its layout would place them only after a first paint.
    for (QWidget* pagina : {PaginaDobra, PaginaDistancias}) {
        for (QWidget* filho : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            filho->show();
        pagina->layout()->activate();
    }
    DefinirOrdemTab();
    for (QWidget* pagina : {PaginaDobra, PaginaDistancias})
        Controles::HerdarFontesSobFolhaDeEstilo(pagina);
    ConectarPaginaDobra();
    ConectarPaginaDistancias();
    // The numeric key filter goes before the preview, so that the preview
    // (installed again, which puts it last) sees each key first.
    FiltrarEditsNumericos();
    InstalarFiltro(PaginaDobra);
    InstalarFiltro(PaginaDistancias);
}

TAplicativo::~TAplicativo()
{
    Contador->stop();
    FormDestroy();
    // Children outlive this part of the object; keep their events away from it.
    removeEventFilter(this);
    for (QWidget* filho : findChildren<QWidget*>())
        filho->removeEventFilter(this);
    if (Aplicativo == this)
        Aplicativo = nullptr;
    if (DialogoData == dialogoData_.get())
        DialogoData = nullptr;
}

} // namespace Janelas
