// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "desktop/single_instance.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <unistd.h>

namespace Desktop {
namespace {

// "Calculadora Zendralítica" -> "calculadora-zendralitica": accents
// folded, anything but ASCII letters and digits turned into dashes.
QString NomeSeguro(const QString& nome)
{
    QString seguro;
    for (const QChar c : nome.normalized(QString::NormalizationForm_D).toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            seguro.append(c);
        } else if (c.category() != QChar::Mark_NonSpacing && !seguro.isEmpty() &&
                   !seguro.endsWith(QLatin1Char('-'))) {
            seguro.append(QLatin1Char('-'));
        }
    }
    while (seguro.endsWith(QLatin1Char('-'))) {
        seguro.chop(1);
    }
    return seguro.isEmpty() ? QStringLiteral("vortelix") : seguro;
}

} // namespace

socklen_t EnderecoAbstrato(const QByteArray& nome, sockaddr_un& endereco)
{
    std::memset(&endereco, 0, sizeof endereco);
    endereco.sun_family = AF_UNIX;
    // sun_path[0] stays NUL: the abstract namespace.
    if (nome.isEmpty() || nome.size() >= qsizetype(sizeof endereco.sun_path)) {
        return 0;
    }
    std::memcpy(endereco.sun_path + 1, nome.constData(), size_t(nome.size()));
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(nome.size()));
}

// The real user id: the user who started the program, whatever set-up or
// environment the start came through.
InstanciaUnica::InstanciaUnica(const QString& nome)
    : nome_(NomeSeguro(nome).toLatin1() + '-' + QByteArray::number(::getuid()))
{
}

InstanciaUnica::~InstanciaUnica()
{
    if (escuta_ >= 0) {
        ::close(escuta_); // frees the name
    }
}

InstanciaUnica::Bloqueio InstanciaUnica::Adquirir()
{
    if (escuta_ >= 0) {
        return Bloqueio::Obtido;
    }
    sockaddr_un endereco{};
    const socklen_t tamanho = EnderecoAbstrato(nome_, endereco);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (tamanho == 0 || fd < 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return Bloqueio::Falhou;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&endereco), tamanho) != 0) {
        const int erro = errno;
        ::close(fd);
        return erro == EADDRINUSE ? Bloqueio::EmUso : Bloqueio::Falhou;
    }
    // Listening at once: a further start that comes while the window is
    // being made waits in this queue for the event loop, and is not refused.
    if (::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return Bloqueio::Falhou;
    }
    escuta_ = fd;
    return Bloqueio::Obtido;
}

} // namespace Desktop
