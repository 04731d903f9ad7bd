#include "platform/single_instance.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Plataforma {
namespace {

// "Calculadora Zendralítica" -> "calculadora-zendralitica.lock": accents
// folded, anything but ASCII letters and digits turned into dashes.
QString NomeDoArquivo(const QString& nome)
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
    return (seguro.isEmpty() ? QStringLiteral("vortelix") : seguro) + QStringLiteral(".lock");
}

// A directory only this user can write to, opened without following a link
// in its last component: a real directory owned by us, with no access for
// group or others. -1 when it is anything else.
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
    if (::fstat(fd, &info) != 0 || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool DiretorioPrivado(const QString& caminho)
{
    const int fd = AbrirDiretorioPrivado(caminho);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

// Creates the last component of the path with mode 0700; one that exists
// already is left to the check that follows.
void CriarPrivado(const QString& caminho)
{
    ::mkdir(QFile::encodeName(caminho).constData(), 0700);
}

// $XDG_RUNTIME_DIR as Qt finds it once anything asks for the runtime
// location: created 0700 when missing, and then a private directory of ours,
// not a link. Qt creates the directory but changes nothing that exists; doing
// the same here first means that every start finds the same state.
bool DiretorioDeExecucao(const QString& caminho)
{
    if (caminho.isEmpty() || !QDir::isAbsolutePath(caminho)) {
        return false;
    }
    CriarPrivado(caminho);
    return DiretorioPrivado(caminho);
}

// The user's cache directory ($XDG_CACHE_HOME, or ~/.cache), created with its
// parents when missing as any program writing there would create it, and in
// it a private directory of ours. Empty when there is no such place.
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
    return DiretorioPrivado(nosso) ? nosso : QString();
}

// The lock's directory, the same at every start whatever the program did
// since: $XDG_RUNTIME_DIR when it is, or once created is, what the standard
// promises; else a directory of ours in the user's cache; else one under the
// temporary directory, which other users can write to. Whatever exists
// already must be a private directory of ours and not a link: another user
// could plant one to share or steal the lock. Empty when nothing can be
// trusted.
QString DiretorioDoBloqueio()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (DiretorioDeExecucao(xdg)) {
        return xdg;
    }
    const QString cache = DiretorioNoCache();
    if (!cache.isEmpty()) {
        return cache;
    }
    const QString temporario =
        QDir::tempPath() + QStringLiteral("/vortelix-") + QString::number(::getuid());
    CriarPrivado(temporario);
    return DiretorioPrivado(temporario) ? temporario : QString();
}

} // namespace

InstanciaUnica::InstanciaUnica(const QString& nome)
{
    diretorio_ = DiretorioDoBloqueio();
    arquivo_ = NomeDoArquivo(nome);
}

InstanciaUnica::~InstanciaUnica()
{
    // Closing releases the lock. The file stays: removing it would let a
    // starting instance lock a file that a third one is about to replace.
    if (descritor_ >= 0) {
        ::close(descritor_);
    }
}

bool InstanciaUnica::Adquirir()
{
    if (descritor_ >= 0 || diretorio_.isEmpty()) {
        return true;
    }
    // The directory is checked again as it is opened, and the file is made
    // inside that very directory: nothing swapped in since the choice is used.
    const int diretorio = AbrirDiretorioPrivado(diretorio_);
    if (diretorio < 0) {
        return true;
    }
    const QByteArray nome = QFile::encodeName(arquivo_);
    int fd = -1;
    do {
        fd = ::openat(diretorio, nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    ::close(diretorio);
    if (fd < 0) {
        return true;
    }
    int resultado = -1;
    do {
        resultado = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (resultado != 0 && errno == EINTR);
    if (resultado == 0) {
        descritor_ = fd; // held until destruction
        return true;
    }
    const bool outraInstancia = errno == EWOULDBLOCK;
    ::close(fd);
    return !outraInstancia;
}

} // namespace Plataforma
