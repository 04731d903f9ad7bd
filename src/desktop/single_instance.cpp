// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
#include "desktop/single_instance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// A directory only this user can reach, opened without following a link in
// its last component: a real directory owned by us with mode 0700 exactly.
// -1 when it is anything else.
int AbrirDiretorioPrivado(const QString& caminho)
{
    if (caminho.isEmpty() || !QDir::isAbsolutePath(caminho)) {
        return -1;
    }
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::getuid() || (info.st_mode & 0777) != 0700) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Creates the last component of the path with mode 0700; one that exists
// already is left to the check that follows.
void CriarPrivado(const QString& caminho)
{
    if (QDir::isAbsolutePath(caminho)) {
        ::mkdir(QFile::encodeName(caminho).constData(), 0700);
    }
}

// $XDG_RUNTIME_DIR, created 0700 when missing as Qt creates it once anything
// asks for the runtime location (Qt changes nothing that exists; doing the
// same here first means that every start finds the same state).
QString DiretorioDeExecucao()
{
    const QString caminho = qEnvironmentVariable("XDG_RUNTIME_DIR");
    CriarPrivado(caminho);
    return caminho;
}

// A directory of ours in the user's cache ($XDG_CACHE_HOME, or ~/.cache),
// which is created with its parents when missing as any program writing there
// would create it. Empty when there is no cache.
QString DiretorioNoCache()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) {
        const QString casa = qEnvironmentVariable("HOME");
        if (!QDir::isAbsolutePath(casa)) {
            return {};
        }
        cache = casa + QStringLiteral("/.cache");
    }
    QDir().mkpath(cache);
    const QString nosso = cache + QStringLiteral("/vortelix");
    CriarPrivado(nosso);
    return nosso;
}

// A directory of ours under the temporary directory. Other users can write
// there, and one may have made this name first: then it is not ours and is
// not used.
QString DiretorioTemporario()
{
    // Qt gives no path for a $TMPDIR that does not exist.
    QString temporario = QDir::tempPath();
    if (!QDir::isAbsolutePath(temporario)) {
        temporario = QStringLiteral("/tmp");
    }
    const QString caminho = temporario + QStringLiteral("/vortelix-") + QString::number(::getuid());
    CriarPrivado(caminho);
    return caminho;
}

// The lock file inside an open private directory, opened read-only (flock
// needs no more), never through a link, and created when missing. A file
// that is not a regular file of ours is not used. -1 when there is none.
int AbrirArquivoDeBloqueio(int diretorio, const QByteArray& nome)
{
    // O_NONBLOCK: a FIFO planted under the name must not hang the start.
    constexpr int kModo = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    int fd = -1;
    for (int tentativa = 0; fd < 0 && tentativa < 100; ++tentativa) {
        fd = ::openat(diretorio, nome.constData(), kModo);
        if (fd < 0 && errno == ENOENT) {
            // Made here or by a start racing this one: then open it again.
            fd = ::openat(diretorio, nome.constData(), kModo | O_CREAT | O_EXCL, 0600);
            if (fd < 0 && errno == EEXIST) {
                continue;
            }
        }
        if (fd < 0 && errno != EINTR) {
            return -1;
        }
    }
    struct stat info {};
    if (fd >= 0 &&
        (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid())) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

InstanciaUnica::InstanciaUnica(const QString& nome) : base_(NomeSeguro(nome)) {}

InstanciaUnica::~InstanciaUnica()
{
    // Closing releases the lock. The file stays: removing it would let a
    // starting instance lock a file that a third one is about to replace.
    if (descritor_ >= 0) {
        ::close(descritor_);
    }
    if (diretorio_ >= 0) {
        ::close(diretorio_);
    }
}

InstanciaUnica::Bloqueio InstanciaUnica::Adquirir()
{
    if (descritor_ >= 0) {
        return Bloqueio::Obtido;
    }
    if (diretorio_ >= 0) {
        ::close(diretorio_);
        diretorio_ = -1;
        caminho_.clear();
    }
    // Every start walks the places in the same order and takes the first one
    // that can hold a lock, so they all meet at the same file. A place that
    // is not private, or whose lock file is not a usable file of ours, is
    // passed over: only the user and root can change what is in a private
    // directory, and the next place is as safe.
    const QByteArray arquivo = QFile::encodeName(base_ + QStringLiteral(".lock"));
    for (const auto& lugar : {&DiretorioDeExecucao, &DiretorioNoCache, &DiretorioTemporario}) {
        const QString caminho = lugar();
        // The directory is checked as it is opened, and the file is made
        // inside that very directory: nothing swapped in since is used.
        const int diretorio = AbrirDiretorioPrivado(caminho);
        if (diretorio < 0) {
            continue;
        }
        const int fd = AbrirArquivoDeBloqueio(diretorio, arquivo);
        if (fd < 0) {
            ::close(diretorio);
            continue;
        }
        int resultado = -1;
        do {
            resultado = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (resultado != 0 && errno == EINTR);
        const int erro = errno;
        if (resultado == 0 || erro == EWOULDBLOCK) {
            diretorio_ = diretorio;
            caminho_ = caminho;
            if (resultado != 0) {
                ::close(fd);
                return Bloqueio::EmUso;
            }
            descritor_ = fd; // held until destruction
            return Bloqueio::Obtido;
        }
        ::close(fd); // a file system without locks
        ::close(diretorio);
    }
    return Bloqueio::SemLugar;
}

} // namespace Desktop
