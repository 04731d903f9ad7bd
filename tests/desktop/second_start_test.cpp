// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
// A further start brings the running instance's window back: the real
// program on a private X server (Xvfb) with the openbox window manager, with
// and without a notification area (trayer). The window's state is read from
// the X server as the desktop sees it. And the window names the desktop
// entry's StartupWMClass in its WM_CLASS, which ties it to its launcher. Run
// as root, the test starts the program as a user of its own (a user id
// without an account), so that root and a third user are the other users,
// and file modes bind the program.
#include "private_network.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <grp.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QByteArray kTitulo = "Calculadora Zendralítica";
// The program's user when the test runs as root, and another user.
constexpr uid_t kUsuarioDoPrograma = 61234;
constexpr uid_t kOutroUsuario = 65534;

uid_t UsuarioDoPrograma()
{
    return ::geteuid() == 0 ? kUsuarioDoPrograma : ::getuid();
}

// Runs `fazer` with the effective user given (as root), so that the sockets
// it connects carry that user; then root again.
template <class Acao> auto ComoUsuario(uid_t usuario, Acao fazer)
{
    const bool trocar = ::geteuid() == 0 && usuario != 0;
    if (trocar && ::seteuid(usuario) != 0)
        std::abort();
    struct Volta {
        bool trocar;
        ~Volta()
        {
            if (trocar && ::seteuid(0) != 0)
                std::abort();
        }
    } volta{trocar};
    return fazer();
}

// A client of a socket address as /proc/net/unix gives it ("@name" for an
// abstract one); -1 when it cannot connect. Blocking: with the instance's
// queue full, it waits until it takes one.
int Conectar(const QByteArray& caminho, bool bloqueante = true)
{
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    const size_t bytes = std::min(size_t(caminho.size()), sizeof endereco.sun_path - 1);
    std::memcpy(endereco.sun_path, caminho.constData(), bytes);
    if (caminho.startsWith('@'))
        endereco.sun_path[0] = '\0';
    const socklen_t tamanho = socklen_t(offsetof(sockaddr_un, sun_path) + bytes);
    const int fd =
        ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (bloqueante ? 0 : SOCK_NONBLOCK), 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), tamanho) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QByteArray NomeDeInstancia(uid_t usuario)
{
    return "calculadora-zendralitica-" + QByteArray::number(usuario);
}

// The rows of the kernel's table of Unix sockets in this network namespace
// that are listening: inode and address ("@name" for an abstract one).
std::vector<std::pair<QByteArray, QByteArray>> SocketsEscutando()
{
    std::vector<std::pair<QByteArray, QByteArray>> escutando;
    QFile tabela(QStringLiteral("/proc/net/unix"));
    if (!tabela.open(QIODevice::ReadOnly))
        return escutando;
    for (const QByteArray& linha : tabela.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.simplified().split(' ');
        // Num RefCount Protocol Flags Type St Inode Path; 00010000: listening.
        if (campos.size() == 8 && campos[3] == "00010000")
            escutando.emplace_back(campos[6], campos[7]);
    }
    return escutando;
}

// Whether a socket listens on the abstract name.
bool Escutando(const QByteArray& nome)
{
    const auto escutando = SocketsEscutando();
    return std::any_of(escutando.begin(), escutando.end(),
                       [&](const auto& s) { return s.second == '@' + nome; });
}

// The address the process listens on for further starts, whatever it is:
// the one listening socket among its descriptors.
QByteArray EnderecoDeEscuta(qint64 pid)
{
    const QDir descritores(QStringLiteral("/proc/%1/fd").arg(pid));
    const QStringList fds = descritores.entryList(QDir::AllEntries | QDir::System);
    for (const auto& [inode, endereco] : SocketsEscutando()) {
        for (const QString& fd : fds) {
            char alvo[64] = {};
            const QByteArray elo = QFile::encodeName(descritores.filePath(fd));
            if (::readlink(elo.constData(), alvo, sizeof alvo - 1) > 0 &&
                QByteArrayView(alvo) == "socket:[" + inode + ']') {
                // A path bound through a directory the process holds open.
                const QList<QByteArray> partes = endereco.split('/');
                if (!endereco.startsWith("/proc/self/fd/") || partes.size() != 6)
                    return endereco;
                const QString diretorio = descritores.filePath(QString::fromLatin1(partes[4]));
                return QFile::encodeName(QFile::symLinkTarget(diretorio)) + '/' + partes[5];
            }
        }
    }
    return {};
}

// Xlib's default handler ends the process on an error. A window can vanish between reading the
// client list and asking about it, and with this handler the request simply reports failure to its
// caller.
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
        VORTELIX_PULAR_SEM_REDE_PRIVADA();
        ASSERT_TRUE(raiz_.isValid());
        ASSERT_TRUE(QDir().mkpath(Caminho("casa")) && QDir().mkpath(Caminho("tmp")));
        ASSERT_EQ(::mkdir(QFile::encodeName(Caminho("execucao")).constData(), 0700), 0);
        if (::geteuid() == 0) {
            // The program's user reaches its directories and a copy of the
            // program, wherever the build tree is.
            ASSERT_EQ(::chmod(QFile::encodeName(raiz_.path()).constData(), 0755), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(Caminho("tmp")).constData(), 01777), 0);
            for (const char* seu : {"casa", "execucao"})
                ASSERT_EQ(::chown(QFile::encodeName(Caminho(seu)).constData(), kUsuarioDoPrograma,
                                  kUsuarioDoPrograma),
                          0);
            programa_ = Caminho("vortelix");
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORTELIX_BINARY), programa_));
        }
        // Enough descriptors for the floods below.
        rlimit limite{};
        ::getrlimit(RLIMIT_NOFILE, &limite);
        limite.rlim_cur = std::min<rlim_t>(limite.rlim_max, 8192);
        ::setrlimit(RLIMIT_NOFILE, &limite);

        // Xvfb listens on an abstract socket only, which is this network
        // namespace's. In a namespace of its own every display number looks
        // free to Xvfb's own search, so the number is chosen here, among those
        // without a lock file in /tmp (which every server shares, and where
        // its keymaps go under that number); a server that finds the number
        // taken after all ends, and the next one is tried. Xvfb writes the
        // number to the descriptor once it accepts clients.
        QByteArray numero;
        for (int tentativa = 0; tentativa < 200 && numero.isEmpty(); ++tentativa) {
            const int candidato = 100 + int((::getpid() + tentativa * 7) % 800);
            if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(candidato)))
                continue;
            QProcess* servidor = Iniciar(
                QStringLiteral("Xvfb"),
                {QStringLiteral(":%1").arg(candidato), QStringLiteral("-displayfd"),
                 QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                 QStringLiteral("-nolisten"), QStringLiteral("unix"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("1024x768x24")});
            QByteArray lido;
            for (QDeadlineTimer prazo(30000); !lido.endsWith('\n') && !prazo.hasExpired() &&
                                              servidor->state() == QProcess::Running;) {
                servidor->waitForReadyRead(int(std::min<qint64>(prazo.remainingTime(), 100)));
                lido += servidor->readAllStandardOutput();
            }
            if (lido.endsWith('\n'))
                numero = lido.trimmed();
        }
        ASSERT_FALSE(numero.isEmpty()) << "Xvfb gave no display";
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
        // Set up in full: openbox names its check window once it manages.
        ASSERT_TRUE(Esperar([this] {
            return TemDono("WM_S0") &&
                   !Janelas(DefaultRootWindow(x_), "_NET_SUPPORTING_WM_CHECK").empty();
        })) << "no window manager";
    }

    void TearDown() override
    {
        // The output is collected only after a failure, and before the processes are killed.
        if (HasFailure()) {
            for (auto& processo : processos_)
                std::fprintf(stderr, "--- %s\n%s\n", qPrintable(processo->program()),
                             processo->readAllStandardError().constData());
        }
        // Closed while the server still runs: Xlib ends the process when it finds its connection
        // broken. x_ is null if SetUp skipped or stopped early.
        if (x_)
            XCloseDisplay(x_);
        // Last started, first stopped, so the X server goes after the programs that draw on it.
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

    // Started as root, unless a user is given.
    QProcess* Iniciar(const QString& programa, const QStringList& argumentos = {},
                      uid_t usuario = 0)
    {
        auto processo = std::make_unique<QProcess>();
        if (!ambiente_.isEmpty())
            processo->setProcessEnvironment(ambiente_);
        if (usuario != 0 && ::geteuid() == 0) {
            processo->setChildProcessModifier([usuario] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(usuario) != 0 ||
                    ::setuid(usuario) != 0)
                    ::_exit(127);
            });
        }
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
        // The tray announces itself by owning this selection. Waiting for it means that a program
        // started next finds the notification area there.
        ASSERT_TRUE(Esperar([this] { return TemDono("_NET_SYSTEM_TRAY_S0"); }))
            << "no notification area";
    }

    // Until the condition holds: it is looked at again whenever the X server
    // reports a change, and at least every 50 ms.
    bool Esperar(const std::function<bool()>& condicao, int ms = 30000)
    {
        // The condition is tried before each wait, so one that already holds returns at once.
        for (QDeadlineTimer prazo(ms); !prazo.hasExpired();) {
            if (condicao())
                return true;
            pollfd fd{ConnectionNumber(x_), POLLIN, 0};
            // XPending flushes the requests and reads what has come in. Events already in Xlib's
            // queue would not make the socket readable, so the wait is made only when that queue
            // is empty. The limit of 50 ms covers changes that send no event here.
            if (XPending(x_) == 0)
                ::poll(&fd, 1, 50);
            // The events are thrown away: they only say that something changed, and the condition
            // asks the server for the state itself.
            while (XPending(x_) > 0) {
                XEvent evento;
                XNextEvent(x_, &evento);
            }
        }
        // One last look, for a change that came in as the time ran out.
        return condicao();
    }

    // False lets the server create a name it does not know yet, so asking for a property that
    // nobody has set still gives a usable atom.
    Atom A(const char* nome) const { return XInternAtom(x_, nome, False); }

    bool TemDono(const char* selecao) const { return XGetSelectionOwner(x_, A(selecao)) != None; }

    // Reads a list of windows from a property. A missing property, a wrong format or a window that
    // is gone gives an empty list, so callers need no error path.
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
            // Xlib hands out 32-bit items as an array of long, which takes 8 bytes each on 64-bit
            // Linux. Reading them as 32-bit integers would give every window id with a zero after
            // it.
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
        // The length counts units of four bytes, so 256 allows a title of 1024 bytes.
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

    // IsViewable asks that the window and all its ancestors are mapped, so a minimised window and
    // a hidden one both count as not visible.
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
        // The window manager puts the window inside a frame, so the x in its attributes is
        // relative to that frame. Translating the point 0, 0 to the root window gives the place on
        // the screen.
        if (XGetWindowAttributes(x_, janela, &atributos) == 0 ||
            !XTranslateCoordinates(x_, janela, DefaultRootWindow(x_), 0, 0, &x, &y, &filha))
            return false;
        Atom tipo = None;
        int formato = 0;
        unsigned long quantos = 0, resto = 0;
        unsigned char* dados = nullptr;
        // Stays 0 when the window has no frame extents, and the window's own edge is then
        // compared. The property lists left, right, top and bottom, so item 1 is the right border.
        long direita = 0;
        if (XGetWindowProperty(x_, janela, A("_NET_FRAME_EXTENTS"), 0, 4, False, XA_CARDINAL, &tipo,
                               &formato, &quantos, &resto, &dados) == Success &&
            dados && quantos == 4)
            direita = reinterpret_cast<const long*>(dados)[1];
        if (dados)
            XFree(dados);
        // On the 1024 pixel screen, a window 400 wide with a right border of 1 has to start at
        // 623: 623 + 400 + 1 = 1024.
        return x + atributos.width + direita == DisplayWidth(x_, DefaultScreen(x_));
    }

    // Above the other window in the window manager's stacking order.
    bool Acima(Window janela, Window outra) const
    {
        // The list runs from the bottom window to the top one, so a later position means further
        // up. Both positions come from the same copy, as iterators of two lists could not be
        // compared.
        const auto pilha = Janelas(DefaultRootWindow(x_), "_NET_CLIENT_LIST_STACKING");
        const auto posicao = [&](Window w) { return std::find(pilha.begin(), pilha.end(), w); };
        // A window missing from the list would stand at end(), after all the others, and pass for
        // the topmost; hence the two checks first.
        return posicao(janela) != pilha.end() && posicao(outra) != pilha.end() &&
               posicao(janela) > posicao(outra);
    }

    // Starts the program and waits until its window is shown and, once
    // activated, placed.
    Window IniciarPrograma()
    {
        primeiro_ = Iniciar(programa_, {}, UsuarioDoPrograma());
        Window janela = None;
        EXPECT_TRUE(Esperar([&] {
            janela = JanelaDoPrograma();
            return janela != None && Visivel(janela) && NoCanto(janela);
        })) << "the window is not shown: managed "
            << (janela != None) << ", viewable " << (janela != None && Visivel(janela))
            << ", the program " << (primeiro_->state() == QProcess::Running ? "runs" : "ended");
        if (janela != None)
            XSelectInput(x_, janela, StructureNotifyMask | PropertyChangeMask);
        return janela;
    }

    // A further start of the program's user, with the fixture's environment
    // or another one.
    QProcess* IniciarOutraVez(const std::optional<QProcessEnvironment>& ambiente = std::nullopt)
    {
        const QProcessEnvironment habitual = ambiente_;
        if (ambiente)
            ambiente_ = *ambiente;
        QProcess* segundo = Iniciar(programa_, {}, UsuarioDoPrograma());
        ambiente_ = habitual;
        return segundo;
    }

    // A further start that ends at once with code 0, silently.
    void TerminaEmSilencio(QProcess* segundo)
    {
        ASSERT_TRUE(segundo->state() == QProcess::NotRunning || segundo->waitForFinished(30000))
            << "the further start runs on";
        EXPECT_EQ(segundo->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(segundo->exitCode(), 0);
        EXPECT_EQ(segundo->readAllStandardError(), QByteArray());
        EXPECT_EQ(primeiro_->state(), QProcess::Running);
    }

    void SegundaPartida(const std::optional<QProcessEnvironment>& ambiente = std::nullopt)
    {
        TerminaEmSilencio(IniciarOutraVez(ambiente));
    }

    // The program's windows that the window manager manages.
    int QuantasJanelas() const
    {
        const auto lista = Janelas(DefaultRootWindow(x_), "_NET_CLIENT_LIST");
        return int(std::count_if(lista.begin(), lista.end(),
                                 [this](Window w) { return Titulo(w) == kTitulo; }));
    }

    // Hidden with Esc, as the user hides it.
    void Esconder(Window janela)
    {
        TeclarEsc(janela);
        ASSERT_TRUE(Esperar([&] { return !Visivel(janela); })) << "Esc left the window shown";
    }

    void TeclarEsc(Window janela)
    {
        // A key made with XTest goes to whatever window has the focus, so the focus is set first
        // and then waited for.
        XSetInputFocus(x_, janela, RevertToParent, CurrentTime);
        ASSERT_TRUE(Esperar([&] {
            Window foco = None;
            int volta = 0;
            XGetInputFocus(x_, &foco, &volta);
            return foco == janela;
        }));
        const KeyCode esc = XKeysymToKeycode(x_, XK_Escape);
        // The press needs its release: without it the server would take Esc as held down and could
        // repeat it.
        XTestFakeKeyEvent(x_, esc, True, CurrentTime);
        XTestFakeKeyEvent(x_, esc, False, CurrentTime);
        XFlush(x_);
    }

    QTemporaryDir raiz_;
    QProcessEnvironment ambiente_;
    QString programa_ = QStringLiteral(VORTELIX_BINARY);
    std::vector<std::unique_ptr<QProcess>> processos_;
    QProcess* primeiro_ = nullptr;
    Display* x_ = nullptr;
};

TEST_F(SegundoInicio, WithoutANotificationAreaEscThenAFurtherStartBringsTheWindowBack)
{
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);
    TeclarEsc(janela);
    // This has to hold before the further start, or the wait after it would succeed on a window
    // that had not gone away yet.
    ASSERT_TRUE(Esperar([&] { return !Visivel(janela); })) << "Esc left the window shown";

    SegundaPartida();
    // The id is the one from the first start, so a new window in its place would not satisfy this.
    EXPECT_TRUE(Esperar([&] { return Visivel(janela); })) << "the window stays minimised";
}

TEST_F(SegundoInicio, WithANotificationAreaAFurtherStartShowsTheHiddenWindow)
{
    IniciarBandeja();
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);
    TeclarEsc(janela);
    ASSERT_TRUE(Esperar([&] { return !Visivel(janela); })) << "Esc left the window shown";

    // Clients that connect and send nothing, or junk, keep neither the
    // running instance nor a real request waiting.
    const QByteArray nome = EnderecoDeEscuta(primeiro_->processId());
    ASSERT_FALSE(nome.isEmpty());
    const auto conectar = [&] {
        return ComoUsuario(UsuarioDoPrograma(), [&] { return Conectar(nome); });
    };
    std::vector<int> clientes;
    for (int i = 0; i < 40; ++i) {
        const int fd = conectar();
        if (fd < 0)
            continue;
        clientes.push_back(fd);
        const char* const lixo[] = {"sho", "show show", ""};
        const size_t tamanho = std::strlen(lixo[i % 3]);
        (void)::send(fd, lixo[i % 3], tamanho, MSG_NOSIGNAL);
    }
    // A request with more after it: the instance hangs up on it, and does
    // not show the window.
    const int fd = conectar();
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
    // Set before the window is mapped, since the window manager reads the first state from the
    // property at that moment. One atom in format 32 is passed as a long, which is what Atom is.
    XChangeProperty(x_, outra, A("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&acima), 1);
    XMapWindow(x_, outra);
    // The starting position has to be real: if the program's window were still on top, the check
    // after the further start would prove nothing.
    ASSERT_TRUE(Esperar([&] { return Visivel(outra) && Acima(outra, janela); }));
    // Moved away from its corner, as a user drags it.
    XMoveWindow(x_, janela, 10, 10);
    ASSERT_TRUE(Esperar([&] { return !NoCanto(janela); }));

    SegundaPartida();
    // Both are asked in one condition, because raising and placing may arrive in either order.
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

// One copy per user, whatever environment a start comes through: the
// desktop's, `sudo -u`, cron or ssh without a login session (no runtime
// directory), or another home and temporary directory.
TEST_F(SegundoInicio, AFurtherStartFromAnotherEnvironmentBringsTheWindowBack)
{
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);
    ASSERT_TRUE(QDir().mkpath(Caminho("outra")));
    ASSERT_EQ(::chmod(QFile::encodeName(Caminho("outra")).constData(), 01777), 0);

    struct Caso {
        const char* nome;
        void (*mudar)(QProcessEnvironment& ambiente, const QString& outra);
    };
    const Caso casos[] = {
        {"another runtime directory",
         [](QProcessEnvironment& a, const QString& outra) {
             a.insert(QStringLiteral("XDG_RUNTIME_DIR"), outra);
         }},
        {"no runtime directory",
         [](QProcessEnvironment& a, const QString&) {
             a.remove(QStringLiteral("XDG_RUNTIME_DIR"));
         }},
        {"another home, cache and temporary directory, and no runtime directory",
         [](QProcessEnvironment& a, const QString& outra) {
             a.remove(QStringLiteral("XDG_RUNTIME_DIR"));
             a.insert(QStringLiteral("HOME"), outra);
             a.insert(QStringLiteral("XDG_CACHE_HOME"), outra);
             a.insert(QStringLiteral("TMPDIR"), outra);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Esconder(janela);
        QProcessEnvironment outro = ambiente_;
        caso.mudar(outro, Caminho("outra"));
        SegundaPartida(outro);
        EXPECT_TRUE(Esperar([&] { return Visivel(janela); })) << "the window stays hidden";
        EXPECT_EQ(QuantasJanelas(), 1);
    }
}

// Nothing in the user's directories is the lock: deleting what is there,
// taking away its permissions or putting directories in its place, before
// the start or while the program runs, neither lets a second copy start nor
// keeps a further start from the window.
TEST_F(SegundoInicio, NothingInTheUsersDirectoriesSplitsTheLockOrBlocksTheWindow)
{
    const QString uid = QString::number(UsuarioDoPrograma());
    const QStringList lugares = {Caminho("execucao"), Caminho("casa/.cache/vortelix"),
                                 Caminho("tmp/vortelix-") + uid};
    const QStringList nomes = {QStringLiteral("calculadora-zendralitica.lock"),
                               QStringLiteral("calculadora-zendralitica.sock")};
    // Where a socket could be looked for, a directory of that name, made
    // before the start.
    ASSERT_TRUE(QDir().mkpath(lugares[0] + QLatin1Char('/') + nomes[1]));
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);

    struct Caso {
        const char* nome;
        void (*mudar)(const QString& entrada);
    };
    const Caso casos[] = {
        {"deleted", [](const QString& e) { QDir(e).removeRecursively() || QFile::remove(e); }},
        {"mode 0000", [](const QString& e) { ::chmod(QFile::encodeName(e).constData(), 0); }},
        {"a directory in its place",
         [](const QString& e) {
             QDir(e).removeRecursively() || QFile::remove(e);
             QDir().mkpath(e);
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Esconder(janela);
        for (const QString& lugar : lugares) {
            const QStringList presentes =
                QDir(lugar).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
            for (const QString& nome : nomes + presentes)
                caso.mudar(lugar + QLatin1Char('/') + nome);
        }
        SegundaPartida();
        EXPECT_TRUE(Esperar([&] { return Visivel(janela); })) << "the window stays hidden";
        EXPECT_EQ(QuantasJanelas(), 1);
    }
}

// The resident memory of a process, in kB, from /proc.
long MemoriaResidente(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : status.readAll().split('\n')) {
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// A flood of idle clients: processes of the user given that connect to the
// address as fast as the queue takes them and hold the connections open,
// letting the oldest go; until the flood is destroyed.
class Enxurrada {
  public:
    Enxurrada(const QByteArray& endereco, uid_t usuario)
    {
        for (int i = 0; i < kProcessos; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0)
                Inundar(endereco, usuario);
            if (pid > 0)
                processos_.push_back(pid);
        }
    }
    ~Enxurrada()
    {
        for (const pid_t pid : processos_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    bool Inundando() const { return int(processos_.size()) == kProcessos; }

  private:
    static constexpr int kProcessos = 4;
    static constexpr int kAbertos = 500;

    [[noreturn]] static void Inundar(const QByteArray& endereco, uid_t usuario)
    {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(usuario) != 0 || ::setuid(usuario) != 0))
            ::_exit(127);
        int abertos[kAbertos];
        std::fill(std::begin(abertos), std::end(abertos), -1);
        for (unsigned i = 0;; ++i) {
            int& vez = abertos[i % kAbertos];
            if (vez >= 0)
                ::close(vez);
            vez = Conectar(endereco);
        }
    }

    std::vector<pid_t> processos_;
};

// A flood of idle clients of the same user keeps no further start out, and
// the running instance's memory stays where it was.
TEST_F(SegundoInicio, AFloodOfIdleClientsKeepsNoFurtherStartOut)
{
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);
    Esconder(janela);
    const long antes = MemoriaResidente(primeiro_->processId());
    {
        Enxurrada enxurrada(EnderecoDeEscuta(primeiro_->processId()), UsuarioDoPrograma());
        ASSERT_TRUE(enxurrada.Inundando());
        ::usleep(1000000);
        SegundaPartida();
        EXPECT_TRUE(Esperar([&] { return Visivel(janela); })) << "the window stays hidden";
        ::usleep(3000000);
    }
    const long depois = MemoriaResidente(primeiro_->processId());
    std::fprintf(stderr, "resident memory during the flood: %ld kB, then %ld kB\n", antes, depois);
#ifndef VORTELIX_SANITIZE
    // Sanitizers keep freed memory in quarantine: a count of nothing here.
    EXPECT_LT(depois, antes + antes / 4) << "the flood makes the instance grow";
#endif
}

// Another user can neither show the window, nor keep the user's own further
// start out with a flood; a start of the program by that user runs that
// user's own copy.
TEST_F(SegundoInicio, AnotherUserNeitherShowsNorBlocksTheWindow)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as another user";
    const Window janela = IniciarPrograma();
    ASSERT_NE(janela, None);
    Esconder(janela);
    const QByteArray nome = EnderecoDeEscuta(primeiro_->processId());
    ASSERT_FALSE(nome.isEmpty());

    for (const uid_t outro : {kOutroUsuario, uid_t(0)}) {
        const int fd = ComoUsuario(outro, [&] { return Conectar(nome); });
        ASSERT_GE(fd, 0);
        // It may be turned away before it sends.
        (void)::send(fd, "show", 4, MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        pollfd fim{fd, POLLIN, 0};
        EXPECT_EQ(::poll(&fim, 1, 30000), 1) << "the instance keeps another user's client";
        ::close(fd);
    }
    // Clients are taken in turn: once this one of the user's own is turned
    // away as junk, those before it have been dealt with.
    const int junk = ComoUsuario(UsuarioDoPrograma(), [&] { return Conectar(nome); });
    ASSERT_GE(junk, 0);
    ASSERT_EQ(::send(junk, "x", 1, MSG_NOSIGNAL), 1);
    pollfd fim{junk, POLLIN, 0};
    ASSERT_EQ(::poll(&fim, 1, 30000), 1);
    ::close(junk);
    EXPECT_FALSE(Visivel(janela)) << "another user's request showed the window";

    {
        Enxurrada enxurrada(nome, kOutroUsuario);
        ASSERT_TRUE(enxurrada.Inundando());
        ::usleep(1000000);
        SegundaPartida();
        EXPECT_TRUE(Esperar([&] { return Visivel(janela); })) << "the window stays hidden";
    }

    // The other user's start: a copy of that user, which the user's window
    // does not see.
    Esconder(janela);
    QProcess* doOutro = Iniciar(programa_, {}, kOutroUsuario);
    EXPECT_TRUE(Esperar([&] {
        return Escutando(NomeDeInstancia(kOutroUsuario)) ||
               doOutro->state() == QProcess::NotRunning;
    }));
    EXPECT_EQ(doOutro->state(), QProcess::Running) << doOutro->readAllStandardError().constData();
    EXPECT_FALSE(Visivel(janela)) << "another user's start showed the window";
}

} // namespace

int main(int argc, char** argv)
{
    Testes::EntrarEmRedePrivada();
    QCoreApplication aplicacao(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
