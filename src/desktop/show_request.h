// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// A further start asks the running instance to show its window: it connects
// to the single-instance name and sends "show", and nothing else; the
// running instance acts on nothing else it reads there. Both ends check the
// other's user, as the kernel gives it (SO_PEERCRED): the name has no file
// permissions, and only the user's own programs may ask, or be asked.

#include "desktop/single_instance.h"

#include <QDeadlineTimer>
#include <QObject>
#include <functional>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace Desktop {

struct PedidoDeExibicao {
    enum class Entrega {
        Entregue,     // in the running instance's queue
        Ausente,      // the name is held, but nothing listens on it
        OutroUsuario, // another user's program listens on the name: nothing was sent
        SemResposta,  // the queue stayed full, or the connection failed, until the deadline
    };
    Entrega entrega;
    uid_t dono = 0; // the listener's user, for OutroUsuario
};

// Sent by a start that found the name held. Waits at most until the
// deadline, for room in the running instance's queue; a stopped instance
// with room there gets the request when it goes on.
PedidoDeExibicao PedirExibicao(const InstanciaUnica& instancia, QDeadlineTimer prazo);

// Held by the instance that holds the name: accepts from its listening
// socket a bounded number of clients per turn of the event loop, drops those
// of other users at once, and calls `mostrar` for every complete request. A
// request already sent is served as the client is accepted; a client still
// sending waits among a fixed number of pending ones, until a shared deadline
// sweep or a newer client takes its place (an idle one first). The event loop
// never waits on a client.
class AtendimentoDeExibicao : public QObject {
    Q_OBJECT
  public:
    AtendimentoDeExibicao(const InstanciaUnica& instancia, std::function<void()> mostrar,
                          QObject* pai = nullptr);
    ~AtendimentoDeExibicao() override;

    bool Escutando() const { return escuta_ >= 0; }

  private:
    struct Cliente {
        int fd = -1;
        QSocketNotifier* leitura = nullptr;
        QByteArray recebido;
        QDeadlineTimer prazo;
    };
    enum class Leitura { Aguarda, Terminou, Pedido };

    void Aceitar();
    void LerPendente(int fd);
    void Varrer();
    static Leitura Ler(Cliente& cliente);
    void Guardar(Cliente cliente, bool& mostrar);
    // Reads what the client sent last, then closes it.
    void Soltar(std::size_t indice, bool& mostrar);

    std::function<void()> mostrar_;
    int escuta_ = -1; // the instance's, not closed here
    QSocketNotifier* notificador_ = nullptr;
    QTimer* varredura_ = nullptr;
    std::vector<Cliente> pendentes_; // oldest first
};

} // namespace Desktop
