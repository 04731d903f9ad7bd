// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
/*
 * first_paint: time from fork to a program's first paint on an X display.
 *
 *   first_paint [--timeout S] [--hold] -- PROGRAM [ARGS...]
 *   first_paint [--timeout S] --wait-selection NAME
 *
 * The clock starts just before fork() and stops at the first DAMAGE event
 * (X Damage extension) in a window of the started process: a window whose
 * _NET_WM_PID is the child's, that is managed (not override-redirect: tray
 * icons, menus and tooltips are left out) and viewable. A Damage object is
 * attached to every top-level window as the server announces its creation, so
 * no paint is missed and nothing is polled.
 *
 * Prints the milliseconds with one decimal, then ends the program (SIGTERM,
 * SIGKILL after 3 s) and waits for it. With --hold it prints
 * "MS PID WINDOW" and keeps the program running until it receives SIGTERM,
 * SIGINT or SIGHUP, or the program ends.
 *
 * --wait-selection waits until the named selection has an owner (XFixes
 * selection events), e.g. WM_S0 for a window manager or
 * _NET_SYSTEM_TRAY_S0 for a tray host.
 *
 * Exit status: 0 painted, 2 timeout, 3 the program ended before painting,
 * 1 usage or X errors.
 */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int sinal_pipe[2] = {-1, -1};
static volatile sig_atomic_t pedido_de_fim = 0;

static void ao_sinal(int numero)
{
    const int salvo = errno;
    if (numero != SIGCHLD)
        pedido_de_fim = 1;
    const char c = (char)numero;
    if (write(sinal_pipe[1], &c, 1) < 0) {
        /* the pipe is full: a wake-up is already pending */
    }
    errno = salvo;
}

static int ignorar_erro_x(Display* dpy, XErrorEvent* erro)
{
    /* Windows come and go while they are looked at; such errors are expected. */
    (void)dpy;
    (void)erro;
    return 0;
}

static double agora_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

static void uso(void)
{
    fputs("usage: first_paint [--timeout S] [--hold] -- PROGRAM [ARGS...]\n"
          "       first_paint [--timeout S] --wait-selection NAME\n",
          stderr);
    exit(1);
}

/* Waits for the X connection (when fd_x >= 0) or the signal pipe; returns 0
 * once the limit has passed. */
static int esperar(int fd_x, double limite_ms)
{
    struct pollfd fds[2] = {{sinal_pipe[0], POLLIN, 0}, {fd_x, POLLIN, 0}};
    const double resta = limite_ms - agora_ms();
    if (resta <= 0)
        return 0;
    poll(fds, fd_x >= 0 ? 2 : 1, (int)(resta + 1));
    if (fds[0].revents & POLLIN) {
        char lixo[64];
        while (read(sinal_pipe[0], lixo, sizeof lixo) > 0) {
        }
    }
    return 1;
}

static int esperar_selecao(Display* dpy, const char* nome, double limite_ms)
{
    int evento_base = 0, erro_base = 0;
    if (!XFixesQueryExtension(dpy, &evento_base, &erro_base)) {
        fputs("first_paint: the X server has no XFixes extension\n", stderr);
        return 1;
    }
    const Atom selecao = XInternAtom(dpy, nome, False);
    const Window raiz = DefaultRootWindow(dpy);
    XFixesSelectSelectionInput(dpy, raiz, selecao, XFixesSetSelectionOwnerNotifyMask);
    if (XGetSelectionOwner(dpy, selecao) != None)
        return 0;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == evento_base + XFixesSelectionNotify &&
                ((XFixesSelectionNotifyEvent*)&ev)->owner != None)
                return 0;
        }
        if (!esperar(ConnectionNumber(dpy), limite_ms)) {
            fprintf(stderr, "first_paint: no owner of %s in time\n", nome);
            return 2;
        }
    }
}

/* The child's status once it ended; -1 while it runs. */
static int estado_do_filho(pid_t filho)
{
    int estado = 0;
    return waitpid(filho, &estado, WNOHANG) == filho ? estado : -1;
}

/* SIGTERM, then SIGKILL after 3 s; waits for the child in both cases. */
static void encerrar(pid_t filho)
{
    if (estado_do_filho(filho) != -1)
        return;
    kill(filho, SIGTERM);
    const double limite = agora_ms() + 3000;
    while (agora_ms() < limite) {
        if (estado_do_filho(filho) != -1)
            return;
        esperar(-1, limite);
    }
    kill(filho, SIGKILL);
    waitpid(filho, NULL, 0);
}

static int da_janela_do_programa(Display* dpy, Window janela, pid_t filho, Atom atomo_pid)
{
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = NULL;
    int nosso = 0;
    if (XGetWindowProperty(dpy, janela, atomo_pid, 0, 1, False, XA_CARDINAL, &tipo, &formato, &n,
                           &resto, &dados) == Success &&
        dados != NULL && formato == 32 && n == 1)
        nosso = (pid_t)(*(unsigned long*)dados) == filho;
    if (dados != NULL)
        XFree(dados);
    if (!nosso)
        return 0;
    XWindowAttributes atributos;
    if (!XGetWindowAttributes(dpy, janela, &atributos))
        return 0;
    return !atributos.override_redirect && atributos.map_state == IsViewable;
}

int main(int argc, char** argv)
{
    double timeout_s = 30;
    int segurar = 0;
    const char* selecao = NULL;
    int i = 1;
    for (; i < argc; ++i) {
        if (strcmp(argv[i], "--timeout") == 0 && i + 1 < argc)
            timeout_s = atof(argv[++i]);
        else if (strcmp(argv[i], "--hold") == 0)
            segurar = 1;
        else if (strcmp(argv[i], "--wait-selection") == 0 && i + 1 < argc)
            selecao = argv[++i];
        else if (strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        } else
            uso();
    }
    if (selecao == NULL && i >= argc)
        uso();

    if (pipe2(sinal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        perror("first_paint: pipe");
        return 1;
    }
    struct sigaction acao;
    memset(&acao, 0, sizeof acao);
    acao.sa_handler = ao_sinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    sigaction(SIGCHLD, &acao, NULL);
    sigaction(SIGTERM, &acao, NULL);
    sigaction(SIGINT, &acao, NULL);
    sigaction(SIGHUP, &acao, NULL);

    Display* dpy = XOpenDisplay(NULL);
    if (dpy == NULL) {
        fputs("first_paint: cannot open the X display\n", stderr);
        return 1;
    }
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    XSetErrorHandler(ignorar_erro_x);
    const double limite = agora_ms() + timeout_s * 1000.0;

    if (selecao != NULL)
        return esperar_selecao(dpy, selecao, limite);

    int damage_evento = 0, damage_erro = 0, fixes_evento = 0, fixes_erro = 0;
    if (!XDamageQueryExtension(dpy, &damage_evento, &damage_erro) ||
        !XFixesQueryExtension(dpy, &fixes_evento, &fixes_erro)) {
        fputs("first_paint: the X server lacks the DAMAGE or XFixes extension\n", stderr);
        return 1;
    }
    const Window raiz = DefaultRootWindow(dpy);
    const Atom atomo_pid = XInternAtom(dpy, "_NET_WM_PID", False);
    XSelectInput(dpy, raiz, SubstructureNotifyMask);
    XSync(dpy, False);

    const double inicio = agora_ms();
    const pid_t filho = fork();
    if (filho < 0) {
        perror("first_paint: fork");
        return 1;
    }
    if (filho == 0) {
        signal(SIGCHLD, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        execvp(argv[i], argv + i);
        perror("first_paint: exec");
        _exit(127);
    }

    Window pintada = None;
    double fim = 0;
    while (pintada == None) {
        while (pintada == None && XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == CreateNotify) {
                /* Reports once, when the window's damage turns non-empty. */
                XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (ev.type == damage_evento + XDamageNotify) {
                const double quando = agora_ms();
                const XDamageNotifyEvent* dano = (const XDamageNotifyEvent*)&ev;
                if (da_janela_do_programa(dpy, dano->drawable, filho, atomo_pid)) {
                    pintada = dano->drawable;
                    fim = quando;
                } else {
                    /* Not (yet) the program's window on screen: report again. */
                    XDamageSubtract(dpy, dano->damage, None, None);
                }
            }
        }
        if (pintada != None)
            break;
        const int estado = estado_do_filho(filho);
        if (estado != -1) {
            fprintf(stderr, "first_paint: %s ended before painting (status %d)\n", argv[i],
                    WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado));
            return 3;
        }
        if (pedido_de_fim || !esperar(ConnectionNumber(dpy), limite)) {
            fprintf(stderr, "first_paint: %s did not paint within %.0f s\n", argv[i], timeout_s);
            encerrar(filho);
            return 2;
        }
    }
    XCloseDisplay(dpy);

    if (!segurar) {
        printf("%.1f\n", fim - inicio);
        fflush(stdout);
        encerrar(filho);
        return 0;
    }
    printf("%.1f %d 0x%lx\n", fim - inicio, (int)filho, (unsigned long)pintada);
    fflush(stdout);
    while (!pedido_de_fim && estado_do_filho(filho) == -1)
        esperar(-1, agora_ms() + 3600e3);
    encerrar(filho);
    return 0;
}
