// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// TAplicativo: creation and destruction of the window, its key preview, hint
// inheritance and activation. The pages are built in layout_*.cpp and wired
// in their own handler files.
#include "mainwindow/main_window.h"

#include "datedialog/date_dialog.h"
#include "mainwindow/layout_controls.h"
#include "messages/error_report.h"
#include "widgets/fonts.h"
#include "widgets/key_filter.h"
#include "widgets/spinner.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

namespace Janelas {

TAplicativo* Aplicativo = nullptr;

namespace {

constexpr Qt::WindowFlags kMoldura = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

constexpr int kDuracaoDaDica = 30000; // ms a hint stays up

QWidget* NovaPagina(QTabWidget* paginas, const char* nome, const QString& aba)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QString::fromLatin1(nome));
    pagina->setAccessibleName(aba); // a screen reader names the page by its caption
    paginas->addTab(pagina, aba);
    return pagina;
}

// Runs a handler now, from inside event delivery, where no exception may
// escape: a failure goes to the general error report.
template <class F> void ExecutarProtegido(F&& f)
{
    Mensagens::Protegido(std::forward<F>(f))();
}

} // namespace

TAplicativo::TAplicativo(QWidget* parent) : QWidget(parent, kMoldura)
{
    Aplicativo = this;
    setObjectName(QStringLiteral("Aplicativo"));
    setFont(Controles::FontePadrao());
    setFixedSize(244, 232);

    Paginas = new QTabWidget(this);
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

void TAplicativo::InstalarFiltro(QWidget* raiz)
{
    raiz->installEventFilter(this);
    for (QWidget* filho : raiz->findChildren<QWidget*>())
        filho->installEventFilter(this);
}

void TAplicativo::FiltrarEditsNumericos()
{
    auto* filtro =
        new Controles::FiltroDeTeclas([this](QChar& tecla) { return NumeroKeyPress(tecla); },
                                      Controles::FiltroDeTeclas::TeclasDeDialogo::Filtradas, this);
    for (QLineEdit* edit :
         {FatorValor1, DistaValor1, FatorValor2, TempoTotalReal2a, TempoTotalReal2d,
          TempoTotalReal2h, TempoTotalReal2m, DistaValor3, TempoTotalReal3a, TempoTotalReal3d,
          TempoTotalReal3h, TempoTotalReal3m, DistaValorAL})
        filtro->Vigiar(edit);
}

bool TAplicativo::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!widget)
        return QWidget::eventFilter(objeto, evento);

    switch (evento->type()) {
    case QEvent::ChildAdded: {
        // Controls made later (by a page's own code) get the same preview and hints.
        auto* filho = qobject_cast<QWidget*>(static_cast<QChildEvent*>(evento)->child());
        if (filho)
            filho->installEventFilter(this);
        break;
    }
    case QEvent::KeyPress:
        if (widget->window() == this)
            return PreverTecla(objeto, static_cast<QKeyEvent*>(evento));
        break;
    case QEvent::KeyRelease:
        teclaEmEntrega_ = nullptr; // the next press is a new key, whatever its address
        break;
    case QEvent::ToolTip:
        if (widget->window() == this)
            return MostrarDica(widget, evento);
        break;
    case QEvent::Paint:
        // The first paint of any part of the window: under a style whose page
        // control fills its background, the window itself paints nothing.
        if (!conclusaoAgendada_ && widget->window() == this)
            AgendarConclusaoDoInicio();
        break;
    case QEvent::Hide:
        if (objeto == this) {
            ativacaoPendente_ = true;
            AoMostrarOuOcultar(false);
            // Hidden (or minimised) before its first paint: the icon must
            // still come, as the way back to the window.
            AgendarConclusaoDoInicio();
        }
        break;
    case QEvent::Show:
        if (objeto == this)
            ExecutarProtegido([this] { AoMostrarOuOcultar(true); });
        break;
    case QEvent::WindowActivate:
        // Activation after each showing, not on every return of the focus
        // (closing a message, switching back from another program).
        if (objeto == this && ativacaoPendente_ && isVisible()) {
            ativacaoPendente_ = false;
            ExecutarProtegido([this] { FormActivate(); });
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objeto, evento);
}

bool TAplicativo::PreverTecla(QObject* objeto, QKeyEvent* evento)
{
    // An ignored key event is offered to each parent in turn: the same event
    // reaching an ancestor of its last receiver is not a new key. The marker
    // lives until the key's release, since Qt reuses the address of one key
    // event for the next.
    bool propagando = false;
    if (evento == teclaEmEntrega_ && receptorDaTecla_ && receptorDaTecla_ != objeto) {
        for (QObject* acima = receptorDaTecla_->parent(); acima; acima = acima->parent())
            if (acima == objeto) {
                propagando = true;
                break;
            }
    }
    teclaEmEntrega_ = evento;
    receptorDaTecla_ = objeto;
    if (propagando)
        return false;

    QPointer<QObject> receptor(objeto);
    ExecutarProtegido([&] { FormKeyDown(evento->key(), evento->modifiers()); });
    // A key whose handler destroyed its receiver goes no further.
    return !receptor;
}

bool TAplicativo::MostrarDica(QWidget* alvo, QEvent* evento)
{
    auto* ajuda = static_cast<QHelpEvent*>(evento);
    // A control without a hint shows the nearest enclosing one's.
    for (QWidget* controle = alvo; controle; controle = controle->parentWidget()) {
        if (!controle->toolTip().isEmpty()) {
            QToolTip::showText(ajuda->globalPos(), controle->toolTip(), alvo, QRect(),
                               kDuracaoDaDica);
            return true;
        }
        if (controle == this)
            break;
    }
    QToolTip::hideText();
    evento->ignore();
    return true;
}

} // namespace Janelas
