// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "desktop/show_request.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace Desktop {
namespace {

constexpr QByteArrayView kPedido = "show";
// Clients that are still sending, at most: the newest takes the place of an
// older one, so that clients that never finish cannot keep a request out.
constexpr std::size_t kMaximoDePendentes = 16;
// Clients accepted in one turn of the event loop.
constexpr int kAceitosPorVez = 64;
// A client has this long to send its request and close.
constexpr int kPrazoMs = 2000;
// How often the pending clients' deadlines are looked at, while there are any.
constexpr int kVarreduraMs = 250;
// After the process ran out of descriptors: a pause before accepting again.
constexpr int kPausaMs = 100;

// The user of the process at the other end, as the kernel recorded it when
// the connection was made (for a listener, when it began to listen).
bool UsuarioDoOutroLado(int fd, uid_t& uid)
{
    ucred credencial{};
    socklen_t tamanho = sizeof credencial;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credencial, &tamanho) != 0)
        return false;
    uid = credencial.uid;
    return true;
}

} // namespace

PedidoDeExibicao PedirExibicao(const InstanciaUnica& instancia, QDeadlineTimer prazo)
{
    using Entrega = PedidoDeExibicao::Entrega;
    sockaddr_un endereco{};
    const socklen_t tamanho = EnderecoAbstrato(instancia.Nome(), endereco);
    if (tamanho == 0)
        return {Entrega::SemResposta};
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return {Entrega::SemResposta};
        // Connecting waits for room in the queue, and sending for room in
        // the buffer, until the deadline.
        const qint64 restante = std::max<qint64>(prazo.remainingTime(), 1);
        const timeval espera{time_t(restante / 1000), suseconds_t(restante % 1000 * 1000)};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &espera, sizeof espera);
        int conectou = -1;
        do {
            conectou = ::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), tamanho);
        } while (conectou != 0 && errno == EINTR && !prazo.hasExpired());
        if (conectou != 0) {
            const int erro = errno;
            ::close(fd);
            return {erro == ECONNREFUSED ? Entrega::Ausente : Entrega::SemResposta};
        }
        uid_t dono = 0;
        const bool conhecido = UsuarioDoOutroLado(fd, dono);
        if (!conhecido || dono != ::getuid()) {
            ::close(fd);
            return {conhecido ? Entrega::OutroUsuario : Entrega::SemResposta, dono};
        }
        qsizetype enviados = 0;
        int erro = 0;
        while (enviados < kPedido.size() && erro == 0) {
            const ssize_t n = ::send(fd, kPedido.data() + enviados,
                                     size_t(kPedido.size() - enviados), MSG_NOSIGNAL);
            if (n > 0)
                enviados += n;
            else if (n < 0 && errno != EINTR)
                erro = errno;
        }
        if (erro == 0 && ::shutdown(fd, SHUT_WR) != 0)
            erro = errno;
        ::close(fd);
        if (erro == 0)
            return {Entrega::Entregue};
        // The instance let this connection go before the request came (a
        // flood of clients took its place): once more, until the deadline.
        if ((erro != EPIPE && erro != ECONNRESET) || prazo.hasExpired())
            return {Entrega::SemResposta};
    }
}

AtendimentoDeExibicao::AtendimentoDeExibicao(const InstanciaUnica& instancia,
                                             std::function<void()> mostrar, QObject* pai)
    : QObject(pai), mostrar_(std::move(mostrar)), escuta_(instancia.Escuta())
{
    if (escuta_ < 0)
        return;
    notificador_ = new QSocketNotifier(escuta_, QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, [this] { Aceitar(); });
    varredura_ = new QTimer(this);
    varredura_->setInterval(kVarreduraMs);
    connect(varredura_, &QTimer::timeout, this, [this] { Varrer(); });
    // Starts that came while the window was being made wait in the queue.
    QTimer::singleShot(0, this, [this] { Aceitar(); });
}

AtendimentoDeExibicao::~AtendimentoDeExibicao()
{
    for (const Cliente& cliente : pendentes_) {
        cliente.leitura->setEnabled(false);
        ::close(cliente.fd);
    }
}

AtendimentoDeExibicao::Leitura AtendimentoDeExibicao::Ler(Cliente& cliente)
{
    for (;;) {
        char bloco[8];
        const ssize_t lidos = ::recv(cliente.fd, bloco, sizeof bloco, MSG_DONTWAIT);
        if (lidos > 0) {
            cliente.recebido.append(bloco, lidos);
            if (cliente.recebido.size() > kPedido.size() || !kPedido.startsWith(cliente.recebido))
                return Leitura::Terminou; // not a request
            continue;
        }
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return Leitura::Aguarda;
        // The end of the stream, or an error: a complete request counts only
        // at its end, so that nothing more can follow it.
        return lidos == 0 && cliente.recebido == kPedido ? Leitura::Pedido : Leitura::Terminou;
    }
}

void AtendimentoDeExibicao::Aceitar()
{
    bool mostrar = false;
    for (int i = 0; i < kAceitosPorVez; ++i) {
        const int fd = ::accept4(escuta_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: the queue stays readable, so
                // wait a moment instead of turning round at once.
                notificador_->setEnabled(false);
                QTimer::singleShot(kPausaMs, this, [this] { notificador_->setEnabled(true); });
            }
            break;
        }
        uid_t usuario = 0;
        if (!UsuarioDoOutroLado(fd, usuario) || usuario != ::getuid()) {
            ::close(fd);
            continue;
        }
        Cliente cliente;
        cliente.fd = fd;
        switch (Ler(cliente)) {
        case Leitura::Pedido:
            mostrar = true;
            [[fallthrough]];
        case Leitura::Terminou:
            ::close(fd);
            break;
        case Leitura::Aguarda:
            Guardar(std::move(cliente), mostrar);
            break;
        }
    }
    if (mostrar)
        mostrar_();
}

void AtendimentoDeExibicao::Guardar(Cliente cliente, bool& mostrar)
{
    if (pendentes_.size() >= kMaximoDePendentes) {
        // An idle client gives way first: one that has begun a request is
        // about to end it.
        const auto ocioso = std::find_if(pendentes_.begin(), pendentes_.end(),
                                         [](const Cliente& c) { return c.recebido.isEmpty(); });
        Soltar(std::size_t(ocioso == pendentes_.end() ? 0 : ocioso - pendentes_.begin()), mostrar);
    }
    const int fd = cliente.fd;
    cliente.prazo = QDeadlineTimer(kPrazoMs);
    cliente.leitura = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(cliente.leitura, &QSocketNotifier::activated, this, [this, fd] { LerPendente(fd); });
    pendentes_.push_back(std::move(cliente));
    if (!varredura_->isActive())
        varredura_->start();
}

void AtendimentoDeExibicao::Soltar(std::size_t indice, bool& mostrar)
{
    Cliente& cliente = pendentes_[indice];
    if (Ler(cliente) == Leitura::Pedido)
        mostrar = true;
    // The notifier may be the one whose signal is running: it goes later,
    // switched off now, before its descriptor is closed.
    cliente.leitura->setEnabled(false);
    cliente.leitura->deleteLater();
    ::close(cliente.fd);
    pendentes_.erase(pendentes_.begin() + std::ptrdiff_t(indice));
    if (pendentes_.empty())
        varredura_->stop();
}

void AtendimentoDeExibicao::LerPendente(int fd)
{
    const auto cliente = std::find_if(pendentes_.begin(), pendentes_.end(),
                                      [fd](const Cliente& c) { return c.fd == fd; });
    if (cliente == pendentes_.end() || Ler(*cliente) == Leitura::Aguarda)
        return;
    bool mostrar = false;
    Soltar(std::size_t(cliente - pendentes_.begin()), mostrar);
    if (mostrar)
        mostrar_();
}

void AtendimentoDeExibicao::Varrer()
{
    bool mostrar = false;
    for (std::size_t i = pendentes_.size(); i-- > 0;) {
        if (pendentes_[i].prazo.hasExpired())
            Soltar(i, mostrar);
    }
    if (mostrar)
        mostrar_();
}

} // namespace Desktop
