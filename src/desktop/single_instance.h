// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// Only one instance per user: the instance binds a Unix socket in Linux's
// abstract namespace under a name made of the program's name and the real
// user id ("calculadora-zendralitica-1000"), and listens on it. Binding is
// the lock: the kernel lets one socket at a time have the name and frees it
// when the process ends, so a crash leaves nothing behind. The name is no
// file, so nothing can delete it, change its mode or put something else in
// its place, and no environment variable is part of it: starts from the
// desktop, `sudo -u`, cron or ssh all meet at the same name. Abstract names
// belong to a network namespace: starts in different ones (a sandbox with
// a network of its own) do not meet.
//
// Other users can reach the name too: the socket carries only the show
// request of show_request.h, which checks the user of every peer.

#include <QByteArray>
#include <QString>

#include <sys/socket.h>
#include <sys/un.h>

namespace Desktop {

class InstanciaUnica {
  public:
    enum class Bloqueio {
        Obtido, // this instance holds the name and listens on it
        EmUso,  // another socket holds the name
        Falhou, // no socket could be made: do not run unguarded
    };

    explicit InstanciaUnica(const QString& nome);
    ~InstanciaUnica();
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;

    // Asking again once the name is held answers Obtido.
    Bloqueio Adquirir();

    // The listening socket while the name is held, else -1. It stays open
    // until destruction.
    int Escuta() const { return escuta_; }
    // The abstract name, without the NUL that starts it in the address:
    // "calculadora-zendralitica-<uid>".
    const QByteArray& Nome() const { return nome_; }

  private:
    QByteArray nome_;
    int escuta_ = -1;
};

// The address of an abstract name, and its length (the name's bytes exactly,
// without a terminating NUL); 0 when the name does not fit.
socklen_t EnderecoAbstrato(const QByteArray& nome, sockaddr_un& endereco);

} // namespace Desktop
