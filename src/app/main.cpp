// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// Start: one instance per user, the main window (which makes its notification
// icon and date entry dialog right after its first paint), the event loop. A
// further start asks the running instance to show its window and ends.
// --help and --version print and end before anything else, with or without a
// display; any other argument is a usage error (exit code 2). Otherwise the
// exit code is 0 on every path but these, where the program says why and ends
// with 1: no display; no socket for the single-instance name; a further start
// whose request cannot reach the running instance. A failure of the start or
// of the loop as a whole ends the program silently.
#include "desktop/locale_setup.h"
#include "desktop/program.h"
#include "desktop/show_request.h"
#include "desktop/single_instance.h"
#include "desktop/window_placement.h"
#include "mainwindow/main_window.h"
#include "messages/error_report.h"
#include "version.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace {

// Only X11 lets a window place itself and stay on top; under a Wayland
// session with XWayland at hand, ask for it unless the user chose a platform.
void PreferirX11()
{
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

constexpr char kSemSoqueteDeInstancia[] =
    "vortelix: não foi possível criar o soquete de instância única; o programa não foi "
    "iniciado.\n";
constexpr char kNomeDeOutroUsuario[] =
    "vortelix: o nome de instância única deste usuário está com um programa de outro "
    "usuário (uid %u); o pedido para mostrar a janela não foi enviado.\n";
constexpr char kPedidoNaoEntregue[] =
    "vortelix: outra cópia do programa está em execução, mas não recebeu o pedido para "
    "mostrar a janela.\n";

// A further start that cannot hand its request over within this time says so.
constexpr int kPrazoDoPedidoMs = 5000;

// Takes the single-instance name, or hands the running instance the request
// to show its window: the exit code of a further start, or nothing when this
// start is the instance. The name can be held by a start that has not begun
// to listen yet, or by one that is just ending: then it is tried again.
std::optional<int> InstanciaOuPedido(Desktop::InstanciaUnica& instancia)
{
    using Entrega = Desktop::PedidoDeExibicao::Entrega;
    const QDeadlineTimer prazo(kPrazoDoPedidoMs);
    for (;;) {
        switch (instancia.Adquirir()) {
        case Desktop::InstanciaUnica::Bloqueio::Obtido:
            return std::nullopt;
        case Desktop::InstanciaUnica::Bloqueio::Falhou:
            std::fputs(kSemSoqueteDeInstancia, stderr);
            return 1;
        case Desktop::InstanciaUnica::Bloqueio::EmUso:
            break;
        }
        const Desktop::PedidoDeExibicao pedido = Desktop::PedirExibicao(instancia, prazo);
        switch (pedido.entrega) {
        case Entrega::Entregue:
            return 0;
        case Entrega::OutroUsuario:
            std::fprintf(stderr, kNomeDeOutroUsuario, unsigned(pedido.dono));
            return 1;
        case Entrega::Ausente:
            if (!prazo.hasExpired()) {
                ::usleep(10000);
                continue;
            }
            break;
        case Entrega::SemResposta:
            break;
        }
        std::fputs(kPedidoNaoEntregue, stderr);
        return 1;
    }
}

constexpr char kSemSessaoGrafica[] =
    "vortelix: a Calculadora Zendralítica precisa de uma sessão gráfica (X11 ou Wayland).\n";

constexpr char kUso[] = "Uso: vortelix [--help | --version]\n";

// --help: the usage line, then this.
constexpr char kAjuda[] =
    "Calculadora Zendralítica: datas estelares, dobra espacial e distâncias, numa\n"
    "janela que fica na área de notificação. Sem argumentos, abre a janela; se o\n"
    "programa já está rodando, mostra a janela dele.\n"
    "\n"
    "  --help     mostra esta ajuda e termina\n"
    "  --version  mostra a versão e termina\n"
    "\n"
    "As opções do Qt (-style, -stylesheet, -platform, -session...) valem também.\n";

// Qt's own options, which QApplication takes out of the arguments: a session
// manager restores the program with -session, and -style, -stylesheet or
// -platform are how a user tries another look or platform. Those of the first
// list take a value as the next argument; those of the second, also after '='.
constexpr std::string_view kOpcoesDoQtComValor[] = {"platform",      "platformpluginpath",
                                                    "platformtheme", "plugin",
                                                    "qmljsdebugger", "qwindowgeometry",
                                                    "geometry",      "qwindowicon",
                                                    "icon",          "qwindowtitle",
                                                    "title",         "session",
                                                    "display",       "name",
                                                    "style",         "stylesheet",
                                                    "visual"};
constexpr std::string_view kOpcoesDoQtComIgual[] = {"style", "stylesheet", "qmljsdebugger"};
constexpr std::string_view kOpcoesDoQtSemValor[] = {"reverse", "widgetcount", "nograb", "dograb",
                                                    "sync"};

// Whether the arguments are Qt's options alone.
bool SoOpcoesDoQt(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view opcao = argv[i];
        // Qt reads -style and --style alike.
        if (opcao.starts_with("--"))
            opcao.remove_prefix(1);
        if (!opcao.starts_with("-") || opcao.size() < 2)
            return false;
        opcao.remove_prefix(1);
        const std::size_t igual = opcao.find('=');
        const bool comIgual = igual != std::string_view::npos;
        const std::string_view nome = opcao.substr(0, igual);
        if (comIgual) {
            if (std::find(std::begin(kOpcoesDoQtComIgual), std::end(kOpcoesDoQtComIgual), nome) ==
                std::end(kOpcoesDoQtComIgual))
                return false;
        } else if (std::find(std::begin(kOpcoesDoQtComValor), std::end(kOpcoesDoQtComValor),
                             nome) != std::end(kOpcoesDoQtComValor)) {
            if (++i >= argc)
                return false; // the value is missing
        } else if (std::find(std::begin(kOpcoesDoQtSemValor), std::end(kOpcoesDoQtSemValor),
                             nome) == std::end(kOpcoesDoQtSemValor)) {
            return false;
        }
    }
    return true;
}

// The arguments, read before anything else: the exit code when they end the
// program, nothing when it starts (none, or Qt's options alone).
std::optional<int> LerArgumentos(int argc, char** argv)
{
    if (SoOpcoesDoQt(argc, argv))
        return std::nullopt;
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUso, stdout);
        std::fputs(kAjuda, stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("vortelix %s\n", kVersaoDoPrograma);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    std::fputs(kUso, stderr);
    return 2;
}

// The platform plugin that Qt looked for and did not find ("wayland" where
// qt6-wayland is missing), from the messages held back while connecting.
QString PluginAusente(const QList<QPair<QtMsgType, QString>>& mensagens)
{
    static const QRegularExpression naoEncontrado(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]+)\""));
    for (const auto& mensagem : mensagens) {
        const QRegularExpressionMatch achado = naoEncontrado.match(mensagem.second);
        if (achado.hasMatch())
            return achado.captured(1);
    }
    return {};
}

// Without a display Qt ends the process with a fatal message and a core dump.
// While the application connects, its messages are held back: a fatal one
// becomes one line saying what is missing (the session, or the platform
// plugin Qt did not find) and exit code 1; after a successful start the held
// ones go out as usual.
class ConexaoComATela {
  public:
    ConexaoComATela() { anterior_ = qInstallMessageHandler(&Reter); }
    ~ConexaoComATela()
    {
        qInstallMessageHandler(anterior_);
        for (const auto& [tipo, mensagem] : retidas_)
            qt_message_output(tipo, QMessageLogContext(), mensagem);
    }

  private:
    static void Reter(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem)
    {
        if (tipo == QtFatalMsg) {
            const QString plugin = PluginAusente(retidas_);
            if (plugin.isEmpty()) {
                std::fputs(kSemSessaoGrafica, stderr);
            } else {
                const QString pacote = plugin == QLatin1String("wayland")
                                           ? QStringLiteral(" (pacote qt6-wayland)")
                                           : QString();
                std::fprintf(stderr,
                             "vortelix: a Calculadora Zendralítica precisa de uma sessão gráfica "
                             "(X11 ou Wayland); falta o plugin de plataforma \"%s\" do Qt%s.\n",
                             plugin.toUtf8().constData(), pacote.toUtf8().constData());
            }
            std::_Exit(1);
        }
        retidas_.append({tipo, mensagem});
    }

    static inline QList<QPair<QtMsgType, QString>> retidas_;
    QtMessageHandler anterior_ = nullptr;
};

// Neither an X11 nor a Wayland display is named, and no other platform was
// asked for, in the environment or with Qt's -platform.
bool SemTela(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Once the window and its notification icon are gone, nothing the program
// holds needs an orderly goodbye: the lock, the sound server's context and
// the X and D-Bus connections are the kernel's to close. Tearing them down
// one by one can wait on those servers (a sound still playing, a bus call)
// for seconds after the window has disappeared.
[[noreturn]] void EncerrarJa()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    // Blocks of 64 KiB or more get mappings of their own, given back whole when
    // freed. The start's large buffers live briefly (an icon size unpacked for
    // the window manager, the decompressor's context); on the heap they would
    // stay as written pages for the program's whole life. A fixed threshold
    // also stops malloc from raising it to the size of the first such block
    // freed, which would send the next ones to the heap.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    if (const std::optional<int> fim = LerArgumentos(argc, argv))
        return *fim;
    try {
        // A further start ends here, before touching the display: no window,
        // no icon; the running instance shows its window.
        Desktop::InstanciaUnica instancia(QString::fromUtf8(Desktop::kTituloDoPrograma));
        if (const std::optional<int> fim = InstanciaOuPedido(instancia))
            return *fim;

        if (SemTela(argc, argv)) {
            std::fputs(kSemSessaoGrafica, stderr);
            return 1;
        }
        PreferirX11();
        std::optional<ConexaoComATela> conexao(std::in_place);
        QApplication aplicacao(argc, argv);
        conexao.reset();
        // The window belongs to the desktop entry of this id: Wayland's app id,
        // and the desktop file that docks and task bars look up.
        QGuiApplication::setDesktopFileName(QString::fromUtf8(kIdDoAplicativo));

        Desktop::AplicarConvencoes(QLocale::system(), QDate::currentDate().year());
        // Qt's own texts (edit menus, calendar) in the program's language.
        QTranslator traducaoQt;
        if (traducaoQt.load(QStringLiteral("qtbase_pt_BR"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&traducaoQt);

        {
            const std::unique_ptr<Janelas::TAplicativo> principal = Janelas::CriarAplicativo();
            // Centred until its first activation moves it to the corner.
            Desktop::CentralizarJanela(principal.get());
            principal->show();
            // Further starts are heard once the loop runs, so the first paint
            // does not wait for them; those that come earlier wait in the
            // queue and show the window that is being shown anyway.
            QTimer::singleShot(0, principal.get(), [&instancia, janela = principal.get()] {
                new Desktop::AtendimentoDeExibicao(
                    instancia, Mensagens::Protegido([janela] { janela->FormActivate(); }), janela);
            });
            QApplication::exec();
        } // the window goes, and with it the notification icon
        EncerrarJa();
    } catch (...) {
    }
    return 0;
}
