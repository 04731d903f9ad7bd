// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#pragma once
// The program's single-instance name lives in the abstract socket namespace,
// which belongs to a network namespace. A test process that starts the
// program, or takes the name itself, first moves into a network namespace of
// its own, which its children share: test runs in parallel, and a copy of the
// program that the developer runs, never meet. As root a new network
// namespace is enough; otherwise a user namespace that maps the user to
// itself comes with it, so that the user stays who it is.

#include <fcntl.h>
#include <sched.h>
#include <string>
#include <unistd.h>

namespace Testes {

inline bool& RedePrivadaFeita()
{
    static bool feita = false;
    return feita;
}

namespace detalhe {
inline bool Escrever(const char* arquivo, const std::string& texto)
{
    const int fd = ::open(arquivo, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool escrito = ::write(fd, texto.data(), texto.size()) == ssize_t(texto.size());
    ::close(fd);
    return escrito;
}
} // namespace detalhe

// Call first in main, while the process has one thread.
inline void EntrarEmRedePrivada()
{
    if (::unshare(CLONE_NEWNET) == 0) {
        RedePrivadaFeita() = true;
        return;
    }
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    RedePrivadaFeita() = ::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 &&
                         detalhe::Escrever("/proc/self/setgroups", "deny") &&
                         detalhe::Escrever("/proc/self/uid_map", uid + ' ' + uid + " 1") &&
                         detalhe::Escrever("/proc/self/gid_map", gid + ' ' + gid + " 1");
}

} // namespace Testes

// Skips the running test where no network namespace of its own could be had
// (a package build's chroot, a container without user namespaces): there the
// program's name would be shared with every other start on the machine, and
// the test would meet another test's copy. The test suite's own runs have one.
#define VORTELIX_PULAR_SEM_REDE_PRIVADA()                                                          \
    if (!Testes::RedePrivadaFeita())                                                               \
    GTEST_SKIP() << "no network namespace of the test's own"
