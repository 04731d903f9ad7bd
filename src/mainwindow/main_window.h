// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// TAplicativo: the main window. Three pages (stardate, warp, distances), the
// tray icon with its popup menu, the one-second clock, and the date entry
// dialog it owns. Every control is a member whose name is also its
// objectName. What the first frame does not show (the popup menu, the
// notification icon, the date entry dialog) is made right after the window's
// first paint (ConcluirInicio). The code lives in one source file per job:
//   main_window.cpp       creation, start and destruction
//   window_events.cpp     the event filter: key preview, hints, first paint, activation
//   layout_*.cpp          building the controls of each page and the popup menu
//   stardate_page.cpp     recalculation, civil and fictional stardate, clock and modes
//   back_conversion.cpp   setting the date from a Julian day or a stardate
//   warp_page.cpp         FDT, FTD, DTF and the numeric key handler
//   distance_page.cpp     light-years into parsecs, AU and km
//   tray.cpp              notification icon; showing (activation), placing, hiding, keys
//   keyboard_order.cpp    the Tab order and the focus after a key switches the mode
//   about.cpp             the About message

#include "calc/result.h"
#include "widgets/date_field.h"
#include "widgets/time_field.h"

#include <QDateEdit>
#include <QDateTime>
#include <QPointer>
#include <QSystemTrayIcon>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QToolButton;

namespace Controles {
class AjusteNumerico;
}

namespace Janelas {

using Controles::AjusteNumerico;
class TDialogoData;

class TAplicativo : public QWidget {
    Q_OBJECT
  public:
    explicit TAplicativo(QWidget* parent = nullptr);
    ~TAplicativo() override;

    // ===== Controls ==========================================================

    // --- Page control -------------------------------------------------------
    QTabWidget* Paginas = nullptr;
    QWidget* PaginaData = nullptr;
    QWidget* PaginaDobra = nullptr;
    QWidget* PaginaDistancias = nullptr;

    // --- Page "Data Estelar" ------------------------------------------------
    QFrame* FundoData = nullptr;
    QLabel* DataExtn = nullptr;
    QFrame* FundoDataControles = nullptr;
    QCheckBox* OpcaoFormato = nullptr;
    QLabel* DataConvencionalTitulo = nullptr;
    Controles::CampoDeData* DataTerrestre = nullptr;
    QToolButton* BotaoAjustar = nullptr;
    QLabel* HoraConvencionalTitulo = nullptr;
    Controles::CampoDeHora* HoraTerrestre = nullptr;
    QToolButton* BotaoEditar = nullptr;
    QLabel* DataJulianaTitulo = nullptr;
    QLineEdit* DataJuliana = nullptr;
    QToolButton* BotaoCalcularDJ = nullptr;
    QLabel* DataEstelarTitulo = nullptr;
    QLineEdit* DataEstelar = nullptr;
    QToolButton* BotaoCalcularDE = nullptr;

    // --- Page "Dobra Espacial" ----------------------------------------------
    QTabWidget* PaginaDobraPaginas = nullptr;
    QWidget* PaginaDobraPagina1 = nullptr;
    QWidget* PaginaDobraPagina2 = nullptr;
    QWidget* PaginaDobraPagina3 = nullptr;
    QWidget* PaginaDobraPagina4 = nullptr;
    QFrame* FundoDobra1 = nullptr;
    QFrame* FundoDobra2 = nullptr;
    QFrame* FundoDobra3 = nullptr;
    QFrame* FundoDobra4 = nullptr;

    // FDT
    QLabel* FatorTitulo1 = nullptr;
    QLineEdit* FatorValor1 = nullptr;
    AjusteNumerico* FatorAjuste1 = nullptr;
    QLabel* DistanciaTitulo1 = nullptr;
    QLineEdit* DistaValor1 = nullptr;
    AjusteNumerico* DistanciaAjuste1 = nullptr;
    QFrame* Separador1 = nullptr;
    QLabel* TempoTitulo1 = nullptr;
    QLineEdit* TempoTotalReal1 = nullptr;
    QLabel* VelocidadeTitulo1 = nullptr;
    QLineEdit* VelocidadeMult1 = nullptr;
    QLineEdit* VelocidadeReal1 = nullptr;

    // FTD
    QLabel* FatorTitulo2 = nullptr;
    QLineEdit* FatorValor2 = nullptr;
    AjusteNumerico* FatorAjuste2 = nullptr;
    QLabel* TempoTitulo2 = nullptr;
    QLineEdit* TempoTotalReal2a = nullptr;
    AjusteNumerico* TempoAjuste2a = nullptr;
    QLabel* TempoTitulo2a = nullptr;
    QLineEdit* TempoTotalReal2d = nullptr;
    AjusteNumerico* TempoAjuste2d = nullptr;
    QLabel* TempoTitulo2d = nullptr;
    QLineEdit* TempoTotalReal2h = nullptr;
    AjusteNumerico* TempoAjuste2h = nullptr;
    QLabel* TempoTitulo2h = nullptr;
    QLineEdit* TempoTotalReal2m = nullptr;
    AjusteNumerico* TempoAjuste2m = nullptr;
    QLabel* TempoTitulo2m = nullptr;
    QFrame* Separador2 = nullptr;
    QLabel* DistanciaTitulo2 = nullptr;
    QLineEdit* DistaValor2 = nullptr;

    // DTF
    QLabel* DistanciaTitulo3 = nullptr;
    QLineEdit* DistaValor3 = nullptr;
    AjusteNumerico* FatorAjuste3 = nullptr;
    QLabel* TempoTitulo3 = nullptr;
    QLineEdit* TempoTotalReal3a = nullptr;
    AjusteNumerico* TempoAjuste3a = nullptr;
    QLabel* TempoTitulo3a = nullptr;
    QLineEdit* TempoTotalReal3d = nullptr;
    AjusteNumerico* TempoAjuste3d = nullptr;
    QLabel* TempoTitulo3d = nullptr;
    QLineEdit* TempoTotalReal3h = nullptr;
    AjusteNumerico* TempoAjuste3h = nullptr;
    QLabel* TempoTitulo3h = nullptr;
    QLineEdit* TempoTotalReal3m = nullptr;
    AjusteNumerico* TempoAjuste3m = nullptr;
    QLabel* TempoTitulo3m = nullptr;
    QFrame* Separador3 = nullptr;
    QLabel* FatorTitulo3 = nullptr;
    QLineEdit* FatorValor3 = nullptr;

    // Ajuda
    QPlainTextEdit* AjudaValor = nullptr;

    // --- Page "Distâncias" --------------------------------------------------
    QFrame* FundoDistancias = nullptr;
    QLabel* DistanciaTituloAL = nullptr;
    QLineEdit* DistaValorAL = nullptr;
    AjusteNumerico* DistanciaAjusteAL = nullptr;
    QFrame* Separador4 = nullptr;
    QLabel* DistanciaTituloPC = nullptr;
    QLineEdit* DistaValorPC = nullptr;
    QLabel* DistanciaTituloUA = nullptr;
    QLineEdit* DistaValorUA = nullptr;
    QLabel* DistanciaTituloKM = nullptr;
    QLineEdit* DistaValorKM = nullptr;

    // --- Popup menu, clock, notification icon -------------------------------
    // The menu and the icon exist once the start is complete (ConcluirInicio).
    QMenu* MenuFlutuante = nullptr;
    QAction* MenuSobre = nullptr;
    QAction* MenuSeparador1 = nullptr;
    QAction* MenuExpandir = nullptr;
    QAction* MenuRecolher = nullptr;
    QAction* MenuSeparador2 = nullptr;
    QAction* MenuFinalizar = nullptr;
    QTimer* Contador = nullptr;
    QSystemTrayIcon* DadosIcone = nullptr;

    // ===== Handlers, by page =================================================

    // The warp and distance pages are built when first shown; this builds
    // them now if they are not yet.
    void MontarPaginasRestantes();

    // Makes what the first frame does not show, if not made yet: the popup
    // menu, the notification icon (shown) and the date entry dialog. The
    // window runs it right after its first paint, or when it is hidden or
    // minimised before ever being painted.
    void ConcluirInicio();
    // The date entry dialog, made now if the start has not made it yet.
    TDialogoData* Dialogo();

    // --- Window and tray (tray.cpp) -----------------------------------------
    void FormCreate();
    void FormDestroy();
    void FormActivate();
    void FormDeactivate();
    void FormKeyDown(int tecla, Qt::KeyboardModifiers estado);
    void BotaoFecharClick();
    void MenuFlutuantePopup();
    void MensagemBandeja(QSystemTrayIcon::ActivationReason motivo);
    QRect RectBarraDeTarefas() const; // the screen's work area (panels excluded)

    // --- About (about.cpp) --------------------------------------------------
    void BotaoSobreClick();

    // --- Stardate page (stardate_page.cpp) ----------------------------------
    void DataHoraTerrestreChange();
    // False when the calculation failed; the texts written before stay.
    bool CalculoDataEX(double data, double hora);
    bool CalculoDataER(double data, double hora);
    bool CalculoDataEF(double data, double hora);
    void BotaoAjustarClick();
    void BotaoEditarClick();
    void ContadorTimer();
    void OpcaoFormatoClick();

    // The pickers' values as date values, and setting them from code (which
    // fires no change handler: only the user's edits recalculate). A date
    // outside the picker's calendar, or a time that is not finite, is refused
    // and nothing is set.
    double ValorDataTerrestre() const;
    double ValorHoraTerrestre() const;
    Calc::Resultado<void> DefinirDataTerrestre(double data);
    Calc::Resultado<void> DefinirHoraTerrestre(double hora);

    // --- Back-conversions (back_conversion.cpp) ------------------------------
    void BotaoCalcularDJClick();
    void BotaoCalcularDEClick();
    void CalculoDataTR(const QString& textoAntigo, const QString& textoNovo);
    void CalculoDataTF(const QString& texto);

    // --- Warp page (warp_page.cpp) ------------------------------------------
    // Returns false, and nulls the key, when the key is to be discarded; the
    // distance page's input uses it too.
    bool NumeroKeyPress(QChar& tecla);
    void FatorValor1Change();
    void DistaValor1Change();
    void CalculoDobra1(const QString& fator, const QString& distancia);
    void FatorValor2Change();
    void CalculoDobra2(const QString& fator, const QString& anos, const QString& dias,
                       const QString& horas, const QString& minutos);
    void DistaValor3Change();
    void CalculoDobra3(const QString& distancia, const QString& anos, const QString& dias,
                       const QString& horas, const QString& minutos);

    // --- Distance page (distance_page.cpp) ----------------------------------
    void DistaValorALChange();
    void CalculoDistaX(const QString& anosLuz);

    // ===== What the window reads of the system ===============================

    // The program leaves these as they are; tests put their own in place.
    struct LeiturasDoSistema {
        // The local clock read by the tick and by activation.
        std::function<QDateTime()> Relogio = [] { return QDateTime::currentDateTime(); };
        // Left empty they mean the primary screen's work area and
        // QSystemTrayIcon::isSystemTrayAvailable().
        std::function<QRect()> AreaDeTrabalho;
        std::function<bool()> BandejaDisponivel;
    };
    LeiturasDoSistema Sistema;

  protected:
    // Closing the window ends the program, also while messages are open.
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MontarPaginaData();
    void MontarPaginaDobra();
    void MontarPaginaDobraFDT();
    void MontarPaginaDobraFTD();
    void MontarPaginaDobraDTF();
    struct SubPaginaDeTempo; // layout_warp.cpp
    void MontarSubPaginaDeTempo(const SubPaginaDeTempo& sub);
    void MontarPaginaDobraAjuda();
    // The time block of the warp sub-page `subPagina` (2: FTD, 3: DTF): its
    // label, the years, days, hours and minutes, and the separator below.
    void MontarBlocoDeTempo(QWidget* pai, int subPagina);
    void MontarPaginaDistancias();
    void MontarMenu();
    void MontarIcone();   // tray.cpp
    void MontarRelogio(); // stardate_page.cpp
    // Wiring of each page's events, in the page's own source file.
    void ConectarPaginaData();
    void ConectarPaginaDobra();
    void ConectarPaginaDistancias();

    // Key preview, hint inheritance and activation (window_events.cpp).
    void InstalarFiltro(QWidget* raiz);
    void FiltrarEditsNumericos();
    bool EditarNoDialogo(const QLineEdit* campo); // back_conversion.cpp
    void DefinirOrdemTab();                       // keyboard_order.cpp
    void PrepararTeclado();                       // keyboard_order.cpp
    bool PreverTecla(QObject* objeto, QKeyEvent* evento);
    bool MostrarDica(QWidget* alvo, QEvent* evento);
    // One key event travels up the parent chain while it is ignored; the
    // preview must see it once.
    const QEvent* teclaEmEntrega_ = nullptr;
    QPointer<QObject> receptorDaTecla_;
    // The activation event runs FormActivate once per showing of the window.
    bool ativacaoPendente_ = true;
    // ConcluirInicio is queued (after the first paint) or has run.
    bool conclusaoAgendada_ = false;
    void AgendarConclusaoDoInicio();
    // Hidden (or minimised) since its last showing: the clock rests meanwhile.
    bool oculta_ = false;
    void AoMostrarOuOcultar(bool mostrada); // stardate_page.cpp
    // The clock's failure has been reported, and no tick has gone through since.
    bool falhaDoRelogioRelatada_ = false;
    void RelatarFalhaDoRelogio(const Calc::Resultado<void>& falha); // stardate_page.cpp
    // Sets the disabled pickers from the clock: the tick's and the activation's rule.
    Calc::Resultado<void> AcertarPeloRelogio(const QDateTime& agora); // stardate_page.cpp

    // The civil figures as the last complete calculation left them, and what
    // they come from. While the date, the thousandth of the day and the
    // fields (texts and cursors) are the same, a calculation could change
    // nothing on screen.
    struct FigurasCivis {
        double data;
        std::int64_t milesimos;
        QString juliano, estelar, extenso;
        int cursorJuliano, cursorEstelar;
        bool operator==(const FigurasCivis&) const = default;
    };
    std::optional<FigurasCivis> figurasCivis_;
    FigurasCivis FigurasNaPagina(double data, double hora) const; // stardate_page.cpp

    std::unique_ptr<TDialogoData> dialogoData_;
};

// The program-wide reference to the one main window.
extern TAplicativo* Aplicativo;

// The main window as the program makes it at start: its controls are built
// while the application's font has the window's faces, so that none lays text
// out in a face it does not keep (see Controles::FonteDaAplicacaoDurante).
std::unique_ptr<TAplicativo> CriarAplicativo();

} // namespace Janelas
