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

// A directory only this user can write to: a real directory (not a link),
// owned by us, with no access for group or others.
bool DiretorioPrivado(const QString& caminho)
{
    struct stat info {};
    const QByteArray local = QFile::encodeName(caminho);
    return !caminho.isEmpty() && QDir::isAbsolutePath(caminho) &&
           ::lstat(local.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// $XDG_RUNTIME_DIR when it is what the standard promises; otherwise a
// directory of our own under the temporary directory, created private. Empty
// when neither can be trusted.
QString DiretorioDoBloqueio()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (DiretorioPrivado(xdg)) {
        return xdg;
    }
    const QString reserva =
        QDir::tempPath() + QStringLiteral("/vortelix-") + QString::number(::getuid());
    const QByteArray local = QFile::encodeName(reserva);
    if (::mkdir(local.constData(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    // An existing entry may have been planted by someone else.
    return DiretorioPrivado(reserva) ? reserva : QString();
}

} // namespace

InstanciaUnica::InstanciaUnica(const QString& nome)
{
    const QString diretorio = DiretorioDoBloqueio();
    if (!diretorio.isEmpty()) {
        caminho_ = diretorio + QLatin1Char('/') + NomeDoArquivo(nome);
    }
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
    if (descritor_ >= 0 || caminho_.isEmpty()) {
        return true;
    }
    const QByteArray local = QFile::encodeName(caminho_);
    int fd = -1;
    do {
        fd = ::open(local.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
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
