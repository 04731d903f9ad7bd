// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "desktop/show_request.h"

#include <QByteArray>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Desktop {
namespace {

constexpr QByteArrayView kPedido = "show";
// Clients served at once; a further one takes the place of the oldest, so
// that clients that never finish cannot keep a request out.
constexpr int kMaximoDePendentes = 8;
// A client has this long to send its request and close.
constexpr int kPrazoMs = 2000;

QByteArray NomeDoSocket(const InstanciaUnica& instancia)
{
    return QFile::encodeName(instancia.NomeBase() + QStringLiteral(".sock"));
}

// The socket's address, reached through the directory already opened and
// checked (which also keeps the address short); through its path where /proc
// is not mounted. False when neither fits.
bool Endereco(const InstanciaUnica& instancia, sockaddr_un& endereco)
{
    QByteArray caminho;
    if (::access("/proc/self/fd", X_OK) == 0)
        caminho = "/proc/self/fd/" + QByteArray::number(instancia.Diretorio());
    else
        caminho = QFile::encodeName(instancia.CaminhoDoDiretorio());
    caminho += '/' + NomeDoSocket(instancia);
    std::memset(&endereco, 0, sizeof endereco);
    endereco.sun_family = AF_UNIX;
    if (instancia.Diretorio() < 0 || caminho.size() >= qsizetype(sizeof endereco.sun_path))
        return false;
    std::memcpy(endereco.sun_path, caminho.constData(), size_t(caminho.size()));
    return true;
}

} // namespace

// One accepted client: reads at most the request and its end, then goes.
class AtendimentoDeExibicao::Pedido : public QObject {
  public:
    Pedido(int fd, AtendimentoDeExibicao& atendimento)
        : QObject(&atendimento), fd_(fd), atendimento_(atendimento)
    {
        atendimento_.pendentes_.append(this);
        auto* leitura = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(leitura, &QSocketNotifier::activated, this, [this] { Ler(); });
        QTimer::singleShot(kPrazoMs, this, [this] { Encerrar(); });
    }
    ~Pedido() override
    {
        atendimento_.pendentes_.removeOne(this);
        ::close(fd_);
    }

    void Ler()
    {
        if (encerrado_)
            return;
        char bloco[8];
        const ssize_t lidos = ::recv(fd_, bloco, sizeof bloco, MSG_DONTWAIT);
        if (lidos < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return;
        if (lidos > 0) {
            recebido_.append(bloco, lidos);
            if (recebido_.size() > kPedido.size() || !kPedido.startsWith(recebido_))
                Encerrar(); // not a request
            return;
        }
        // The end of the stream, or an error: a complete request counts only
        // at its end, so that nothing more can follow it.
        const bool completo = lidos == 0 && recebido_ == kPedido;
        Encerrar();
        if (completo)
            atendimento_.mostrar_();
    }

  private:
    void Encerrar()
    {
        encerrado_ = true;
        deleteLater();
    }

    int fd_;
    AtendimentoDeExibicao& atendimento_;
    QByteArray recebido_;
    bool encerrado_ = false;
};

void PedirExibicao(const InstanciaUnica& instancia)
{
    sockaddr_un endereco{};
    if (!Endereco(instancia, endereco))
        return;
    // Only a socket of ours: anything else under the name is left alone.
    struct stat info {};
    if (::fstatat(instancia.Diretorio(), NomeDoSocket(instancia).constData(), &info,
                  AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    // Non-blocking: a full queue (a stopped instance) fails at once, and so
    // does a socket nobody listens on any more.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) == 0)
        (void)::send(fd, kPedido.data(), size_t(kPedido.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(fd);
}

AtendimentoDeExibicao::AtendimentoDeExibicao(const InstanciaUnica& instancia,
                                             std::function<void()> mostrar, QObject* pai)
    : QObject(pai), mostrar_(std::move(mostrar))
{
    sockaddr_un endereco{};
    if (!Endereco(instancia, endereco))
        return;
    escuta_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (escuta_ < 0)
        return;
    // Whatever has the name is what an earlier holder of the lock left: this
    // instance holds the lock now, so no other one is listening there.
    ::unlinkat(instancia.Diretorio(), NomeDoSocket(instancia).constData(), 0);
    if (::bind(escuta_, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco) != 0 ||
        ::listen(escuta_, 16) != 0) {
        ::close(escuta_);
        escuta_ = -1;
        return;
    }
    notificador_ = new QSocketNotifier(escuta_, QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, [this] { Aceitar(); });
}

AtendimentoDeExibicao::~AtendimentoDeExibicao()
{
    // The pending clients go first: they take themselves out of pendentes_.
    qDeleteAll(QList<Pedido*>(pendentes_));
    if (escuta_ >= 0)
        ::close(escuta_);
}

void AtendimentoDeExibicao::Aceitar()
{
    // A bounded round, so that a flood of clients never holds up the window.
    for (int i = 0; i < 64; ++i) {
        const int cliente = ::accept4(escuta_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (cliente < 0)
            return;
        ucred credencial{};
        socklen_t tamanho = sizeof credencial;
        const bool doUsuario =
            ::getsockopt(cliente, SOL_SOCKET, SO_PEERCRED, &credencial, &tamanho) == 0 &&
            credencial.uid == ::getuid();
        if (!doUsuario) {
            ::close(cliente);
            continue;
        }
        if (pendentes_.size() >= kMaximoDePendentes)
            delete pendentes_.first();
        new Pedido(cliente, *this);
    }
}

} // namespace Desktop
