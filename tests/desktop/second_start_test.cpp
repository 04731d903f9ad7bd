// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// A further start brings the running instance's window back: the real
// program on a private X server (Xvfb) with the openbox window manager, with
// and without a notification area (trayer). The window's state is read from
// the X server as the desktop sees it. And the window names the desktop
// entry's StartupWMClass in its WM_CLASS, which ties it to its launcher.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

const QByteArray kTitulo = "Calculadora Zendralítica";

int IgnorarErro(Display*, XErrorEvent*)
{
    return 0; // windows come and go while they are looked at
}

class SegundoInicio : public ::testing::Test {
  protected:
    void SetUp() override
    {
        for (const char* programa : {"Xvfb", "openbox", "trayer"}) {
            if (QStandardPaths::findExecutable(QString::fromUtf8(programa)).isEmpty())
                GTEST_SKIP() << programa << " is missing (scripts/deps.sh installs it)";
        }
        ASSERT_TRUE(raiz_.isValid());
        ASSERT_TRUE(QDir().mkpath(Caminho("casa")) && QDir().mkpath(Caminho("tmp")));
        ASSERT_EQ(::mkdir(QFile::encodeName(Caminho("execucao")).constData(), 0700), 0);

        // Xvfb writes its display number to the descriptor once it accepts clients.
        QProcess* servidor =
            Iniciar(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1024x768x24")});
        QByteArray numero;
        for (QDeadlineTimer prazo(30000); !numero.endsWith('\n') && !prazo.hasExpired();) {
            servidor->waitForReadyRead(int(prazo.remainingTime()));
            numero += servidor->readAllStandardOutput();
        }
        ASSERT_TRUE(numero.endsWith('\n')) << "Xvfb gave no display";
        const QString tela = QStringLiteral(":") + QString::fromLatin1(numero.trimmed());

        ambiente_ = QProcessEnvironment::systemEnvironment();
        ambiente_.insert(QStringLiteral("DISPLAY"), tela);
        ambiente_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        ambiente_.insert(QStringLiteral("HOME"), Caminho("casa"));
        ambiente_.insert(QStringLiteral("TMPDIR"), Caminho("tmp"));
        ambiente_.insert(QStringLiteral("XDG_RUNTIME_DIR"), Caminho("execucao"));
        ambiente_.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        // No session bus: the notification icon is the X11 one or none.
        for (const char* variavel :
             {"DBUS_SESSION_BUS_ADDRESS", "XDG_CACHE_HOME", "WAYLAND_DISPLAY", "SESSION_MANAGER"})
            ambiente_.remove(QString::fromUtf8(variavel));

        XSetErrorHandler(&IgnorarErro);
        x_ = XOpenDisplay(tela.toLatin1().constData());
        ASSERT_NE(x_, nullptr);
        XSelectInput(x_, DefaultRootWindow(x_), PropertyChangeMask | SubstructureNotifyMask);

        Iniciar(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        ASSERT_TRUE(Esperar([this] { return TemDono("WM_S0"); })) << "no window manager";
    }

    void TearDown() override
    {
        if (HasFailure()) {
            for (auto& processo : processos_)
                std::fprintf(stderr, "--- %s\n%s\n", qPrintable(processo->program()),
                             processo->readAllStandardError().constData());
        }
        if (x_)
            XCloseDisplay(x_);
        for (auto it = processos_.rbegin(); it != processos_.rend(); ++it) {
            if ((*it)->state() != QProcess::NotRunning) {
                (*it)->kill();
                (*it)->waitForFinished(10000);
            }
        }
    }

    QString Caminho(const char* relativo) const
    {
        return raiz_.path() + QLatin1Char('/') + QString::fromUtf8(relativo);
    }

    QProcess* Iniciar(const QString& programa, const QStringList& argumentos = {})
    {
        auto processo = std::make_unique<QProcess>();
        if (!ambiente_.isEmpty())
            processo->setProcessEnvironment(ambiente_);
        processo->start(programa, argumentos);
        EXPECT_TRUE(processo->waitForStarted(10000)) << programa.toStdString();
        processos_.push_back(std::move(processo));
        return processos_.back().get();
    }

    void IniciarBandeja()
    {
        Iniciar(QStringLiteral("trayer"),
                {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                 QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                 QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                 QStringLiteral("true")});
        ASSERT_TRUE(Esperar([this] { return TemDono("_NET_SYSTEM_TRAY_S0"); }))
            << "no notification area";
    }

    // Until the condition holds: it is looked at again whenever the X server
    // reports a change, and at least every 50 ms.
    bool Esperar(const std::function<bool()>& condicao, int ms = 30000)
    {
        for (QDeadlineTimer prazo(ms); !prazo.hasExpired();) {
            if (condicao())
                return true;
            pollfd fd{ConnectionNumber(x_), POLLIN, 0};
            if (XPending(x_) == 0)
                ::poll(&fd, 1, 50);
            while (XPending(x_) > 0) {
                XEvent evento;
                XNextEvent(x_, &evento);
            }
        }
        return condicao();
    }

    Atom A(const char* nome) const { return XInternAtom(x_, nome, False); }

    bool TemDono(const char* selecao) const { return XGetSelectionOwner(x_, A(selecao)) != None; }

    std::vector<Window> Janelas(Window janela, const char* propriedade) const
    {
        std::vector<Window> lista;
        Atom tipo = None;
        int formato = 0;
        unsigned long quantos = 0, resto = 0;
        unsigned char* dados = nullptr;
        if (XGetWindowProperty(x_, janela, A(propriedade), 0, 4096, False, XA_WINDOW, &tipo,
                               &formato, &quantos, &resto, &dados) == Success &&
            dados && formato == 32) {
            const auto* ids = reinterpret_cast<const unsigned long*>(dados);
            lista.assign(ids, ids + quantos);
        }
        if (dados)
            XFree(dados);
        return lista;
    }

    QByteArray Titulo(Window janela) const
    {
        Atom tipo = None;
        int formato = 0;
        unsigned long quantos = 0, resto = 0;
        unsigned char* dados = nullptr;
        QByteArray titulo;
        if (XGetWindowProperty(x_, janela, A("_NET_WM_NAME"), 0, 256, False, A("UTF8_STRING"),
                               &tipo, &formato, &quantos, &resto, &dados) == Success &&
            dados)
            titulo = QByteArray(reinterpret_cast<const char*>(dados), qsizetype(quantos));
        if (dados)
            XFree(dados);
        return titulo;
    }

    // The program's main window, once the window manager manages it.
    Window JanelaDoPrograma() const
    {
        for (const Window janela : Janelas(DefaultRootWindow(x_), "_NET_CLIENT_LIST")) {
            if (Titulo(janela) == kTitulo)
                return janela;
        }
        return None;
    }

    bool Visivel(Window janela) const
    {
        XWindowAttributes atributos{};
        return XGetWindowAttributes(x_, janela, &atributos) != 0 &&
               atributos.map_state == IsViewable;
    }

    // In the lower right corner, where showing the window places it: the
    // right edge of its frame on the screen's right edge.
    bool NoCanto(Window janela) const
    {
        XWindowAttributes atributos{};
        int x = 0, y = 0;
        Window filha = None;
        if (XGetWindowAttributes(x_, janela, &atributos) == 0 ||
            !XTranslateCoordinates(x_, janela, DefaultRootWindow(x_), 0, 0, &x, &y, &filha))
            return false;
        Atom tipo = None;
        int formato = 0;
        unsigned long quantos = 0, resto = 0;
        unsigned char* dados = nullptr;
        long direita = 0;
        if (XGetWindowProperty(x_, janela, A("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &tipo,
                               &formato, &quantos, &resto, &dados) == Success &&
            dados && quantos == 4)
            direita = reinterpret_cast<const long*>(dados)[1];
        if (dados)
            XFree(dados);
        return x + atributos.width + direita == DisplayWidth(x_, DefaultScreen(x_));
    }

    // Above the other window in the window manager's stacking order.
    bool Acima(Window janela, Window outra) const
    {
        const auto pilha = Janelas(DefaultRootWindow(x_), "_NET_CLIENT_LIST_STACKING");
        const auto posicao = [&](Window w) { return std::find(pilha.begin(), pilha.end(), w); };
        return posicao(janela) != pilha.end() && posicao(outra) != pilha.end() &&
               posicao(janela) > posicao(outra);
    }

    // Starts the program and waits until its window is shown and, once
    // activated, placed.
    Window IniciarPrograma()
    {
        primeiro_ = Iniciar(QStringLiteral(VORTELIX_BINARY));
        Window janela = None;
        EXPECT_TRUE(Esperar([&] {
            janela = JanelaDoPrograma();
            return janela != None && Visivel(janela) && NoCanto(janela);
        })) << "the window is not shown";
        if (janela != None)
            XSelectInput(x_, janela, StructureNotifyMask | PropertyChangeMask);
        return janela;
    }

    // A further start: it ends at once with code 0, and no second window appears.
    void SegundaPartida()
    {
        QProcess* segundo = Iniciar(QStringLiteral(VORTELIX_BINARY));
        ASSERT_TRUE(segundo->waitForFinished(30000));
        EXPECT_EQ(segundo->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(segundo->exitCode(), 0);
        EXPECT_EQ(primeiro_->state(), QProcess::Running);
    }

    void TeclarEsc(Window janela)
    {
        XSetInputFocus(x_, janela, RevertToParent, CurrentTime);
        ASSERT_TRUE(Esperar([&] {
            Window foco = None;
            int volta = 0;
            XGetInputFocus(x_, &foco, &volta);
            return foco == janela;
        }));
        const KeyCode esc = XKeysymToKeycode(x_, XK_Escape);
        XTestFakeKeyEvent(x_, esc, True, CurrentTime);
        XTestFakeKeyEvent(x_, esc, False, CurrentTime);
        XFlush(x_);
    }

    QTemporaryDir raiz_;
    QProcessEnvironment ambiente_;
    std::vector<std::unique_ptr<QProcess>> processos_;
    QProcess* primeiro_ = nullptr;
    Display* x_ = nullptr;
};

TEST_F(SegundoInicio, WithoutANotificationAreaEscThenAFurtherStartBringsTheWindowBack)
{
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);
    TeclarEsc(janela);
    ASSERT_TRUE(Esperar([&] { return !Visivel(janela); })) << "Esc left the window shown";

    SegundaPartida();
    EXPECT_TRUE(Esperar([&] { return Visivel(janela); })) << "the window stays minimised";
}

// Clients that connect and send nothing, or junk, keep neither the running
// instance nor a real request waiting.
int Conectar(const QString& caminho)
{
    const QByteArray nome = QFile::encodeName(caminho);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::memcpy(endereco.sun_path, nome.constData(),
                std::min(size_t(nome.size()), sizeof endereco.sun_path - 1));
    // Blocking: with the instance's queue full, this waits until it takes one.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST_F(SegundoInicio, WithANotificationAreaAFurtherStartShowsTheHiddenWindow)
{
    IniciarBandeja();
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);
    TeclarEsc(janela);
    ASSERT_TRUE(Esperar([&] { return !Visivel(janela); })) << "Esc left the window shown";

    const QString socket = Caminho("execucao/calculadora-zendralitica.sock");
    std::vector<int> clientes;
    for (int i = 0; i < 40; ++i) {
        const int fd = Conectar(socket);
        if (fd < 0)
            continue;
        clientes.push_back(fd);
        const char* const lixo[] = {"sho", "show show", ""};
        const size_t tamanho = std::strlen(lixo[i % 3]);
        (void)::send(fd, lixo[i % 3], tamanho, MSG_NOSIGNAL);
    }
    // A request with more after it: the instance hangs up on it, and does
    // not show the window.
    const int fd = Conectar(socket);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::send(fd, "showx", 5, MSG_NOSIGNAL), 5);
    pollfd fim{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&fim, 1, 30000), 1) << "the instance keeps a junk client";
    char resto = 0;
    EXPECT_EQ(::recv(fd, &resto, 1, 0), 0);
    ::close(fd);
    EXPECT_FALSE(Visivel(janela)) << "junk showed the window";

    SegundaPartida();
    EXPECT_TRUE(Esperar([&] { return Visivel(janela); })) << "the window stays hidden";
    for (const int cliente : clientes)
        ::close(cliente);
    EXPECT_EQ(primeiro_->state(), QProcess::Running);
}

TEST_F(SegundoInicio, AFurtherStartWhileTheWindowIsShownRaisesAndPlacesIt)
{
    IniciarBandeja();
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);

    // Another window that stays on top too, over the whole screen.
    const Window outra = XCreateSimpleWindow(x_, DefaultRootWindow(x_), 0, 0, 1024, 768, 0, 0, 0);
    const Atom acima = A("_NET_WM_STATE_ABOVE");
    XChangeProperty(x_, outra, A("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&acima), 1);
    XMapWindow(x_, outra);
    ASSERT_TRUE(Esperar([&] { return Visivel(outra) && Acima(outra, janela); }));
    // Moved away from its corner, as a user drags it.
    XMoveWindow(x_, janela, 10, 10);
    ASSERT_TRUE(Esperar([&] { return !NoCanto(janela); }));

    SegundaPartida();
    EXPECT_TRUE(Esperar([&] { return Acima(janela, outra) && NoCanto(janela); }))
        << "the window stays below, or away from its corner";
    EXPECT_TRUE(Visivel(janela));
}

// The value of a key of the desktop entry's [Desktop Entry] group.
QString ValorDaEntrada(const char* chave)
{
    QFile arquivo(QStringLiteral(VORTELIX_DESKTOP_ENTRY));
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream leitura(&arquivo);
    const QString prefixo = QString::fromLatin1(chave) + QLatin1Char('=');
    bool noGrupo = false;
    for (QString linha; leitura.readLineInto(&linha);) {
        if (linha.startsWith(QLatin1Char('[')))
            noGrupo = linha == QStringLiteral("[Desktop Entry]");
        else if (noGrupo && linha.startsWith(prefixo))
            return linha.mid(prefixo.size());
    }
    return {};
}

TEST_F(SegundoInicio, TheWindowsClassIsTheDesktopEntrysStartupWMClass)
{
    const QString classe = ValorDaEntrada("StartupWMClass");
    ASSERT_FALSE(classe.isEmpty()) << "no StartupWMClass in " VORTELIX_DESKTOP_ENTRY;
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);
    XClassHint dica{};
    ASSERT_NE(XGetClassHint(x_, janela, &dica), 0) << "the window has no WM_CLASS";
    const QByteArray instancia = dica.res_name;
    XFree(dica.res_name);
    XFree(dica.res_class);
    // The instance part: a launcher matches StartupWMClass against it (as
    // GNOME Shell does first), and it is ASCII, as the entry's strings must be.
    EXPECT_EQ(QString::fromLatin1(instancia), classe);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
